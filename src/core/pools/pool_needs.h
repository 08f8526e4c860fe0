#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace ember {

/// The most objects of each field pool key that one fighter had out at once when the pool census measured it
/// (`pool_census`, shipped as `tables/pool_needs.json`). A fighter is named as its template is: a `HeroType`, an enemy
/// family ("E7"), a mini boss ("MB7") or a boss ("B1").
class PoolNeeds {
public:
    struct Need {
        std::string key;  ///< As the key enumeration spells it.
        int count;
    };

    static const PoolNeeds& Shipped();
    /// Fails loudly, naming the file and the place, on a key that no field pool has or a count below 1.
    static PoolNeeds Read(const std::string& assetPath);

    /// Fatal for a fighter the census never measured, for then its fights would go out cold.
    const std::vector<Need>& Of(const std::string& fighter) const;

private:
    std::map<std::string, std::vector<Need>> needs_;
};

/// Whether an effect, enemy object or hero object pool has a key of that name.
bool IsFieldPoolKey(std::string_view name);

/// Who can be on the field in one fight, each with the most of its kind there at once.
using FightCast = std::map<std::string, int>;

/// Makes each field pool hold, hidden, what the whole cast could have out at once, with some headroom. Only the
/// missing objects are made, so a second fight of the same cast makes none.
void WarmFieldPools(const FightCast& cast);

}  // namespace ember

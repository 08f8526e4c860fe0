#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace ember {

/// The most objects of each field pool key that one fighter had out at once when the pool census measured it
/// (`pool_census`, shipped as `tables/pool_needs.json`). A fighter is named as its template is: a `HeroType`, an enemy
/// family ("E7"), a mini boss ("MB7") or a boss ("B1"); the defense field's shooting turrets are one more.
class PoolNeeds {
public:
    struct Need {
        std::string key;       ///< As the key enumeration spells it.
        int count;             ///< Against the busiest field measured.
        float perFoe = 0;      ///< For a hero, the most it had out for each enemy on the field; 0 if not measured.
        int foesMeasured = 0;  ///< For a hero, the most enemies at once on the fields measured.

        /// What it needs against `foes` enemies at once: a hero who faces a few makes fewer numbers and sparks, and
        /// one who faces more than the census did makes more.
        int Against(int foes) const;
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

/// Who can be on the field in one fight.
struct FightCast {
    std::map<std::string, int> fighters;  ///< Each with the most of its kind there at once.
    int foesAtOnce = 0;                   ///< Enemies of all kinds at once; 0 when nobody knows.
};

/// Makes each field pool hold, hidden, what the whole cast could have out at once, with some headroom. Only the
/// missing objects are made, so a second fight of the same cast makes none.
void WarmFieldPools(const FightCast& cast);

/// For a key of which the game never has more than `most` out at once, however many fight: no pool of it is warmed
/// past that.
void BoundFieldPool(std::string key, int most);

}  // namespace ember

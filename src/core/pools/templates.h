#pragma once

#include <map>
#include <string>

#include "engine/base/enum.h"
#include "engine/scene/component.h"
#include "engine/scene/type_name.h"

namespace ember {

/// Names a template: a pool key, a `HeroType`, or the id of a mini boss or boss ("MB1", "B1").
struct TemplateKey {
    template <NamedEnum Key>
    TemplateKey(Key key) : kind(TypeName(typeid(Key))), name(NameOf(key)) {}
    TemplateKey(std::string fighterId) : kind("fighter"), name(std::move(fighterId)) {}
    TemplateKey(const char* fighterId) : TemplateKey(std::string(fighterId)) {}

    auto operator<=>(const TemplateKey&) const = default;

    std::string kind;
    std::string name;
};

/// The world's builder functions by key. Kits add theirs at launch; pools and rosters create from them, and so
/// never need to know a kit.
class Templates : public System {
public:
    /// Fatal if the key is taken.
    static void Add(const TemplateKey& key, Template build);
    static bool Has(const TemplateKey& key);
    /// Fatal, naming the key, if there is none.
    static const Template& Get(const TemplateKey& key);
    /// A new object, named after its key.
    static Object& Create(const TemplateKey& key, Vec2 position = {0, 0});

private:
    std::map<TemplateKey, Template> builders_;
};

}  // namespace ember

/*
 * Turns effects whose names match a pool key into templates, collecting them all before it adds
 * any. Were they added during the search, a second effect for the same key would pass as already
 * registered instead of being fatal.
 */
#include "core/pools/effect_templates.h"

#include "core/pools/effect_type.h"
#include "core/pools/enemy_obj_type.h"
#include "core/pools/player_composite_type.h"
#include "core/pools/templates.h"
#include "engine/base/fatal.h"
#include "engine/render/effect.h"
#include "engine/render/effect_data.h"

namespace ember {
namespace {

std::optional<TemplateKey> PoolKeyNamed(std::string_view name) {
    // The enums are tried in order, so a name found in several belongs to the first.
    if (const auto key = ParseEnum<EffectType>(name)) return *key;
    if (const auto key = ParseEnum<EnemyObjType>(name)) return *key;
    if (const auto key = ParseEnum<PlayerCompositeType>(name)) return *key;
    return std::nullopt;
}

}  // namespace

void RegisterEffectTemplates() {
    std::map<TemplateKey, std::string> effects;
    for (const std::string& name : AllEffects()) {
        // Only the part after '#' is matched. Without a '#', find gives npos, which wraps to 0
        // when 1 is added, and the whole name is used.
        const std::optional<TemplateKey> key = PoolKeyNamed(std::string_view{name}.substr(name.find('#') + 1));
        if (!key || Templates::Has(*key)) continue;
        const auto [entry, added] = effects.emplace(*key, name);
        if (!added) Fatal("The effects {} and {} are named for the same pool key", entry->second, name);
    }
    for (const auto& [key, name] : effects) {
        Templates::Add(key, [name](Object& object) { object.Add<Effect>(name).hideWhenDone = true; });
    }
}

}  // namespace ember

/*
 * Gives each of the four poolers one pool for every value of its key enumeration, and a function
 * that turns a key into its template. The three field poolers also hide all their objects on
 * certain game events, which ends those uses. The pooler of menu cells registers no such listener.
 */
#include "core/pools/poolers.h"

#include "core/events/event_bus.h"
#include "core/pools/effect_type.h"
#include "core/pools/enemy_obj_type.h"
#include "core/pools/player_composite_type.h"
#include "core/pools/ui_item_type.h"

namespace ember {

// `PoolOf` uses a key's value as an index into this many pools, so the values must run from 0
// without gaps.
EffectPooler::EffectPooler() : Pooler(EnumCount<EffectType>(), [](auto key) { return TemplateKey(key); }) {}
EnemyObjPooler::EnemyObjPooler() : Pooler(EnumCount<EnemyObjType>(), [](auto key) { return TemplateKey(key); }) {}
PlayerObjPooler::PlayerObjPooler()
    : Pooler(EnumCount<PlayerCompositeType>(), [](auto key) { return TemplateKey(key); }) {}
UIItemPooller::UIItemPooller() : Pooler(EnumCount<UiItemType>(), [](auto key) { return TemplateKey(key); }) {}

void EffectPooler::OnCreate() {
    // The base sets `ins`, so an override has to call it.
    Pooler::OnCreate();
    RegisterListener(this, {EventID::OnShowMainMenu, EventID::OnNextLevelCampaign}, [this] { HideAll(); });
}

void EnemyObjPooler::OnCreate() {
    Pooler::OnCreate();
    RegisterListener(this, {EventID::OnShowMainMenu, EventID::OnNextLevelCampaign, EventID::OnLoadNewBossMode},
                     [this] { HideAll(); });
}

void PlayerObjPooler::OnCreate() {
    Pooler::OnCreate();
    RegisterListener(this, {EventID::OnShowMainMenu, EventID::OnNextLevelCampaign}, [this] { HideAll(); });
}

void AddPoolers(Object& object) {
    object.Add<EffectPooler>();
    object.Add<EnemyObjPooler>();
    object.Add<PlayerObjPooler>();
    object.Add<UIItemPooller>();
}

}  // namespace ember

#include "core/pools/poolers.h"

#include "core/events/event_bus.h"

namespace ember {

void EffectPooler::OnCreate() {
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

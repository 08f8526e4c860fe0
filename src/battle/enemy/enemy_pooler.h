#pragma once

#include "core/events/event_bus.h"
#include "core/pools/object_pool.h"
#include "core/pools/pool_keys.h"

namespace ember {

/// The regular enemies, by variant. Whoever takes one begins its life with `Enemy::Config`.
class EnemyPooler final : public Pooler<EnemyPooler, EnemyType> {
public:
    void OnCreate() override {
        Pooler::OnCreate();
        RegisterListener(this, {EventID::OnShowMainMenu, EventID::OnNextLevelCampaign}, [this] { HideAll(); });
    }
};

}  // namespace ember

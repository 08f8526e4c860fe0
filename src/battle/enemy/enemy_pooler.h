#pragma once

#include "core/events/event_bus.h"
#include "core/pools/enemy_type.h"
#include "core/pools/object_pool.h"

namespace ember {

/// The regular enemies, by variant. Whoever takes one begins its life with `Enemy::Config`.
class EnemyPooler final : public Pooler<EnemyPooler, EnemyType> {
public:
    EnemyPooler() : Pooler(EnumCount<EnemyType>(), [](EnemyType key) { return TemplateKey(key); }) {}

    void OnCreate() override {
        Pooler::OnCreate();
        RegisterListener(this, {EventID::OnShowMainMenu, EventID::OnNextLevelCampaign}, [this] { HideAll(); });
    }
};

}  // namespace ember

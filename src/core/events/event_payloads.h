#pragma once

#include <string_view>

#include "core/events/event_id.h"

namespace ember {

class Enemy;
class Object;
struct BossModeInfor;
struct HealthInfor;
enum class HeroType;

/// How far a campaign level has got.
struct EnemyCount {
    int killed = 0;
    int total = 0;
};

/// What an event carries: nothing, unless it is listed below.
template <EventID>
struct EventPayload {
    using Type = void;
};

#define EMBER_PAYLOAD(event, Payload)     \
    template <>                           \
    struct EventPayload<EventID::event> { \
        using Type = Payload;             \
    }

EMBER_PAYLOAD(OnEnemyDie, Enemy);
EMBER_PAYLOAD(OnEnemySpawn, Enemy);
EMBER_PAYLOAD(OnChangeEnemy, const EnemyCount);
EMBER_PAYLOAD(OnChangePlayer, Object);  // The hero now on the field.
EMBER_PAYLOAD(OnUpdatePlayerHealth, const HealthInfor);
EMBER_PAYLOAD(OnChangeCameraFollow, const bool);
EMBER_PAYLOAD(OnLoadNewCampaign, const int);     // The level, from 1.
EMBER_PAYLOAD(OnLoadNewDefenseMode, const int);  // The level, from 1.
EMBER_PAYLOAD(OnLoadNewBossMode, const BossModeInfor);
EMBER_PAYLOAD(OnTryGame, const HeroType);
EMBER_PAYLOAD(OnPostNoti, const int);  // How many new rewards to announce.
EMBER_PAYLOAD(OnLog, const std::string_view);

#undef EMBER_PAYLOAD

template <EventID id>
using PayloadOf = typename EventPayload<id>::Type;

}  // namespace ember

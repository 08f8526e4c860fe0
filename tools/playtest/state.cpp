/*
 * Turns what is on screen and on the field into one ordered JSON object, to print it or to test a
 * value in it. `TakeState` and `ExpectState` both build it afresh through `Snapshot`. `TakeState`
 * alone then clears the recent events, so an expectation can look at events that the next printed
 * line still reports.
 */
#include "playtest/state.h"

#include <nlohmann/json.hpp>

#include "battle/enemy/enemy.h"
#include "battle/enemy/enemy_manager.h"
#include "battle/fighter/entity_play_animation.h"
#include "battle/fighter/fight.h"
#include "battle/hero/player.h"
#include "battle/hero/player_manager.h"
#include "core/save/game_manager.h"
#include "engine/anim/skeleton.h"
#include "engine/base/fatal.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_query.h"
#include "playtest/playtest.h"

namespace ember {
namespace {

using Node = nlohmann::ordered_json;

// Two decimals: 1.23456 becomes 1.23. `ExpectState` compares with the rounded number, so the
// expected value must be rounded too.
double Rounded(float value) { return std::round(value * 100.0) / 100; }

std::string_view AnimationOf(const Entity& fighter) {
    const Skeleton& skeleton = *fighter.anim->skeleAnim;
    const std::string_view main = skeleton.CurrentName(EntityPlayAnimation::mainTrack);
    return main.empty() ? skeleton.CurrentName(EntityPlayAnimation::backgroundTrack) : main;
}

// `node` comes with the entry that tells who this is, and the ordered JSON keeps it in front of
// those added here.
Node Describe(const Entity& fighter, Node node) {
    node["x"] = Rounded(fighter.object.Position().x);
    node["y"] = Rounded(fighter.object.Position().y);
    node["health"] = Rounded(fighter.status.curHealth);
    node["damage"] = Rounded(fighter.status.damage);
    node["animation"] = AnimationOf(fighter);
    return node;
}

/// The lettering that is too small to read and the buttons that are too small for a thumb.
Node TooSmall() {
    constexpr float kSmallestLetters = 18, kSmallestTarget = 60, kSlack = 0.5f;
    Node found = Node::array();
    for (const Widget* widget : VisibleWidgets()) {
        const auto* text = dynamic_cast<const Text*>(widget);
        if (text && !text->GetText().empty() && text->FontSize() < kSmallestLetters) {
            found.push_back(fmt::format("{} at {}", text->GetText(), text->FontSize()));
        }
        const Vec2 size = widget->Size();
        const bool isTarget = widget->blocksTouches && dynamic_cast<const Button*>(widget);
        // The shorter side counts, less half a unit of slack: 59.5 passes, 59.4 is listed.
        if (isTarget && std::min(size.x, size.y) < kSmallestTarget - kSlack) {
            found.push_back(fmt::format("{} {}x{}", widget->object.name, size.x, size.y));
        }
    }
    return found;
}

Node Snapshot(const Playtest& game) {
    const Fight& fight = *Fight::ins;
    // A decided fight still reports its mode. `hero` and the lists are set here so that their keys
    // exist, in this order, even with nothing to fill in.
    Node state{{"mode", fight.IsOpen() || fight.IsDecided() ? NameOf(fight.Mode()) : "Menu"},
               {"timeScale", Rounded(TimeScale())},
               {"coins", Rounded(GameManager::ins->playerCoin)},
               {"gems", Rounded(GameManager::ins->playerGem)},
               {"events", Node::array()},
               {"texts", VisibleTexts()},
               {"buttons", VisibleButtons()},
               {"tooSmall", TooSmall()},
               {"hero", nullptr},
               {"enemies", Node::array()}};
    for (const EventID id : game.RecentEvents()) state["events"].push_back(NameOf(id));
    if (const Player* hero = PlayerManager::ins->p.Get())
        state["hero"] = Describe(*hero, {{"type", NameOf(hero->infor.heroType)}});
    for (const Ref<Enemy>& enemy : EnemyManager::ins->GetAllEnemy())
        state["enemies"].push_back(Describe(*enemy, {{"id", enemy->id}}));
    return state;
}

bool Matches(const Node& found, std::string_view value) {
    // `3` is tried both as a text and as a number, but `Menu` as a text alone, since it does not
    // parse. A list matches as a whole or by one element.
    const Node parsed = Node::parse(value, nullptr, /*allow_exceptions=*/false);
    const auto equals = [&](const Node& node) {
        return node == Node(value) || (!parsed.is_discarded() && node == parsed);
    };
    return equals(found) || (found.is_array() && std::any_of(found.begin(), found.end(), equals));
}

}  // namespace

std::string TakeState(Playtest& game) {
    std::string line = Snapshot(game).dump();
    game.ForgetRecentEvents();
    return line;
}

void ExpectState(Playtest& game, std::string_view pointer, std::string_view value, bool wanted) {
    const Node state = Snapshot(game);
    // A pointer that is malformed or leads nowhere throws from the JSON library, and is fatal even
    // if `wanted` is false: `/hero/x` without a hero fails either way.
    try {
        const Node& found = state.at(Node::json_pointer(std::string(pointer)));
        if (Matches(found, value) != wanted) Fatal("found {}", found.dump());
    } catch (const Node::exception&) {
        Fatal("there is no {} in {}", pointer, state.dump());
    }
}

}  // namespace ember

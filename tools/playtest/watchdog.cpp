/*
 * Watches a running game for states that last too long and for drawing that makes no sense, and
 * the home page for leftovers. `Check` passes its conditions to `Limit`, which remembers in
 * `spans_` since which check each has held without a break. Time is counted in calls of `Check`,
 * so the limits are right if it is called once a step. `CheckAtRest` stands apart: it keeps no
 * memory, and judges the world's objects and timers as they are at that moment.
 */
#include "playtest/watchdog.h"

#include "battle/enemy/enemy_ai.h"
#include "battle/enemy/enemy_manager.h"
#include "battle/fighter/entity_play_animation.h"
#include "battle/fighter/fight.h"
#include "battle/hero/get_input.h"
#include "battle/hero/player_manager.h"
#include "core/pools/item_pool_controller.h"
#include "core/screen/loading_screen.h"
#include "core/screen/resolution.h"
#include "engine/anim/skeleton.h"
#include "engine/base/fatal.h"
#include "engine/render/painter.h"
#include "engine/render/stage.h"
#include "engine/time/scheduler.h"
#include "engine/ui/ui_query.h"
#include "menu/shell/ui_controller.h"
#include "modes/rewards/result_panel.h"
#include "playtest/census.h"

namespace ember {
namespace {

// How long a state may last, in seconds.
constexpr float kMoment = 0.1f, kShortWhile = 3, kLongWhile = 10, kAge = 20;

constexpr int kStepsBetweenDrawings = 19;
constexpr float kFieldSlack = 1;
constexpr int kMostOfOneKind = 400, kMostComponents = 32, kMostTimersAtRest = 100;

/// Drawing without pixels still looks up every picture, and is cheap enough to do several times a second.
class DryPainter final : public Painter {
public:
    void DrawTriangles(const Picture*, std::span<const Vertex> vertices, std::span<const std::uint16_t> indices,
                       const Paint&) override {
        // With 4 vertices, 3 is the highest index allowed. The test for empty comes first because
        // `max` of an empty range is undefined.
        if (!indices.empty() && std::ranges::max(indices) >= vertices.size()) Fatal("a triangle lacks a corner");
        if (!vertices.empty()) CheckPlace(vertices.front().position);
    }

    void DrawText(std::string_view, const TextStyle&, const Affine& placement) override {
        CheckPlace(placement.origin);
    }

private:
    static void CheckPlace(Vec2 at) {
        // One test serves both: a NaN or an infinity in either coordinate survives the sum, and
        // opposite infinities add up to NaN.
        if (!std::isfinite(at.x + at.y)) Fatal("something is drawn at no place");
    }
};

bool IsShowing(const std::vector<Object*>& objects, const auto& isWanted) {
    // An inactive object ends the search below it, so an active child of a hidden parent does not
    // count as showing.
    return std::ranges::any_of(objects, [&](const Object* object) {
        return object->IsActive() && (isWanted(*object) || IsShowing(object->Children(), isWanted));
    });
}

bool ShowsPausePanel() {
    return IsShowing(World::Current().Roots(), [](const Object& object) { return object.name == "pausePanel"; });
}

bool ShowsResult() {
    return IsShowing(World::Current().Roots(), [](const Object& object) { return object.Find<ResultPanel>(); });
}

/// Written so that a position that is not a number is outside too.
bool IsOnField(const Entity& fighter) {
    const Resolution& field = *Resolution::Ins;
    const Vec2 at = fighter.object.Position();
    return std::abs(at.x) < field.maxSizeX + kFieldSlack && at.y > field.groundY - kFieldSlack &&
           at.y < field.camSize.y;
}

}  // namespace

void Watchdog::Check() {
    if (World::Current().Frame() % kStepsBetweenDrawings == 0) {
        DryPainter painter;
        DrawWorld(painter);
    }
    const bool isPaused = ShowsPausePanel();
    // A real pause returns before the counter moves and before spans are dropped, so the limits
    // run on afterwards as if it had taken no time.
    if (isPaused && TimeScale() == 0) return;
    Limit("the game runs behind the pause panel", isPaused, kShortWhile);
    CheckFlow();
    if (Fight::ins->IsOpen()) {
        CheckHero();
        CheckEnemies();
    }
    // Has to follow all calls of `Limit` and precede the increment. A span not renewed in this
    // check is broken, and goes, so that short spells do not add up.
    std::erase_if(spans_, [this](const auto& entry) { return entry.second.last != checks_; });
    ++checks_;
}

void Watchdog::CheckFlow() {
    const Fight& fight = *Fight::ins;
    const bool isLoading = LoadingScreen::ins->IsRunning(), isInMenu = UIController::ins->IsRunning();
    const bool isFighting = fight.IsOpen() || fight.IsDecided();
    Limit("the time scale is not 1", TimeScale() != 1, kShortWhile);
    Limit("the loading overlay stays", isLoading, kLongWhile);
    // The loading overlay excuses this state, and has its own limit in the line above.
    Limit("neither the menu nor a fight shows", !isInMenu && !isFighting && !isLoading, kMoment);
    Limit("a fight runs behind the menu", isInMenu && isFighting, kMoment);
    Limit("fighters are left behind the menu",
          isInMenu && !isLoading && (PlayerManager::ins->p || !EnemyManager::ins->enemies.empty()), kShortWhile);
    Limit("a decided fight shows no result", fight.IsDecided() && !ShowsResult(), kLongWhile);
}

void Watchdog::CheckHero() {
    const Player& hero = *PlayerManager::ins->p;
    const Status& status = hero.status;
    Limit("the hero takes no input", !hero.input->IsRunning(), kLongWhile, &hero);
    Limit("the hero's action does not end", status.isUsingSkill, kLongWhile, &hero);
    // `!(x > 0)` instead of `x <= 0`, so that a speed that is not a number is caught too. The
    // health test below does the same.
    Limit("the hero cannot walk", status.isLockMove || !(status.moveSpeed > 0), kLongWhile, &hero);
    Limit("the hero's skills are locked", status.isLockSkill, kLongWhile, &hero);
    Limit("the hero does not land", !status.isGrounded || status.isJump, kLongWhile, &hero);
    Limit("the hero cannot be hurt", hero.GetImmotalStatus(), kLongWhile, &hero);
    Limit("the hero keeps his guard", hero.decreaseDamage > 0 || status.isAlpha, kAge, &hero);
    Limit("the hero is invisible", hero.anim->skeleAnim->color.a < 1, kLongWhile, &hero);
    Limit("the hero is off the field", !IsOnField(hero), kShortWhile, &hero);
    Limit("the hero lives without health", !hero.isDeath && !(status.curHealth > 0), kMoment, &hero);
}

void Watchdog::CheckEnemies() {
    const std::vector<Ref<Enemy>>& enemies = EnemyManager::ins->enemies;
    Limit("no enemy comes", enemies.empty(), kLongWhile);
    for (const Ref<Enemy>& enemy : enemies) {
        // The address is part of the key, so each enemy has its own clock: two thrown one after
        // the other for 6 s each do not make 12, over the limit of 10.
        const Enemy* subject = enemy.Get();
        const bool isSpent = enemy->isDeath || !(enemy->status.curHealth > 0);
        Limit("a spent enemy stays", isSpent || !enemy->object.IsActive(), kLongWhile, subject);
        Limit("an enemy cannot be hurt", enemy->status.isImmortal || !enemy->col_obj->IsActive(), kLongWhile, subject);
        Limit("an enemy does not land", enemy->isThrownAway, kLongWhile, subject);
        Limit("an enemy's move does not end", enemy->status.isUsingSkill, kAge, subject);
        Limit("an enemy does not act", !enemy->ai->IsRunning(), kAge, subject);
        Limit("an enemy is off the field", !IsOnField(*enemy), kAge, subject);
    }
}

void Watchdog::Limit(std::string_view what, bool holds, float seconds, const void* subject) {
    if (!holds) return;
    // `try_emplace` leaves an existing span alone, so `first` stays where the state began and
    // `last` moves on. The key does not copy the text, so `what` must outlive the watchdog, as the
    // literals passed here do.
    Span& span = spans_.try_emplace({what, subject}, checks_, checks_).first->second;
    span.last = checks_;
    // Strictly more: if there were 60 steps to a second, a limit of 3 s would allow a difference
    // of 180 and fail at 181.
    if (span.last - span.first > seconds * kStepsPerSecond) Fatal("{}, for {} s now", what, seconds);
}

void Watchdog::CheckAtRest() {
    std::map<std::string, int> kinds;
    ForEachObject([&](const Object& object) {
        const std::string path = PathOf(object);
        // Under a pool, an object outside any widget must be inactive, while a list's cell may
        // stay active. Outside the pools, a fighter may not exist at all, active or not.
        const bool isPooled = object.FindInParents<ItemPoolController>();
        const bool isCell = isPooled && object.FindInParents<Widget>();
        if (isPooled && !isCell && object.IsActive()) Fatal("{} is left over from a fight", path);
        if (!isPooled && object.Find<Entity>()) Fatal("{} outlives its fight", path);
        if (std::ssize(object.Components()) > kMostComponents) Fatal("components pile up on {}", path);
        // A list has as many cells as the player has things.
        if (!isCell && ++kinds[path] > kMostOfOneKind) Fatal("{} piles up", path);
    });
    const int timers = World::Current().Use<Scheduler>().TaskCount();
    if (timers > kMostTimersAtRest) Fatal("{} timers have piled up", timers);
}

}  // namespace ember

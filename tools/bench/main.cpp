// Prints what a few fixed scenes cost. Run it from the release build, on a quiet machine (docs/performance.md).

#include "battle/enemy/enemy.h"
#include "battle/enemy/enemy_manager.h"
#include "battle/hero/player.h"
#include "battle/hero/player_manager.h"
#include "bench/measure.h"
#include "engine/base/fatal.h"
#include "playtest/bot.h"
#include "playtest/fights.h"
#include "playtest/playtest.h"

namespace ember {
namespace {

constexpr int kCrowd = 30;
constexpr float kCrowdHalfWidth = 10;
constexpr float kEndlessHealth = 1e9f;

/// An arena with every kind of enemy in turn, in which nobody can die.
void StartBrawl(Playtest& game, int enemies) {
    FightArena(game);
    const auto makeEndless = [](Entity& fighter) {
        fighter.status.maxHealth = fighter.status.curHealth = kEndlessHealth;
    };
    makeEndless(*PlayerManager::ins->p);
    const std::vector<EnemyInfor>& rows = EnemyManager::ins->enemyData.infors;
    for (int i = 0; i < enemies; ++i) {
        makeEndless(SpawnVariant(rows[i % rows.size()].name, Rng().Range(-kCrowdHalfWidth, kCrowdHalfWidth)));
    }
}

void Launch() {
    std::optional<Playtest> game;
    const double scene = Milliseconds([&] { game.emplace(); });
    const double frame = Milliseconds([&] { game->Draw(); });
    fmt::print("launch: main scene {:.0f} ms, OpenGL and the first frame {:.0f} ms\n", scene, frame);
}

void Steps() {
    for (const int enemies : {kCrowd, 100, 300}) {
        Playtest game;
        StartBrawl(game, enemies);
        RunBot(game, 60);

        Samples time, allocations;
        game.aroundStep = [&](const Action& step) {
            const size_t before = AllocationCount();
            const double took = Milliseconds(step);
            allocations.Add(static_cast<double>(AllocationCount() - before));
            time.Add(took);
        };
        const int objects = ObjectCount();
        RunBot(game, 30);
        fmt::print(
            "step, {:3} enemies: median {:.3f} ms, 99th percentile {:.3f} ms, {:.1f} allocations; {} objects made in "
            "30 s\n",
            enemies, time.Median(), time.Percentile(99), allocations.Mean(), ObjectCount() - objects);
    }
}

void MeasureFrames(Playtest& game, std::string_view scene, const Action& play) {
    game.Draw();
    Samples time, calls, overdraw;
    int loads = 0;
    game.aroundStep = [&](const Action& step) {
        FrameStats frame;
        time.Add(Milliseconds([&] {
            step();
            frame = game.Draw();
        }));
        calls.Add(frame.drawCalls);
        overdraw.Add(frame.overdraw);
        loads += frame.atlasLoads;
    };
    play();
    game.aroundStep = {};
    fmt::print(
        "frame, {}: median {:.1f} ms, 99th percentile {:.1f} ms; at most {} draw calls; overdraw median {:.1f}, at "
        "most {:.1f}; {} atlases loaded\n",
        scene, time.Median(), time.Percentile(99), calls.Max(), overdraw.Median(), overdraw.Max(), loads);
}

void Frames() {
    Playtest game;
    game.ClosePopups();
    MeasureFrames(game, "home page", [&] { game.Wait(3); });
    FightCampaign(game, 10);
    MeasureFrames(game, "level 10", [&] { RunBot(game, 20); });
    StartBrawl(game, kCrowd);
    MeasureFrames(game, "30 enemies", [&] { RunBot(game, 20); });
}

void Memory() {
    constexpr int kFights = 50, kLevels = 10;
    Playtest game;
    for (int fight = 1; fight <= kFights; ++fight) {
        FightCampaign(game, 1 + fight % kLevels);
        for (int look = 0; look < 10 && !RunBot(game, 3); ++look) game.Draw();
        if (fight % kLevels == 0)
            fmt::print("memory after {} fights: {:.0f} MiB, {} objects\n", fight, ResidentMiB(), ObjectCount());
    }
    fmt::print("memory at its peak: {:.0f} MiB\n", PeakResidentMiB());
}

}  // namespace
}  // namespace ember

int main(int argc, char** argv) {
    using namespace ember;
    return ExitStatusOf("bench", [&] {
        const std::pair<std::string_view, void (*)()> scenes[] = {
            {"launch", Launch}, {"memory", Memory}, {"frames", Frames}, {"steps", Steps}};
        int ran = 0;
        for (const auto& [name, run] : scenes) {
            if (argc > 1 && name != argv[1]) continue;
            run();
            ++ran;
        }
        if (ran == 0) Fatal("usage: bench [launch | memory | frames | steps]");
    });
}

#include <cstdlib>
#include <filesystem>

#include "battle/enemy/enemy.h"
#include "battle/enemy/enemy_manager.h"
#include "battle/field/land.h"
#include "battle/fighter/fight_cast.h"
#include "battle/hero/count_down_skill.h"
#include "battle/hero/player.h"
#include "battle/hero/player_manager.h"
#include "battle/hero/player_play_animation.h"
#include "bench/measure.h"
#include "bench/scenes.h"
#include "bench/spenders.h"
#include "core/pools/pool_growth.h"
#include "core/pools/templates.h"
#include "core/save/game_manager.h"
#include "core/services/audio_manager.h"
#include "engine/audio/audio_device.h"
#include "menu/shell/ui_controller.h"
#include "modes/boss/boss_ladder.h"
#include "modes/campaign/campaign_level.h"
#include "playtest/bot.h"
#include "playtest/fights.h"
#include "playtest/playtest.h"

namespace ember {
namespace {

constexpr int kCrowd = 30;
constexpr float kCrowdHalfWidth = 10;
constexpr float kEndlessHealth = 1e9f;
constexpr int kUnlockingLevels = UIController::kBossModeGate;

/// Set by `bench overdraw`: each scene then also says where the area of its worst frame went.
Spenders* spenders = nullptr;

void MakeEndless(Entity& fighter) { fighter.status.maxHealth = fighter.status.curHealth = kEndlessHealth; }

/// For each land, in its order, the level fought there that lets the most enemies onto the field at once.
std::vector<int> BusiestLevelOfEachLand() {
    std::vector<int> busiest(AllLands().size()), most(AllLands().size(), -1);
    for (int level = 1; HasCampaignLevel(level); ++level) {
        const auto land = static_cast<size_t>(&LandOfStage((level - 1) / kLevelsPerStage) - AllLands().data());
        const int atOnce = LoadCampaignLevel(level).maxInGame;
        if (atOnce < most[land]) continue;
        most[land] = atOnce;
        busiest[land] = level;
    }
    return busiest;
}

/// An arena with enemies from all over the table, in which nobody can die. Its pools are warmed as a mode warms
/// its fight's, from who is in it.
void StartBrawl(Playtest& game, int enemies) {
    FightArena(game);
    MakeEndless(*PlayerManager::ins->p);
    const std::vector<EnemyInfor>& rows = EnemyManager::ins->enemyData.infors;
    const auto rowOf = [&](int i) -> const EnemyInfor& { return rows[i * rows.size() / enemies]; };
    FightCast cast = TeamCast();
    for (int i = 0; i < enemies; ++i) ++cast.fighters[rowOf(i).Family()];
    cast.foesAtOnce = enemies;
    WarmFight(cast);
    for (int i = 0; i < enemies; ++i)
        MakeEndless(SpawnVariant(rowOf(i).name, Rng().Range(-kCrowdHalfWidth, kCrowdHalfWidth)));
}

/// Fields the `turn`th pair of the heroes that can fight.
void ChooseTeamInTurn(int turn) {
    const std::vector<HeroType> heroes = FieldableHeroes();
    ChooseTeam(heroes[turn % heroes.size()], heroes[(turn + 1) % heroes.size()]);
}

void OpenEveryMode(Playtest& game) {
    for (int level = 0; level < kUnlockingLevels; ++level) {
        GameManager::ins->UpdateLevel(HardMode::Normal, {.index = level, .starCount = 3});
    }
    game.Relaunch();
}

/// Goes home before each page, and hands `visit` the tap that opens it.
void WalkMenus(Playtest& game, const std::function<void(std::string_view page, const Action& open)>& visit) {
    const std::vector<std::string_view> paths[] = {{"overViewBtn"},
                                                   {"overViewBtn", "changeBtn"},
                                                   {"gearBtn"},
                                                   {"spellBtn"},
                                                   {"questbtn"},
                                                   {"storeBtn"},
                                                   {"storeBtn", "herosBtn"},
                                                   {"campaignBtn"},
                                                   {"bossBtn"},
                                                   {"towerBtn"},
                                                   {"luckySpineBtn"},
                                                   {"fullHeroBtn"},
                                                   {"offerBtn"}};
    for (const std::vector<std::string_view>& path : paths) {
        game.ClosePopups();
        UIController::ins->ShowHomePage();
        game.Wait(1);
        for (size_t i = 0; i + 1 < path.size(); ++i) {
            game.Tap(path[i]);
            game.Wait(1);
        }
        game.Draw();
        visit(path.back(), [&] {
            game.Tap(path.back());
            game.Wait(1);
        });
    }
    game.ClosePopups();
}

/// The keys that grew since `before`, as " E4_1 2, DamageTxt 1".
std::string GrownKeys(const std::map<TemplateKey, int>& before) {
    std::string keys;
    for (const auto& [key, count] : PoolGrowth::Since(before)) keys += fmt::format(" {} {},", key.name, count);
    if (!keys.empty()) keys.pop_back();
    return keys;
}

/// What becomes of a step's frame.
enum class FrameUse { Skipped, Drawn, Counted };

/// Draws after every step of `play`, or as `use` says.
void MeasureFrames(Playtest& game, std::string_view scene, const Action& play,
                   const std::function<FrameUse()>& use = {}) {
    // With `bench overdraw`, a folder in BENCH_SHOTS gets the worst frame of each scene. Drawing it again costs time.
    const char* const shots = std::getenv("BENCH_SHOTS");
    // With BENCH_SLOW set, each frame that misses 60 a second is listed, to tell the step's share from the drawing's.
    const bool slowFrames = std::getenv("BENCH_SLOW") != nullptr;
    constexpr double kSlowFrameMs = 1000.0 / 60;
    game.Draw();
    Samples wall, process, thread, calls, overdraw, unpacked;
    int loads = 0;
    game.aroundStep = [&](const Action& step) {
        const FrameUse frameUse = use ? use() : FrameUse::Counted;
        if (frameUse == FrameUse::Skipped) return step();
        if (frameUse == FrameUse::Drawn) {
            step();
            loads += game.Draw().atlasLoads;
            return;
        }
        FrameStats frame;
        double stepMs = 0;
        const Timing timing = Time([&] {
            stepMs = Time(step).thread;
            frame = spenders ? game.Draw(spenders->Drawing()) : game.Draw();
        });
        if (spenders && spenders->EndFrame(frame) && shots) game.Shot(fmt::format("{}/{}.png", shots, scene));
        wall.Add(timing.wall);
        process.Add(timing.process);
        thread.Add(timing.thread);
        calls.Add(frame.drawCalls);
        overdraw.Add(frame.overdraw);
        unpacked.Add(frame.texelsUnpacked * sizeof(uint32_t) / double{1 << 20});
        loads += frame.atlasLoads;
        if (slowFrames && timing.wall > kSlowFrameMs) {
            fmt::print(
                "  {} frame {:3}: {:5.1f} ms, the step {:4.1f} and the main thread {:4.1f}; {} read, {:4.1f} MiB\n",
                scene, wall.Count(), timing.wall, stepMs, timing.thread, frame.atlasLoads, unpacked.Last());
        }
    };
    play();
    game.aroundStep = {};
    if (wall.Count() == 0) {
        fmt::print("{:14} no frame counted; {} read\n", scene, loads);
        return;
    }
    fmt::print("{:14} {:6.1f} {:6.1f} | {:7.1f} {:6.1f} {:6.1f} | {:5} {:6.2f} {:5.2f} {:5.2f} | {:7} {:8.1f}\n", scene,
               wall.Median(), wall.Percentile(99), process.Median(), thread.Median(), thread.Max(), calls.Max(),
               overdraw.Median(), overdraw.Percentile(99), overdraw.Max(), loads, unpacked.Max());
    if (spenders) spenders->Print();
}

void PrintFrameHeading() {
    fmt::print("\n{:14} {:13} | {:21} | {:24} | {}\n", "", "frame, ms", "processor, ms", "calls     overdraw",
               "atlases unpacked");
    fmt::print("{:14} {:13} | {:21} | {:24} | {}\n", "", "median    99%", "threads   main  worst",
               " most median   99%  most", " loaded most MiB");
}

/// Through the swap of heroes and the result panel.
void MeasureFight(Playtest& game, std::string_view scene) {
    MeasureFrames(game, scene, [&] {
        RunBot(game, 8);
        game.ReleaseAll();
        if (game.CanTap("swapBtn")) game.Tap("swapBtn");
        if (RunBot(game, 22)) game.Wait(3);
    });
}

/// The most enemies that any level lets onto the field at once.
int MostAtOnce() {
    int most = 0;
    for (int level = 1; HasCampaignLevel(level); ++level) most = std::max(most, LoadCampaignLevel(level).maxInGame);
    return most;
}

/// Each hero's busiest skill: the one that puts the most on screen, read from the kits (a field, a rain, a crowd of
/// strikes rather than a single shot or a mode). `BENCH_EVERY_KEY=1 bench kits` measures all four, to pick again.
constexpr std::pair<HeroType, Skill> kBusiestSkills[] = {
    {HeroType::Ashen, Skill::R},   {HeroType::Ekoon, Skill::R},     {HeroType::Fio, Skill::R},
    {HeroType::Kataria, Skill::W}, {HeroType::Lena, Skill::R},      {HeroType::Lucy, Skill::R},
    {HeroType::Hasagi, Skill::W},  {HeroType::MasterYin, Skill::Q}, {HeroType::Zeld, Skill::R},
    {HeroType::KraJin, Skill::R},  {HeroType::Valkyrie, Skill::R},  {HeroType::Viih, Skill::R},
    {HeroType::JinX, Skill::Q},    {HeroType::Pykel, Skill::R},     {HeroType::Ineria, Skill::R},
    {HeroType::Akeni, Skill::W},   {HeroType::Dgowick, Skill::R},
};

/// The hero alone in a crowd as large as a level lets on, casting `skill` as soon as it is ready, while the bot plays
/// the rest. Only the frames of the seconds after each cast count; the wait for the cool-down goes undrawn but for its
/// last moments, so that the frame before a cast is drawn as in play.
void MeasureSkill(Playtest& game, HeroType hero, Skill skill) {
    constexpr int kCasts = 3;
    constexpr float kCastSeconds = 4, kDrawnBefore = 0.5f, kLongestWait = 90, kSlice = 0.1f;
    constexpr const char* kButtons[] = {"Q", "W", "E", "R"};
    ChooseTeam(hero);
    StartBrawl(game, MostAtOnce());
    const CountDownSkill& panel = *CountDownSkill::Ins;
    int casts = 0, countedSteps = 0;
    bool wasReady = panel.Of(skill).isReady;
    const auto use = [&] {
        const CoolDown& coolDown = panel.Of(skill);
        // A cast starts the cool-down, whoever pressed the button: the bot may have.
        if (wasReady && !coolDown.isReady) {
            ++casts;
            countedSteps = static_cast<int>(kCastSeconds * kStepsPerSecond);
        }
        wasReady = coolDown.isReady;
        if (countedSteps > 0) {
            --countedSteps;
            return FrameUse::Counted;
        }
        return coolDown.isReady || coolDown.remaining < kDrawnBefore ? FrameUse::Drawn : FrameUse::Skipped;
    };
    const std::string scene = fmt::format("{} {}", NameOf(hero), kButtons[IndexOf(skill)]);
    const std::map<TemplateKey, int> warmed = PoolGrowth::Made();
    MeasureFrames(
        game, scene,
        [&] {
            for (float waited = 0; waited < kLongestWait && (casts < kCasts || countedSteps > 0); waited += kSlice) {
                const Player& player = *PlayerManager::ins->p;
                if (casts < kCasts && panel.IsCanUseSkill(skill) && !player.status.isUsingSkill &&
                    !player.status.isLockSkill && player.driver->CanPlaySkill(skill)) {
                    game.Tap(kButtons[IndexOf(skill)]);
                }
                RunBot(game, kSlice);
            }
            game.ReleaseAll();
            if (casts < kCasts)
                fmt::print("  {} was cast {} times of {} in {} s\n", scene, casts, kCasts, kLongestWait);
            if (const std::string grown = GrownKeys(warmed); !grown.empty())
                fmt::print("  {} made pooled objects in mid-fight:{}\n", scene, grown);
        },
        use);
}

}  // namespace

void BenchSteps() {
    constexpr int kWarmUpSeconds = 120, kSeconds = 30;
    for (const int enemies : {kCrowd, 100, 300}) {
        Playtest game;
        StartBrawl(game, enemies);
        RunBot(game, kWarmUpSeconds);

        Samples time, allocations;
        game.aroundStep = [&](const Action& step) {
            const size_t before = AllocationCount();
            const double took = Time(step).thread;
            allocations.Add(static_cast<double>(AllocationCount() - before));
            time.Add(took);
        };
        const std::map<TemplateKey, int> made = PoolGrowth::Made();
        const int pooled = PoolGrowth::Total();
        RunBot(game, kSeconds);
        fmt::print(
            "step, {:3} enemies: median {:.3f} ms, 99th percentile {:.3f} ms, {:.1f} allocations; {} pooled objects "
            "made in {} s{}\n",
            enemies, time.Median(), time.Percentile(99), allocations.Mean(), PoolGrowth::Total() - pooled, kSeconds,
            GrownKeys(made));
    }

    constexpr int kTries = 6;
    Playtest game;
    fmt::print("pooled objects made in each of {} tries at one level, while loading and in play:\n", kTries);
    for (int attempt = 0; attempt < kTries; ++attempt) {
        const int beforeLoad = PoolGrowth::Total();
        FightCampaign(game, 3);
        const std::map<TemplateKey, int> loaded = PoolGrowth::Made();
        const int beforePlay = PoolGrowth::Total();
        RunBot(game, 120);
        fmt::print("  {:3} {:3}{}\n", beforePlay - beforeLoad, PoolGrowth::Total() - beforePlay, GrownKeys(loaded));
    }
}

void BenchMenus() {
    Playtest game;
    OpenEveryMode(game);
    game.ClosePopups();
    PrintFrameHeading();
    MeasureFrames(game, "home page", [&] { game.Wait(1); });
    WalkMenus(game, [&](std::string_view page, const Action& open) { MeasureFrames(game, page, open); });
}

void BenchFrames() {
    Playtest game;
    OpenEveryMode(game);
    PrintFrameHeading();
    ChooseTeamInTurn(0);
    FightCampaign(game, kUnlockingLevels);
    MeasureFight(game, "level 10");
    // Each land's most crowded level, which costs the most to draw there; a hero who cannot fall sees its first half
    // minute.
    for (const int level : BusiestLevelOfEachLand()) {
        ChooseTeamInTurn(1);
        FightCampaign(game, level);
        MakeEndless(*PlayerManager::ins->p);
        MeasureFight(game, fmt::format("level {}", level));
    }
    ChooseTeamInTurn(1);
    FightBoss(game, true);
    MeasureFight(game, "boss");
    ChooseTeamInTurn(2);
    FightDefense(game, 1);
    MeasureFight(game, "defense");
    ChooseTeamInTurn(0);
    StartBrawl(game, kCrowd);
    MeasureFight(game, "30 enemies");
}

void BenchKits() {
    // BENCH_ONLY="B5 Zeld" runs again only the bosses and heroes named, to measure what missed in turn.
    const std::string only = std::getenv("BENCH_ONLY") ? std::getenv("BENCH_ONLY") : "";
    const auto isRun = [&](std::string_view name) {
        return only.empty() || fmt::format(" {} ", only).find(fmt::format(" {} ", name)) != std::string::npos;
    };
    Playtest game;
    OpenEveryMode(game);
    PrintFrameHeading();
    // Boss mode's fight with each boss of the table, in the slot's first rung, where neither side can fall.
    const std::vector<BossInitInfor>& bosses = EnemyManager::ins->bossData.data;
    for (size_t turn = 0; turn < bosses.size(); ++turn) {
        if (!isRun(bosses[turn].bossID)) continue;
        ChooseTeamInTurn(static_cast<int>(turn));
        SaveSlot(true, {.bossID = bosses[turn].bossID});
        FightBoss(game, true);
        MakeEndless(*PlayerManager::ins->p);
        for (const Ref<Enemy>& boss : EnemyManager::ins->GetAllEnemy()) MakeEndless(*boss);
        MeasureFight(game, bosses[turn].bossID);
    }
    const bool everyKey = std::getenv("BENCH_EVERY_KEY") != nullptr;
    for (const auto& [hero, busiest] : kBusiestSkills) {
        if (!isRun(NameOf(hero))) continue;
        for (const Skill skill : kSkills) {
            if (everyKey || skill == busiest) MeasureSkill(game, hero, skill);
        }
    }
    // Every kit has now been drawn: its pictures and pools count in this peak.
    fmt::print("memory after the kits: {:.0f} MiB, at its peak {:.0f} MiB\n", ResidentMiB(), PeakResidentMiB());
}

void BenchFightMixes() {
    constexpr float kSeconds = 40;
    fmt::print("\n{:12} {:>6} {:>6} {:>6} {:>6} {:>9} {:>8} {:>7} {:>7}\n", "fight's mix", "LUFS", "loudest", "range",
               "peak", "unlimited", "engaged", "clipped", "voices");
    const std::string folder = MakeTemporaryFolder();
    const auto record = [&](Playtest& game, std::string_view scene, const Action& play) {
        const std::string file = fmt::format("{}/{}.wav", folder, scene);
        game.Record(file);
        play();
        const Recording recording = *game.StopRecording();
        const AudioRecorder::Tally& tally = recording.tally;
        const bake::Hearing& mix = recording.heard;
        fmt::print("{:12} {:6.1f} {:6.1f} {:6.1f} {:6.1f} {:9.1f} {:8} {:7} {:7}\n", scene, mix.integrated,
                   mix.momentary, mix.range, mix.truePeak, 20 * std::log10(tally.peak), tally.engagements,
                   tally.clipped, tally.mostVoices);
    };
    Playtest game;
    OpenEveryMode(game);
    ChooseTeamInTurn(0);
    FightCampaign(game, kUnlockingLevels);
    record(game, "level 10", [&] { RunBot(game, kSeconds); });
    ChooseTeamInTurn(1);
    FightBoss(game, true);
    MakeEndless(*PlayerManager::ins->p);
    record(game, "boss", [&] { RunBot(game, kSeconds); });
    StartBrawl(game, kCrowd);
    record(game, "30 enemies", [&] { RunBot(game, kSeconds); });

    // Sixteen blows and hits that land within 60 ms, again and again over the battle music: how often must the limiter
    // step in? Sixteen of all kinds, then four blows that each land on four enemies.
    FightArena(game);
    constexpr int kBursts = 20, kSounds = 16, kStepsApart = 60;
    const std::vector<std::string_view> mixed = {
        "hit",      "hit_blade", "hit_metal", "hit_magic",   "hit_heavy", "hit_crit", "yi_atk1",   "yi_atk3",
        "leo_atk3", "vi_atk3",   "explosion", "swing_heavy", "e4_hammer", "block",    "hero_hurt", "ground_slam"};
    const std::vector<std::string_view> crowd = {"yi_atk3", "hit_blade", "hit", "swing_blade"};
    for (const auto& sounds : {mixed, crowd}) {
        int engaged = 0, played = 0;
        float peak = 0;
        for (int burst = 0; burst < kBursts; ++burst) {
            game.Record(folder + "/burst.wav");
            for (int i = 0; i < kSounds; ++i) {
                const std::string_view sound = sounds[i % sounds.size()];
                const int before = AudioManager::instance->TimesPlayed(sound);
                AudioManager::instance->PlayAudio(sound);
                played += AudioManager::instance->TimesPlayed(sound) - before;
                if (i % 4 == 3) game.Step();
            }
            game.Wait(static_cast<float>(kStepsApart) / 60);
            const AudioRecorder::Tally tally = game.StopRecording()->tally;
            engaged += tally.engagements > 0 ? 1 : 0;
            peak = std::max(peak, tally.peak);
        }
        fmt::print(
            "{} of {} bursts of {} sounds within 60 ms ({} different, {} started) engage the limiter, by at most "
            "{:.1f} "
            "dB\n",
            engaged, kBursts, kSounds, sounds.size(), played / kBursts,
            std::max(0.0, 20 * std::log10(double{peak} / Limiter::kCeiling)));
    }
    std::filesystem::remove_all(folder);
}

void BenchOverdraw() {
    Spenders tally;
    spenders = &tally;
    BenchMenus();
    BenchFrames();
    spenders = nullptr;
}

void BenchMemory() {
    constexpr int kFights = 50, kReportEvery = 10, kStepsPerLook = 120;
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const AudioDevice audio;
    Playtest game;
    OpenEveryMode(game);
    game.afterStep = [&] {
        if (World::Current().Frame() % kStepsPerLook == 0) game.Draw();
    };
    WalkMenus(game, [&](std::string_view, const Action& open) {
        open();
        game.Draw();
    });
    fmt::print("memory after every menu page: {:.0f} MiB, at its peak so far {:.0f} MiB\n", ResidentMiB(),
               PeakResidentMiB());
    for (int fight = 1; fight <= kFights; ++fight) {
        const int turn = fight % kReportEvery;
        ChooseTeamInTurn(turn);
        if (turn == 0) {
            FightDefense(game, 1);
        } else if (turn == 1) {
            FightBoss(game, true);
        } else {
            FightCampaign(game, turn + 1);
        }
        if (RunBot(game, 30)) game.Wait(3);
        if (turn == 0)
            fmt::print("memory after {} fights: {:.0f} MiB, {} objects\n", fight, ResidentMiB(), ObjectCount());
    }
    fmt::print("memory at its peak: {:.0f} MiB\n", PeakResidentMiB());
}

}  // namespace ember

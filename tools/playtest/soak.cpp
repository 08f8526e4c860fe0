/*
 * Drives the game through a random mix of menu visits, fights, clock jumps and relaunches, drawn
 * from a seeded `Random`. `Run` repeats `PlayOnce` until enough steps have gone by, while the
 * checking goes on underneath: the `afterStep` hook feeds the watchdog and the census, whichever
 * helper advances the game. `doing_` is set along the way, so that an error caught in `Run` goes
 * out again with the minute and the activity. Fights and rest checks start from the home page,
 * which `GoHome` reaches.
 */
#include "playtest/soak.h"

#include <set>

#include "app/game.h"

#include "battle/enemy/boss.h"
#include "battle/enemy/enemy_manager.h"
#include "battle/hero/player_manager.h"
#include "core/save/game_manager.h"
#include "core/screen/resolution.h"
#include "core/tables/tables.h"
#include "engine/base/fatal.h"
#include "engine/ui/ui_query.h"
#include "menu/shell/ui_controller.h"
#include "modes/campaign/campaign_level.h"
#include "modes/defense/defense_data.h"
#include "modes/defense/defense_mode_controller.h"
#include "modes/defense/turret.h"
#include "playtest/bot.h"
#include "playtest/fights.h"
#include "playtest/monkey.h"
#include "playtest/playtest.h"
#include "playtest/rich_save.h"
#include "playtest/state.h"
#include "playtest/watchdog.h"

namespace ember {
namespace {

constexpr int kStepsPerMinute = 60 * kStepsPerSecond;
constexpr int kStepsBetweenPictures = 5 * kStepsPerMinute, kStepsBetweenCounts = 120;
constexpr float kLongestWayHome = 45, kGlance = 0.4f, kComesToRest = 6;
constexpr float kRoundSeconds = 15, kDamageGrowth = 2;
constexpr int kMostRounds = 40, kLongestRun = 5;
constexpr float kChanceOfSpawnedBoss = 0.2f, kSpawnSpread = 0.8f, kChanceOfBossLevel = 0.3f;
// Hours by which `PassHours` and `Relaunch` move the clock. Zero stands twice, to be drawn more
// often; 23.99, 24 and 49 lie close to whole days, and negative ones set the clock back.
constexpr float kClockJumps[] = {0, 0, 0.01f, 0.2f, 3, 9.5f, 23.99f, 24, 49, 24 * 400, -0.5f, -30};

std::vector<Button*> ReachableButtons() {
    std::vector<Button*> buttons;
    for (Widget* widget : VisibleWidgets()) {
        auto* button = dynamic_cast<Button*>(widget);
        // The hit test at the centre drops a button that something covers there, since a tap would
        // land on the cover.
        if (button && button->Responds() && WidgetAt(ScreenCenter(*button)) == button) buttons.push_back(button);
    }
    return buttons;
}

bool IsHome(const Playtest& game) { return game.CanTap("campaignBtn") && !game.CanTap("backBtn"); }

/// The frontmost button that takes Escape; in a pause, where that would resume, the one that leaves.
const Button* WayOut() {
    const Button* found = nullptr;
    for (const Button* button : ReachableButtons()) {
        if (button->object.name == "btnMainMenu") return button;
        if (std::ranges::count(button->keys, Key::Escape) > 0) found = button;
    }
    return found;
}

// `std::tie` makes tuples of references, so the fields are compared in place. A field of the save
// that is not named here may change over a relaunch unnoticed.
bool HasSameProgress(const SaveState& a, const SaveState& b) {
    const auto progress = [](const SaveState& save) {
        return std::tie(save.campaignLevels, save.eliteLevelInfors, save.normalClaimStates, save.eliteClaimStates,
                        save.playerHeroInfor, save.playerItemInfors, save.playerSpell, save.playerOtherItem,
                        save.leftBoss, save.rightBoss, save.maxDefenseModePass, save.maxDefenseModeElitePass,
                        save.playerCoin, save.playerGem, save.dailyGiftDayGet);
    };
    return progress(a) == progress(b);
}

class Soak {
public:
    // The complement gives these choices a seed other than the option itself, while the same
    // option still repeats them. The hook goes in after the rich save's relaunch, so that launch
    // is neither watched nor counted.
    Soak(Playtest& game, SoakStart start)
        : game_(game), isRich_(start == SoakStart::rich), random_(~game.Options().seed) {
        if (isRich_) {
            MakeRich(Save(), random_);
            game_.Relaunch();
        }
        game_.afterStep = [this] { AfterStep(); };
        // So that the tally names whatever no run reached.
        for (const HeroType hero : PlayableHeroes()) {
            for (const char* role : {"alone", "with a partner", "as partner"})
                fieldings_[fmt::format("{} {}", NameOf(hero), role)] = 0;
        }
        for (int level = 1; level <= kLastLevel; ++level) {
            if (!HasCampaignLevel(level)) continue;
            for (const EnemyInLevel& boss : LoadCampaignLevel(level).bosses) bossLevels_.emplace_back(level, boss.Id);
        }
        for (const BossInitInfor& boss : ShippedTables().bossData.data) {
            for (const char* place : {"in CampaignMode", "in BossMode", "spawned"})
                meetings_[fmt::format("{} {}", boss.bossID, place)] = 0;
        }
    }

    // The hook holds `this`, so it has to go before the object does.
    ~Soak() { game_.afterStep = {}; }

    Tally Run(float minutes) {
        try {
            while (steps_ < minutes * kStepsPerMinute) PlayOnce();
            Rest();
            Tally tally = census_.Counts();
            tally.fieldings = fieldings_;
            tally.meetings = meetings_;
            return tally;
        } catch (const FatalError& error) {
            Fatal("minute {:.2f}, {}: {}\n{}", static_cast<float>(steps_) / kStepsPerMinute, doing_, error.what(),
                  World::Exists() ? TakeState(game_) : "");
        }
    }

private:
    static GameManager& Save() { return *GameManager::ins; }

    void AfterStep() {
        watchdog_.Check();
        census_.TakeEvents(game_);
        NoteBosses();
        // Tested before the increment, so the very first step looks for buttons. The picture is
        // tested after it, so the first one comes when five minutes have been played.
        if (steps_ % kStepsBetweenCounts == 0) census_.FindButtons();
        if (++steps_ % kStepsBetweenPictures == 0) game_.Draw();
    }

    /// One visit to the menu or to a fight, and one of the ways that it can end.
    void PlayOnce() {
        if (random_.Chance(0.5f)) {
            doing_ = "in the menu";
            Fiddle(random_.Range(10, 60));
        } else {
            StartFight();
            PlayFight();
        }
        CheckSave();

        if (random_.Chance(0.15f)) game_.PassHours(random_.Pick(kClockJumps));
        if (random_.Chance(UIController::ins->IsRunning() ? 0.1f : 0.3f)) Relaunch();
        if (random_.Chance(0.3f)) Rest();
    }

    void Fiddle(float seconds) { random_.Chance(0.5f) ? RunMonkey(game_, seconds) : Explore(seconds); }

    /// Leans toward what has been pressed least, and takes a whole list for one button, of which it taps a few cells.
    /// That leads to corners which chance seldom finds.
    void Explore(float seconds) {
        const auto presses = [this](const Button* button) { return census_.Presses(*button); };
        // `Glance` stands in the loop header so that `continue` runs it too: with no button to
        // press, time still moves on and the loop ends.
        for (const double end = RealTime() + seconds; RealTime() < end; Glance()) {
            // Cells of a list share a path and fall into one entry. The map also sorts by path,
            // not by address, so memory layout has no say in the choice.
            std::map<std::string, const Button*> byPath;
            for (const Button* button : ReachableButtons()) byPath[PathOf(button->object)] = button;
            std::vector<const Button*> choices;
            for (const auto& [path, button] : byPath) choices.push_back(button);
            if (choices.empty()) continue;

            // The length of the cut sets how strong the leaning is: of ten buttons, a cut to one
            // is plain chance, and all ten give the least pressed. `min` returns the first of
            // equals, so the shuffle settles ties.
            random_.Shuffle(choices);
            choices.resize(random_.Between(1, std::ssize(choices)));
            TapSome(PathOf(std::ranges::min(choices, {}, presses)->object));
            CheckSave();
        }
    }

    void TapSome(const std::string& path) {
        for (int tapped = 0, wanted = random_.Between(1, kLongestRun); tapped < wanted; ++tapped, Glance()) {
            // Looked up afresh for each tap, as the one before may have closed the page or rebuilt
            // the list. With no cell left, the tapping ends early.
            std::vector<Button*> cells = ReachableButtons();
            std::erase_if(cells, [&](const Button* button) { return PathOf(button->object) != path; });
            if (cells.empty()) return;
            game_.TapAt(ScreenCenter(*random_.Pick(cells)));
        }
    }

    void Glance() { game_.Wait(random_.Range(kStepSeconds, kGlance)); }

    void StartFight() {
        GoHome(game_);
        if (isRich_) ChooseKit();
        const int passed = Save().maxCampaignLevelPass;
        const HardMode hardMode = isRich_ ? random_.Pick(EnumValues<HardMode>()) : HardMode::Normal;
        // One roll picks the mode: 10% trial, 20% boss, 15% defense, the rest campaign. If a gate
        // is not reached, the roll falls through: 0.2 without boss mode becomes defense if that is
        // open, else the campaign.
        const float roll = random_.Value();
        if (roll < 0.1f) {
            doing_ = "in a trial";
            FightTrial(game_, random_.Pick(PlayableHeroes()));
        } else if (roll < 0.3f && passed >= UIController::kBossModeGate) {
            doing_ = "in boss mode";
            FightBoss(game_, random_.Chance(0.5f));
        } else if (roll < 0.45f && passed >= UIController::kDefenseModeGate) {
            const int stage = ChooseAmong(DefenseStagesPassed(Save(), hardMode), kDefenseStages);
            doing_ = fmt::format("in {} defense stage {}", NameOf(hardMode), stage);
            FightDefense(game_, stage, hardMode);
        } else {
            int level = ChooseAmong(Save().LevelsPassed(hardMode), kLastLevel);
            while (!HasCampaignLevel(level)) --level;
            if (random_.Chance(kChanceOfBossLevel)) level = BossLevel(level);
            doing_ = fmt::format("in {} level {}", NameOf(hardMode), level);
            FightCampaign(game_, level, hardMode);
        }
        NoteTeam();
    }

    // A fight with a partner adds to two keys, one for each hero. Their wording must match the
    // constructor's, or its zeros would remain beside new entries.
    void NoteTeam() {
        metInFight_.clear();
        const PlayerManager& team = *PlayerManager::ins;
        const PlayerHeroInfor* partner = team.BenchedHero();
        ++fieldings_[fmt::format("{} {}", NameOf(team.CurShowHero().type), partner ? "with a partner" : "alone")];
        if (partner) ++fieldings_[fmt::format("{} as partner", NameOf(partner->type))];
    }

    /// Counts each boss once in each fight, by the mode that sent it in.
    void NoteBosses() {
        if (!Fight::ins->IsOpen()) return;
        for (const Ref<Enemy>& enemy : EnemyManager::ins->enemies) {
            const auto* boss = dynamic_cast<const Boss*>(enemy.Get());
            if (boss && metInFight_.insert(boss).second)
                ++meetings_[fmt::format("{} in {}", boss->data.infor.bossID, NameOf(Fight::ins->Mode()))];
        }
    }

    /// Any boss of the table, in a fight that has its own enemies too.
    void SpawnBoss() {
        const std::string& id = random_.Pick(ShippedTables().bossData.data).bossID;
        const float reach = Resolution::Ins->maxSizeX * kSpawnSpread;
        // Entered here so that `NoteBosses` finds it already met, and does not count it again
        // under the mode's name.
        metInFight_.insert(&Spawn(id, random_.Range(-reach, reach)));
        ++meetings_[id + " spawned"];
    }

    /// Chance seldom picks the few levels that end with a boss: this takes the one, up to `open`, whose boss the
    /// campaign has met least.
    int BossLevel(int open) {
        std::vector<std::pair<int, std::string>> choices;
        std::ranges::copy_if(bossLevels_, std::back_inserter(choices),
                             [&](const auto& entry) { return entry.first <= open; });
        if (choices.empty()) return open;
        // The counts go by boss, so levels with the same boss tie, and the shuffle decides between
        // them.
        random_.Shuffle(choices);
        return std::ranges::min(choices, {},
                                [this](const auto& entry) { return meetings_[entry.second + " in CampaignMode"]; })
            .first;
    }

    /// The level that is open next, or as often any before it.
    int ChooseAmong(int passed, int last) {
        const int next = std::min(passed + 1, last);
        return random_.Chance(0.5f) ? next : random_.Between(1, next);
    }

    void ChooseKit() {
        std::vector<HeroType> heroes = PlayableHeroes();
        random_.Shuffle(heroes);
        ChooseTeam(heroes[0], random_.Chance(0.7f) ? std::optional(heroes[1]) : std::nullopt);

        // A copy, handed back through `SetPlayerSpell`. Whatever was equipped goes back to
        // unlocked first, so that one spell is equipped at the end.
        std::vector<PlayerSpellInfor> spells = Save().playerSpell;
        for (PlayerSpellInfor& spell : spells) {
            if (spell.state == SpellEquipState::Equip) spell.state = SpellEquipState::Unlock;
        }
        random_.Pick(spells).state = SpellEquipState::Equip;
        Save().SetPlayerSpell(spells);
    }

    void PlayFight() {
        // Helped in 40% of fights, frail in 60% of the others, which is 36% of all; in the
        // remaining 24% the hero stays as he is. The two exclude each other, since `Help` would
        // undo `Weaken`.
        const bool isHelped = random_.Chance(0.4f), isFrail = !isHelped && random_.Chance(0.6f);
        const GameMode mode = Fight::ins->Mode();
        if ((mode == GameMode::CampaignMode || mode == GameMode::Trial) && random_.Chance(kChanceOfSpawnedBoss))
            SpawnBoss();
        for (int turns = random_.Between(0, 4); turns > 0 && Fight::ins->IsOpen(); --turns) {
            if (isHelped) Help(1);
            if (isFrail) Weaken();
            RunMasher(game_, random_.Range(1, kRoundSeconds));
            RunBot(game_, random_.Range(0, kRoundSeconds));
        }
        // A quarter of the fights skip this and may still be open afterwards, so leaving and
        // relaunching in mid-fight get their turn.
        if (random_.Chance(0.75f)) FightToTheEnd(isHelped);
        // The panel's own buttons, or the pause's.
        if (random_.Chance(0.5f)) game_.Wait(random_.Range(0, kComesToRest));
        if (random_.Chance(0.6f)) Fiddle(random_.Range(0, 8));
    }

    /// A hero who is never let fall, and hits ever harder, must win: so no defeat hides a fight that cannot be won.
    void FightToTheEnd(bool isHelped) {
        for (int round = 0; Fight::ins->IsOpen(); ++round) {
            if (round == kMostRounds) Fatal("the fight does not end");
            // The factor doubles every two rounds: 1 in round 0, 2 in round 2, 1024 from round 20
            // on. A hero without help until then gets the full 1024 at once, and has 20 rounds
            // left to win.
            if (isHelped || round >= kMostRounds / 2)
                Help(std::pow(kDamageGrowth, std::min(round, kMostRounds / 2) / 2.f));
            if (random_.Chance(0.3f)) RunMasher(game_, random_.Range(0, 3));
            RunBot(game_, kRoundSeconds);
        }
    }

    /// Leaves the hero or the main turret a hit or two from falling, whatever he is doing then.
    void Weaken() {
        // Of 500 health, 10 are left. The conditional below yields the variable itself, not a
        // copy, so `*=` changes whichever was chosen.
        constexpr float kLastShare = 0.02f;
        Status& status = PlayerManager::ins->p->status;
        Turret& turret = *DefenseModeController::ins->mainTurret;
        (Fight::ins->Mode() == GameMode::DefenseMode && random_.Chance(0.5f) ? turret.curHealth : status.curHealth) *=
            kLastShare;
        game_.Wait(random_.Range(0, kRoundSeconds));
    }

    static void Help(float damageFactor) {
        constexpr float kEndlessHealth = 1e8f;
        Status& status = PlayerManager::ins->p->status;
        // A hero already at zero stays there, since new health would interfere with a fall that
        // has begun. The turret's `isDestroy` test does the same.
        if (status.curHealth > 0) status.maxHealth = status.curHealth = kEndlessHealth;
        status.damage.Set("soak", damageFactor);
        Turret& turret = *DefenseModeController::ins->mainTurret;
        if (!turret.isDestroy) turret.maxHealth = turret.curHealth = kEndlessHealth;
    }

    void Relaunch() {
        // Quitting stores what a fight and its panel still owe, and so changes the save.
        Game::StoreWhatIsOwed();
        // Copied after the debts are stored and before the launch, so the comparison shows what
        // the relaunch itself changed.
        const SaveState before = Save();
        doing_ = "relaunching " + doing_;
        // Its spans are keyed by address; kept, they could be taken for those of new fighters at
        // the same address.
        watchdog_ = {};
        game_.Relaunch(random_.Pick(kClockJumps));
        if (!HasSameProgress(before, Save())) Fatal("the save is not as it was left");
        CheckSave();
    }

    void Rest() {
        GoHome(game_);
        game_.Wait(kComesToRest);
        Watchdog::CheckAtRest();
    }

    Playtest& game_;
    const bool isRich_;
    Random random_;
    Watchdog watchdog_;
    Census census_;
    std::map<std::string, int> fieldings_, meetings_;
    // Addresses to tell bosses apart, not to read through: an enemy may be gone while its address
    // is still here.
    std::set<const Enemy*> metInFight_;
    std::vector<std::pair<int, std::string>> bossLevels_;  // Each level that ends with a boss, and the boss.
    int steps_ = 0;
    std::string doing_;
};

}  // namespace

void GoHome(Playtest& game) {
    game.ReleaseAll();
    // The wait after each tap gives a page time to close before the next look. With no way out in
    // sight it just waits on, until 45 s are over.
    for (const double end = RealTime() + kLongestWayHome; !IsHome(game); game.Wait(kGlance)) {
        if (RealTime() > end) Fatal("the screen cannot be left");
        if (const Button* button = WayOut()) game.TapAt(ScreenCenter(*button));
    }
}

// The temporary lives until the full expression ends, so its destructor takes the hook away after
// `Run` returns.
Tally RunSoak(Playtest& game, float minutes, SoakStart start) { return Soak(game, start).Run(minutes); }

}  // namespace ember

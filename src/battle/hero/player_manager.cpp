/*
 * Builds the team for a fight and runs it on copies of the heroes' records, so experience and
 * kills reach the save only through SetUpExp. Events drive it: a load fields the heroes, a death
 * starts a hand-over or the defeat, and the main menu saves and disbands. Chosen swaps and deaths
 * both go through ChangeHero, where current_ moves at once and p only after a delay. While the two
 * disagree, a swap is under way.
 */
#include "battle/hero/player_manager.h"

#include <algorithm>

#include "battle/fighter/fight.h"
#include "battle/hero/hero_rules.h"
#include "battle/hero/player_play_animation.h"
#include "battle/hud/on_play_manager.h"
#include "core/events/event_bus.h"
#include "core/helpers/game_helper.h"
#include "core/pools/effect_type.h"
#include "core/pools/player_composite_type.h"
#include "core/pools/poolers.h"
#include "core/save/game_manager.h"
#include "core/screen/resolution.h"
#include "core/services/audio_manager.h"
#include "core/tables/tables.h"

namespace ember {
namespace {

constexpr size_t kMain = 0;
constexpr float kCutSeconds = 0.3f, kFadeSeconds = 0.4f;
constexpr int kTrialEvolveStep = 1;

void PostDefeat(GameMode mode) {
    switch (mode) {
        case GameMode::CampaignMode: return PostEvent<EventID::OnLoseCampaignMode>();
        case GameMode::BossMode: PostEvent<EventID::OnLoseBoss>(); return PostEvent<EventID::OnLoseBossMode>();
        case GameMode::DefenseMode: return PostEvent<EventID::OnLoseDefenseMode>();
        case GameMode::Trial: return PostEvent<EventID::OnLoseTryGame>();
    }
}

}  // namespace

void PlayerManager::OnCreate() {
    RegisterListener(this, {EventID::OnLoadNewCampaign, EventID::OnLoadNewBossMode, EventID::OnLoadNewDefenseMode},
                     [this] { LoadNewGame(); });
    RegisterListener<EventID::OnTryGame>(this, [this](HeroType type) { OnTryGame(type); });
    RegisterListener<EventID::OnHeroDead>(this, [this] { OnHeroDead(); });
    RegisterListener<EventID::OnShowMainMenu>(this, [this] {
        // Saving comes first, because Disband clears the records that SetUpExp reads.
        SetUpExp();
        Disband();
    });
}

void PlayerManager::LoadNewGame() {
    std::vector<PlayerHeroInfor> records;
    for (const HeroEquipState role : {HeroEquipState::MainHero, HeroEquipState::SupportHero}) {
        // An empty role is skipped, so a support without a main hero would take the first place.
        // Field needs at least one record.
        if (const PlayerHeroInfor* saved = GameManager::ins->HeroIn(role)) records.push_back(*saved);
    }
    isTryGame_ = false;
    Field(records);
}

void PlayerManager::OnTryGame(HeroType type) {
    PlayerHeroInfor record;
    record.type = type;
    record.evolveLevel = kTrialEvolveStep;
    isTryGame_ = true;
    Field({record});
}

void PlayerManager::Field(const std::vector<PlayerHeroInfor>& records) {
    Disband();
    const Vec2 start{0, Resolution::Ins->groundY};
    for (const PlayerHeroInfor& record : records) {
        auto& player = Templates::Create(record.type, start).Get<Player>();
        player.Config(GetPlayerData(record, GameManager::ins->playerItemInfors, ShippedTables()));
        // The team is still empty only on the first pass, so the first hero starts active and a
        // second one waits inactive.
        player.object.SetActive(team_.empty());
        team_.push_back({record, player, player.status.maxHealth});
    }
    p = team_.at(kMain).player;
    p->Enter(start);
    DrawExperience();
    PostEvent<EventID::OnChangePlayer>(p->object);
    p->driver->Return();
}

void PlayerManager::Disband() {
    for (const Member& member : team_) {
        // ChangeHero destroys a fallen hero once he is replaced, so a member may have no player
        // left.
        if (member.player) member.player->object.Destroy();
    }
    team_.clear();
    current_ = kMain;
    p = nullptr;
}

const PlayerHeroInfor* PlayerManager::BenchedHero() const {
    // In a team of two, 1 - current_ flips between 0 and 1. The record stays available after that
    // hero has died.
    return team_.size() > 1 ? &team_[1 - current_].record : nullptr;
}

int PlayerManager::HeroCount() const {
    const auto isAlive = [](const Member& member) { return member.player && !member.player->isDeath; };
    return static_cast<int>(std::ranges::count_if(team_, isAlive));
}

// The count comes first, so an empty team never reaches the index. Comparing p with the current
// member refuses a second swap while ChangeHero's delay is still running.
bool PlayerManager::CanSwap() const { return HeroCount() == 2 && p == team_[current_].player && p->CanLeave(); }

void PlayerManager::SwapHero() {
    if (!CanSwap()) return;
    p->Leave();
    if (current_ != kMain) {
        p->object.Hide();
        return ChangeHero(kCutSeconds, [] {});
    }

    // Only the way to the support fades, and shields the one who arrives.
    const Tween fadeOut = GameHelper::SkeletonAlpha(*p->anim->skeleAnim, 1, 0, kFadeSeconds);
    // This runs after ChangeHero has hidden the main hero, so his fade can be stopped and his
    // alpha put back to 1 for his next entrance.
    ChangeHero(kFadeSeconds, [this, fadeOut] {
        Tween(fadeOut).Kill();
        team_[kMain].player->anim->skeleAnim->SetAlpha(1);
        // Enter has just cleared this flag, so it has to be set again afterwards to keep hits off
        // during the fade-in.
        p->isSwapping = true;
        GameHelper::SkeletonAlpha(*p->anim->skeleAnim, 0, 1, kFadeSeconds).OnComplete([&arriving = *p] {
            arriving.isSwapping = false;
        });
    });
}

void PlayerManager::ChangeHero(float seconds, Action atChange) {
    PostEvent<EventID::OnStopEnemy>();
    // Needs a team of two. From here on experience and kills go to the hero who is coming, while p
    // still means the one who leaves.
    current_ = 1 - current_;
    Fight::ins->Timers().DelayedCall(seconds, [this, atChange] {
        // Holds on to the old hero while p moves on. His position is needed for the newcomer, so a
        // fallen hero is destroyed only after Enter.
        Player& leaving = *p;
        leaving.object.Hide();
        p = team_[current_].player;
        p->Enter(leaving.object.Position());
        if (leaving.isDeath) leaving.object.Destroy();
        EffectPooler::ins->GetObject(EffectType::FlashFx, p->object.Position());
        AudioManager::instance->PlayAudio("swap");
        atChange();
        DrawExperience();
        PostEvent<EventID::OnSwapHero>();
        // Control comes last, when the new hero is in place and OnSwapHero has been posted.
        p->driver->Return();
    });
}

void PlayerManager::OnHeroDead() {
    // The last to fall lies where he fell until the result.
    if (HeroCount() == 0) return Lose();
    p->object.Hide();
    OnPlayManager::Ins->ShowSwapBtn(false);
    ChangeHero(kCutSeconds, [] {});
}

void PlayerManager::Lose() {
    Fight& fight = *Fight::ins;
    // If Decide returns false, no defeat is announced and no popup timer starts.
    if (!fight.Decide(Outcome::Loss)) return;
    if (!isTryGame_) PostEvent<EventID::OnDisableOnLose>();
    // The mode is copied now, so the delayed event belongs to the fight that was lost.
    fight.Timers().DelayedCall(timeShowPopup, [mode = fight.Mode()] { PostDefeat(mode); });
}

void PlayerManager::UpdateExpToHero(int exp) {
    if (isTryGame_ || team_.empty()) return;
    if (AddExperience(team_[current_].record, exp, ShippedTables()) > 0) {
        OnPlayManager::Ins->ShowOnLevelUp();
        PlayerObjPooler::ins->GetObject(PlayerCompositeType::LevelUpTxt, p->object.Position());
    }
    DrawExperience();
}

void PlayerManager::AddKillEnemiesCount() {
    if (!team_.empty()) ++team_[current_].record.enemyKill;
}

void PlayerManager::DrawExperience() const {
    OnPlayManager::Ins->UpdateExpbar(ExperienceShare(CurShowHero(), ShippedTables()));
}

int PlayerManager::GetPercentHealthToStar() const {
    if (isTryGame_ || team_.empty()) return 0;
    float health = 0, maxHealth = 0;
    for (const Member& member : team_) {
        // A fallen hero may be gone, but his maximum still counts. With one of two 100-health
        // heroes dead and the other at 80, the share is 80 / 200 = 0.4.
        if (member.player) health += member.player->status.curHealth;
        maxHealth += member.maxHealth;
    }
    return StarsFor(health / maxHealth);
}

void PlayerManager::SetUpExp() {
    // A trial hero's record is made up by OnTryGame and must not overwrite a saved one.
    if (isTryGame_) return;
    for (const Member& member : team_) {
        // Only what a fight can change: rewards may have touched the saved record since it was copied.
        PlayerHeroInfor saved = GameManager::ins->Hero(member.record.type);
        saved.level = member.record.level;
        saved.curExp = member.record.curExp;
        saved.enemyKill = member.record.enemyKill;
        GameManager::ins->ChangeHeroInfor(saved);
    }
}

}  // namespace ember

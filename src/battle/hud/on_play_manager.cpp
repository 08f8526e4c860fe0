/*
 * Builds the battle screen's widgets once, then keeps them in step with the fight through events.
 * A fight load shows the screen and resets the panels, the swap wait and the boss bar; the main
 * menu event hides it again. Health events drive the plate and the red wash at the screen's edges,
 * while Update runs the swap wait down and turns the wash off once it has faded. The swap button
 * only asks PlayerManager for a swap: the plate and controls are redrawn when the swap event
 * arrives.
 */
#include "battle/hud/on_play_manager.h"

#include "battle/enemy/enemy_pooler.h"
#include "battle/fighter/fight.h"
#include "battle/hero/player_manager.h"
#include "battle/hud/boss_bar.h"
#include "battle/hud/hero_plate.h"
#include "battle/hud/pause_manager.h"
#include "battle/hud/skill_panel.h"
#include "core/events/event_bus.h"
#include "core/pools/poolers.h"
#include "core/screen/edge_wash.h"
#include "core/screen/loading_screen.h"
#include "core/services/manager_ads.h"
#include "core/tables/enemy_tables.h"

namespace ember {
namespace {

constexpr float kSwapSeconds = 7;
constexpr float kHurtOpacity = 0.55f, kHurtSeconds = 0.4f;
constexpr float kLowHealth = 0.25f, kLowHealthOpacity = 0.3f;

Image& AddEdgeWash(Host parent, std::string name, Color tint) {
    auto& wash = AddWidget<EdgeWash>(parent, std::move(name), Place::Fill());
    wash.color = tint;
    return wash;
}

}  // namespace

OnPlayManager::OnPlayManager() {
    Ins = this;
    hurtWash_ = AddEdgeWash(object, "hurtWash", Color::Hex(0xe0182a));
    pyke_W_ = AddEdgeWash(object, "pyke_W", Color::Hex(0x0b6a62));
    // Panels are stored by the mode's enum value, the same index that ModePanel casts to, so the
    // values must run from 0 without gaps.
    for (const GameMode mode : EnumValues<GameMode>()) {
        modePanels_[static_cast<size_t>(mode)] = AddWidget(object, std::string(NameOf(mode))).object;
    }
    heroPlate_ = AddWidget<HeroPlate>(object, "heroPlate", Place::TopLeft({14, -14}, {380, 180}));
    bossBar_ = AddWidget<BossBar>(object, "bossHealthGO", Place::Top({0, -90}, {520, 68}));
    skillPanel_ = AddWidget<SkillPanel>(object, "skillPanel");
    pause_ = AddWidget<PauseManager>(object, "pause");
    // The pause panel fades these controls out under its key legend, so the skill panel has to be
    // built before this line.
    pause_->GiveWayTo(*skillPanel_);
    heroPlate_->swapBtn->onDown.Add(this, &OnPlayManager::SwapHero);
}

void OnPlayManager::OnCreate() {
    // Hidden until a fight loads. The load callback has to reach this object while it is hidden,
    // since OnLoad is what shows it.
    object.Hide();
    OnEveryFightLoad(*this, [this](GameMode mode) { OnLoad(mode); });
    RegisterListener<EventID::OnTryGame>(this, [this](HeroType type) { heroType = type; });
    RegisterListener<EventID::OnSwapHero>(this, [this] { ShowHeroes(); });
    RegisterListener<EventID::OnUpdatePlayerHealth>(
        this, [this](const HealthInfor& health) { OnUpdatePlayerHealth(health); });
    RegisterListener(
        this,
        {EventID::OnWinCampaignMode, EventID::OnLoseCampaignMode, EventID::OnWinBossMode, EventID::OnLoseBossMode,
         EventID::OnWinDefenseMode, EventID::OnLoseDefenseMode, EventID::OnWinTryGame, EventID::OnLoseTryGame},
        [this] {
            // Also lets go of every button, so that nobody fights on behind the result panel.
            skillPanel_->Hide();
            HideBossHealth();
        });
    RegisterListener<EventID::OnShowMainMenu>(this, [this] {
        object.Hide();
        ManagerAds::Ins->ShowBanner();
    });
}

void OnPlayManager::OnLoad(GameMode mode) {
    ManagerAds::Ins->HideBanner();
    object.Show();
    for (const GameMode other : EnumValues<GameMode>()) ModePanel(other).SetActive(other == mode);
    skillPanel_->Show();
    // Besides closing the panel, this brings the controls back to full opacity, which a pause with
    // a keyboard had faded to 0.
    pause_->Dismiss();
    HideBossHealth();
    // A fresh value drops whatever was left of the last fight's wait and keeps only the full
    // length.
    swap_ = {.full = kSwapSeconds};
    ShowSwapBtn(PlayerManager::ins->BenchedHero() != nullptr);
    ShowHeroes();
}

void OnPlayManager::ShowHeroes() {
    const PlayerManager& roster = *PlayerManager::ins;
    heroPlate_->ShowHeroes(roster.CurShowHero(), roster.BenchedHero());
    skillPanel_->ShowHero(*roster.p);
    // The veil belonged to the hero who was on the field before.
    ShowPyke_W(false);

    // Another hero's health is neither a wound nor a cure.
    healthShare_ = roster.p->GetCurPercentHealth();
    heroPlate_->ResetHealth(healthShare_);
    hurtWash_->FadeTo(0, 0).Complete();
}

void OnPlayManager::OnUpdatePlayerHealth(const HealthInfor& health) {
    // Compared before the stored share is overwritten, so only a loss flares. A fall from 0.3 to
    // 0.2 jumps the wash to 0.55 and fades it to 0.3, where it stays because 0.2 is below a
    // quarter; healing to 0.5 then fades it to 0 without a flare.
    if (health.Share() < healthShare_) hurtWash_->opacity = kHurtOpacity;
    healthShare_ = health.Share();
    hurtWash_->FadeTo(healthShare_ < kLowHealth ? kLowHealthOpacity : 0, kHurtSeconds);
    heroPlate_->ShowHealth(healthShare_);
}

void OnPlayManager::Update() {
    swap_.Tick(DeltaTime());
    heroPlate_->swapBtn->ShowCountDown(swap_);
    // A wash that covers the screen costs as much unseen as seen.
    hurtWash_->SetActive(hurtWash_->opacity > 0);
}

void OnPlayManager::SwapHero() {
    // Both checks come before Start, so a refused press costs no wait.
    if (!swap_.isReady || !PlayerManager::ins->CanSwap()) return;
    swap_.Start();
    PlayerManager::ins->SwapHero();
}

void OnPlayManager::ShowBossHealth(const BaseBossData& data, float percent) {
    bossHealthPercent = percent;
    bossBar_->Open(data.infor.skeleAsset, data.infor.bossName, percent);
}

void OnPlayManager::UpdateBossHealth(float percent) {
    bossHealthPercent = percent;
    bossBar_->ShowHealth(percent);
}

// bossHealthPercent keeps the last share shown, until the bar is next opened or updated.
void OnPlayManager::HideBossHealth() { bossBar_->Hide(); }
void OnPlayManager::UpdateExpbar(float share) { heroPlate_->ShowExperience(share); }
void OnPlayManager::ShowSwapBtn(bool isShow) { heroPlate_->swapBtn->SetActive(isShow); }
void OnPlayManager::ShowPykeMauAo(const HealthInfor& info) { heroPlate_->ShowGreyHealth(info.Share()); }
void OnPlayManager::ShowPyke_W(bool isShow) { pyke_W_->SetActive(isShow); }

// Reads the level at the moment of the call, so the hero's level must have been raised before.
void OnPlayManager::ShowOnLevelUp() { heroPlate_->ShowLevelUp(PlayerManager::ins->CurShowHero().level); }

// Touches nothing but the poolers, so LoadBehindOverlay can pass it on as a plain callback.
void OnPlayManager::HiddenPoolers() {
    PlayerObjPooler::ins->HideAll();
    EnemyObjPooler::ins->HideAll();
    EnemyPooler::ins->HideAll();
}

void LoadBehindOverlay(Action start) {
    LoadingScreen::ins->SetUpOnLoadCampaign(std::move(start), OnPlayManager::HiddenPoolers);
}

}  // namespace ember

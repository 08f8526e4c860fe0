/*
 * Brings the main scene up in one fixed order: the kits are registered, the save and the services
 * start, and the battle, the modes, the menu and the loading screen are then instantiated on top
 * of them. The popups and the banner come last, since they are reached through static instances
 * that must exist by then. The popups are linked by their onClosed handlers, so closing one opens
 * the next.
 */
#include "app/excution_order.h"

#include "app/test_ui.h"
#include "battle/battle.h"
#include "battle/enemy/enemy_manager.h"
#include "battle/enemy/enemy_pooler.h"
#include "battle/field/back_ground_controller.h"
#include "battle/field/field.h"
#include "battle/hero/thong_thao_item.h"
#include "bosses/register_bosses.h"
#include "core/pools/effect_templates.h"
#include "core/pools/poolers.h"
#include "core/save/game_manager.h"
#include "core/screen/loading_screen.h"
#include "core/screen/toaste_controller.h"
#include "core/services/audio_manager.h"
#include "core/services/manager_ads.h"
#include "core/tables/data_config.h"
#include "enemies/register_enemies.h"
#include "heroes/heroes.h"
#include "menu/daily/daily_gift_controller.h"
#include "menu/daily/offline_counter_ui.h"
#include "menu/menu.h"
#include "menu/shell/loading_pictures.h"
#include "menu/shell/ui_controller.h"
#include "menu/store/pack_offer_ui.h"
#include "modes/boss/boss_mode.h"
#include "modes/campaign/campaign.h"
#include "modes/defense/defense.h"
#include "modes/rewards/drop_item_ui.h"
#include "modes/trial/try_game_controller.h"

namespace ember {
namespace {

void RegisterKits() {
    RegisterHeroes();
    RegisterEnemies();
    RegisterBosses();
    RegisterMasteryEmblem();
    RegisterRewardTile();
}

void BuildEnemyRoster(Object& object) {
    object.Add<EnemyManager>();
    object.Add<EnemyPooler>();
}

// Picks by the flag that OpenPopupChain stored: a random offer when a gift was due at launch, else
// the current one.
void ShowOffer() {
    PackOfferUI& offers = *PackOfferUI::Ins;
    GameManager::ins->isShowPackOffer ? offers.ShowRandomOffer() : offers.ShowCurrentOffer();
}

// The coins panel needs both an amount other than 0 and a rewarded video that is ready. If either
// is missing, the chain goes straight on to the offer.
void ShowOfflineCoinsOrOffer() {
    const bool hasCoins = GameManager::ins->coinGetOffline != 0 && ManagerAds::Ins->IsRewardVideoAvailable();
    hasCoins ? OfflineCounterUI::ins->OnShow() : ShowOffer();
}

/// The daily gift if it is due, then the offline coins if there are any, then an offer: a new one after a gift.
void OpenPopupChain() {
    // Both handlers are set before a panel is shown, as closing a panel is what moves the chain
    // on.
    DailyGiftController::ins->onClosed = ShowOfflineCoinsOrOffer;
    OfflineCounterUI::ins->onClosed = ShowOffer;

    GameManager& save = *GameManager::ins;
    // Stored now because ShowOffer reads it only at the end of the chain, after the other panels
    // have closed.
    save.isShowPackOffer = save.isCanGetDailyGift;
    save.isCanGetDailyGift ? UIController::ins->ShowDailyGift() : ShowOfflineCoinsOrOffer();
}

}  // namespace

void ExcutionOrder::Run() {
    RegisterKits();
    StartServices();

    Instantiate("battle", BuildBattle);
    Instantiate("field", BuildField).FindInChildren<BackGroundController>()->OnStart();
    Instantiate("enemies", BuildEnemyRoster);

    Instantiate("campaign", BuildCampaign);
    Instantiate("trial", BuildTrial);
    Instantiate("bossMode", BuildBossMode);

    Instantiate("defense", BuildDefense);

    Instantiate("menu", BuildMenu).Get<UIController>().OnStart();
    Instantiate("loading", [](Object& root) { LoadingScreen::ins = BuildLoadingScreen(root, LoadingPictures()); });

#ifdef EMBERWAKE_DEBUG_PANEL
    Instantiate("testUI", BuildTestUI);
#endif

    // Last, for it only fills the pool keys that nothing above has claimed.
    RegisterEffectTemplates();

    OpenPopupChain();
    ManagerAds::Ins->ShowBanner();
}

void ExcutionOrder::StartServices() {
    Instantiate("toast").Add<ToasteController>();  // Loading the save may have something to tell.
    Object& services = Instantiate("services");
    // The save starts before the audio and the ads are made, for they are handed the manager and
    // its Prefs.
    manager_.OnStart(Rng());
    services.Add<DataConfig>().OnStart();
    services.Add<AudioManager>(manager_);
    services.Add<ManagerAds>(manager_.Prefs(), services_);
    Instantiate("pools", AddPoolers);
}

}  // namespace ember

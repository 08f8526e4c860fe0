/*
 * Turns game events into progress on the daily quests and shows it as cards and a badge. The
 * constructor registers a listener for each counted event; if Counts lets the event through,
 * CountQuestEvent updates the save and Refresh redraws from it. The controller keeps no progress
 * of its own, so any change to the quests in the save needs a Refresh to show.
 */
#include "menu/daily/daily_quest_controller.h"

#include "core/events/event_bus.h"
#include "core/pools/poolers.h"
#include "core/pools/templates.h"
#include "core/pools/ui_item_type.h"
#include "core/save/game_manager.h"
#include "core/tables/data_config.h"
#include "menu/daily/daily_rules.h"
#include "menu/daily/lucky_spine_controller.h"
#include "menu/daily/quest_item_ui.h"
#include "menu/shell/ui_controller.h"
#include "modes/campaign/campaign_controller.h"

namespace ember {
namespace {

struct Counted {
    EventID event;
    DailyCounter counter;
};

// Each event raises its own counter, besides the quests that wait for that event.
constexpr Counted kCounted[] = {{EventID::OnUpgradeItem, DailyCounter::UpgradeCount},
                                {EventID::OnForgeItem, DailyCounter::ForgeCount},
                                {EventID::OnOpenFreeChest, DailyCounter::OpenChestCount},
                                {EventID::OnUsingSpell, DailyCounter::UsingSpellCount},
                                {EventID::OnWinCampaignMode, DailyCounter::WinCampaignCount},
                                {EventID::OnLoseBoss, DailyCounter::LoseBossCount}};

/// An elite win counts for nothing, and a hero's trial leaves no trace in the save.
bool Counts(EventID event) {
    if (event == EventID::OnWinCampaignMode) return CampaignController::ins->hardMode != HardMode::Elite;
    // The fight is looked at only for a spell, so the other events do not need one to exist.
    return event != EventID::OnUsingSpell || Fight::ins->Mode() != GameMode::Trial;
}

}  // namespace

DailyQuestController::DailyQuestController(Layout& content, Badge& notiObj) : content_(content), notiObj_(notiObj) {
    ins = this;
    for (const Counted counted : kCounted) {
        // `counted` is captured by value, as the loop variable is gone by the time an event
        // arrives.
        RegisterListener(this, {counted.event}, [this, counted] {
            if (!Counts(counted.event)) return;
            CountQuestEvent(counted.event, counted.counter, *GameManager::ins);
            Refresh();
        });
    }
    ShowNotification();
}

void DailyQuestController::Refresh() {
    // OnDisable comes through here as well. The page must count as inactive by then, or the cards
    // it has just let go would be fetched again.
    if (object.IsActive()) ShowPopup();
    ShowNotification();

    // Reading the quests may have begun a new day, with its chests and spins.
    DataConfig::Ins->CheckIsCanReward();
    LuckySpineController::ins->ShowChoices();
}

void DailyQuestController::OnDisable() {
    content_.HideChildren();
    // With the list empty, the next ShowPopup fetches all its cards from the pool anew.
    items_.clear();
    Refresh();
}

void DailyQuestController::ShowPopup() {
    const std::vector<Quest>& quests = GameManager::ins->P_Quest();
    // Cards are fetched or hidden only for the difference: 3 cards for 5 quests fetch two more, 5
    // cards for 3 quests hide the last two. The rest are filled again in place.
    while (items_.size() < quests.size())
        items_.emplace_back(UIItemPooller::ins->GetObject<QuestItemUI>(UiItemType::QuestItem, content_.object));
    for (; items_.size() > quests.size(); items_.pop_back()) items_.back()->Hide();
    for (size_t i = 0; i < quests.size(); ++i) items_[i]->SetUp(quests[i]);
}

void DailyQuestController::ShowNotification() { notiObj_.SetCount(ClaimableCount(GameManager::ins->P_Quest())); }

void BuildDailyQuestPage(Object& page) {
    // Must come before the controller, which asks the pool for this type as soon as it shows
    // cards.
    Templates::Add(UiItemType::QuestItem, [](Object& cell) { cell.Add<QuestItemUI>(); });
    Widget& board = AddWidget(AddWidget(page, "area", theme::BelowHeader()), "board", Place::Sized(1240, 602));
    AddBanner(board, "title", Place::Top({0, 0}, {440, 72}), "DAILY QUESTS");
    ScrollView& list = AddScrollView(board, "questList", Place::Inset(0, 78, 0, 0), Flow::Grid(2, 14).Padded(6));
    // The badge sits on the button outside this page, so it can be seen while the page is hidden.
    // The page must already hang below the UIController for the button to be found.
    page.Add<DailyQuestController>(list.content, AddBadge(page.GetInParents<UIController>().questbtn, "notiObj"));
}

}  // namespace ember

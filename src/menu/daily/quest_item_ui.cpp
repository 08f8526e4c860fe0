/*
 * Shows one quest as a card and acts on its button. The constructor creates every widget once, and
 * `SetUp` only changes what they show, so a card can be given another quest at any time. `SetUp`
 * also keeps a copy of the quest, which the prizes and the button work from. A claim pays through
 * `ClaimQuest` and then has the quest controller refresh.
 */
#include "menu/daily/quest_item_ui.h"

#include <fmt/core.h>

#include "core/events/event_bus.h"
#include "core/save/game_manager.h"
#include "core/services/audio_manager.h"
#include "menu/common/flourish.h"
#include "menu/common/price.h"
#include "menu/daily/daily_quest_controller.h"
#include "menu/daily/daily_rules.h"

namespace ember {
namespace {

constexpr float kTextLeft = 146;
constexpr float kPrizePitch = 96;

// The picture follows the event that the quest counts, and events without one of their own share
// the helm.
std::string_view EmblemOf(EventID counted) {
    switch (counted) {
        case EventID::OnUpgradeItem: return "ui/icons#sword";
        case EventID::OnForgeItem: return "ui/icons#anvil";
        case EventID::OnOpenFreeChest: return "items/loot#chest_closed";
        case EventID::OnUsingSpell: return "ui/icons#flame";
        case EventID::OnLoseBoss: return "ui/icons#skull";
        default: return "ui/icons#helm";
    }
}

}  // namespace

QuestItemUI::QuestItemUI() : Image(Place::Sized(598, 160), theme::kPanelFrame) {
    Image& medal = AddImage(object, "medal", Place::Left({12, 0}, {124, 140}), "ui/daily#medal");
    emblem_ = AddImage(medal, "emblem", Place::Center({0, 8}, {66, 66}));
    questName_ =
        AddText(object, "questName", Place::TopLeft({kTextLeft, -14}, {272, 38}), "", theme::kHeading.Size(30).Left());
    description_ = AddText(object, "description", Place::TopLeft({kTextLeft, -54}, {280, 28}), "",
                           theme::kLabel.Size(20).Face(Font::Regular).Tint(theme::kMuted).Left());
    // Places for the largest number of prizes are made in advance, and `ShowPrizes` hides the
    // spare ones. The second starts at 146 + 96 = 242.
    for (size_t i = 0; i < kMaxQuestPrizes; ++i) {
        Image& icon = AddImage(object, "prize", Place::BottomLeft({kTextLeft + i * kPrizePitch, 18}, {42, 42}));
        prizes_.push_back(
            {icon, AddText(icon, "count", Place::Left({43, -2}, {46, 28}), "", theme::kOutlined.Size(22).Left())});
    }

    progress_ = AddBar(object, "progress", Place::TopRight({-18, -26}, {144, 30}), theme::kTeal);
    progressTxt_ =
        AddText(object, "progressTxt", Place::TopRight({-18, -26}, {144, 30}), "", theme::kOutlined.Size(21));
    // The button, the check mark and the confetti share this place; `SetUp` shows either the
    // button or the mark.
    const Place action = Place::BottomRight({-18, 20}, {144, 66});
    claimBtn_ = AddButton(object, "claimBtn", action, "");
    // The state is looked up at the press, so one handler serves every quest the card is given. A
    // claimed quest has its button hidden and does not get as far as `Find`.
    claimBtn_->onClick.Add(this, [this] { quest_.state == QuestState::CanClaim ? Claim() : Find(); });
    claimed_ = AddImage(object, "claimed", action, "ui/icons#check");
    readyFrame_ = AddOutline(object, "readyFrame", Place::Fill(), theme::kGold);
    lightJumpFx_ = AddWidget<Flourish>(object, "lightJumpFx", action, "ui/daily#confetti", 0.6f);
}

void QuestItemUI::SetUp(const Quest& quest) {
    quest_ = quest;
    const bool isReady = quest.state == QuestState::CanClaim, isClaimed = quest.state == QuestState::Claimed;
    emblem_->SetPicture(EmblemOf(quest.idCall));
    questName_->SetText(quest.questName);
    description_->SetText(quest.questDescription);
    // A target of 0 is divided as 1, and a count beyond the target still gives a full bar: 7 of 5
    // is 1.4, cut to 1, while the text reads "7 / 5".
    progress_->fillAmount =
        std::clamp(static_cast<float>(quest.currentCount) / std::max(quest.countToGet, 1), 0.f, 1.f);
    progress_->color = isReady ? theme::kGold : theme::kTeal;
    progressTxt_->SetText(fmt::format("{} / {}", quest.currentCount, quest.countToGet));
    ShowPrizes();

    claimBtn_->SetActive(!isClaimed);
    claimBtn_->SetStyle(isReady ? ButtonStyle::Gold : ButtonStyle::Blue);
    claimBtn_->label->SetText(isReady ? "CLAIM" : "FIND");
    claimed_->SetActive(isClaimed);
    readyFrame_->SetActive(isReady);
}

void QuestItemUI::ShowPrizes() {
    const std::vector<DropItem> tiles = QuestRewards(quest_).Tiles();
    // The loop runs over the places, not the tiles, so that places left from a quest with more
    // prizes are switched off.
    for (size_t i = 0; i < prizes_.size(); ++i) {
        const auto& [icon, count] = prizes_[i];
        icon->SetActive(i < tiles.size());
        if (i >= tiles.size()) continue;
        icon->SetPicture(tiles[i].icon);
        // Opacity is set in both cases, since the card may have shown a claimed quest before.
        icon->opacity = quest_.state == QuestState::Claimed ? kDimmed : 1;
        count->SetNumber(tiles[i].value);
    }
}

void QuestItemUI::Claim() {
    AudioManager::instance->PlayAudio(AudioType::claim);
    lightJumpFx_->Play();
    ClaimQuest(quest_, *GameManager::ins);
    // The refresh follows the payment, so that it finds the quest as the claim left it.
    DailyQuestController::ins->Refresh();
}

// The card only posts the quest's own event and does not know where it leads.
void QuestItemUI::Find() const { PostEvent(quest_.moveCall); }

}  // namespace ember

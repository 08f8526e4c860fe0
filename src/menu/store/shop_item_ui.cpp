/*
 * Builds a store entry as a card or as the detail cell, and fills it from a row of the store's
 * tables. Each SetUp method starts with Begin, which clears what the last entry left and makes
 * showDetail_, the action that opens the same entry in the detail cell. Sell, GiveAway or
 * OfferFreeChest then gives the buy button its look and its handler. From then on Update keeps a
 * price's colour and the chest's countdown current.
 */
#include "menu/store/shop_item_ui.h"

#include "core/helpers/game_helper.h"
#include "core/pools/templates.h"
#include "core/pools/ui_item_type.h"
#include "core/save/game_manager.h"
#include "core/tables/data_config.h"
#include "menu/store/goods_art.h"
#include "menu/store/purchases.h"
#include "menu/store/store_controller.h"
#include "menu/store/store_rules.h"
#include "modes/campaign/campaign_controller.h"

namespace ember {
namespace {

constexpr float kButtonHeight = 66;
constexpr float kLabelMargin = 12, kLabelMarginAfterIcon = 42;

// The search goes on behind the inserted text, so a replacement may contain what it replaces:
// "Unlock" becomes "Unlocked" once, not for ever. The text to find must not be empty, or the loop
// would not end.
std::string Replaced(std::string text, std::string_view from, std::string_view to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

/// Stands where an owned hero's buy button would.
Image& AddOwnedMark(Host parent, const Place& place) {
    Image& mark = AddImage(parent, "owned", place, theme::kWellFrame);
    AddImage(mark, "check", Place::Left({16, 0}, {36, 36}), "ui/icons#check");
    AddText(mark, "label", Place::Inset(kLabelMarginAfterIcon, 0, kLabelMargin, 0), "OWNED",
            theme::kHeading.Size(26).Tint(theme::kGreen));
    return mark;
}

}  // namespace

ShopItemUI::ShopItemUI(const Place& place, bool isInShop) : Widget(place), isInShop_(isInShop) {
    // Here isInShop stands for the wide detail cell, and false for a card of the list.
    isInShop ? BuildDetail() : BuildCard();
}

void ShopItemUI::BuildCard() {
    constexpr float kRim = 8, kTextRoom = 172;
    auto& card = AddWidget<ButtonVfx>(object, "cardBtn", Place::Fill(), ButtonStyle::Dark);
    card.onClick.Add(this, [this] {
        // Read at the time of the tap, so this one handler serves whichever entry the card holds.
        // It is empty for a hero who is still to come, and the tap then does nothing.
        if (showDetail_) showDetail_();
    });
    // What remains above the description and the button: a card 500 high leaves 500 - 8 - 172 =
    // 320.
    const float artHeight = Size().y - kRim - kTextRoom;
    // Dividing by the art's height ties the figure to the card's width instead. A card 300 wide
    // with art 320 high gets 204 / 320, about 0.64.
    const float stature = 0.68f * Size().x / artHeight;
    art_ = AddWidget<GoodsArt>(card, "art", Place::TopBand(artHeight, kRim, kRim), 0.14f, stature);
    title = AddText(art_, "title", Place::TopBand(40, 8, 10), "", theme::kHeading.Size(30));
    description = AddText(card, "description", Place::BottomBand(80, kButtonHeight + 20, 12), "",
                          theme::kLabel.Size(23).Face(Font::Regular).Wrapped());
    buyBtn = AddPriceButton(object, "buyBtn", Place::BottomBand(kButtonHeight, 14, 16), "ui/icons#gem", "");
    ownedMark_ = AddOwnedMark(object, buyBtn->GetPlace());
}

void ShopItemUI::BuildDetail() {
    constexpr float kArtWidth = 380, kGap = 28;
    art_ = AddWidget<GoodsArt>(object, "art", Place::LeftBand(kArtWidth), 0.17f, 0.62f);
    Widget& side = AddWidget(object, "side", Place::Inset(kArtWidth + kGap, 0, 0, 0));
    title = AddText(side, "title", Place::TopBand(56, 24), "", theme::kTitle);
    AddWash(side, "rule", Place::TopBand(4, 92), "ui/frames#rule", theme::kGold);
    description = AddText(side, "description", Place::Inset(8, 110, 8, 100), "",
                          theme::kLabel.Size(28).Face(Font::Regular).Wrapped());
    Layout& row = AddLayout(side, "buttons", Place::BottomBand(76), Flow::Row(14));
    tryBtn_ = AddButton(row, "tryBtn", Place::Sized(160, 76), "TRY", ButtonStyle::Blue, "ui/icons#play");
    buyBtn = AddPriceButton(row, "buyBtn", Place::Sized(220, 76), "ui/icons#gem", "");
    ownedMark_ = AddOwnedMark(row, buyBtn->GetPlace());
}

// An item can be set up again for another entry, so whatever an earlier one may have changed is
// put back here before the caller goes on. It must run before Sell, which gives showDetail_ to a
// card's button.
template <class Entry>
void ShopItemUI::Begin(const Entry& entry, void (ShopItemUI::*setUp)(const Entry&)) {
    title->SetText(entry.packName);
    description->SetText(entry.packDescription);
    // The entry is copied, as the action runs long after this call. It repeats the caller's own
    // set-up on the detail cell, so card and popup cannot drift apart.
    showDetail_ = [entry, setUp] { (StoreController::ins->ShowQuestionItem().*setUp)(entry); };
    isFreeChest_ = false;
    // With no price and no free chest, Update leaves the button alone.
    price_.reset();
    ownedMark_->Hide();
    buyBtn->Show();
    buyBtn->opacity = 1;
    // Handlers add up, so without this a tap would also buy the entries shown earlier.
    buyBtn->onClick.Clear();
    if (tryBtn_) tryBtn_->Hide();
}

void ShopItemUI::SetUpPackItem(const PackInfor& pack) {
    Begin(pack, &ShopItemUI::SetUpPackItem);
    if (!ShowGoods(pack, HeroesOf(pack.packType))) return;
    // Tested before the price type, so a free chest never gets a price or a plain GET button.
    if (IsFreeChest(pack)) return OfferFreeChest();
    if (pack.prizeType == PrizeType::Money) return GiveAway([pack] { OnGetHeroPack(pack.packType); });
    Sell(pack, [pack] { return OnBuyNormalPack(pack); });
}

void ShopItemUI::SetUpCurrenciesItem(const Currencies& entry) {
    Begin(entry, &ShopItemUI::SetUpCurrenciesItem);
    if (!ShowGoods(entry)) return;
    // Begin has set the text as it stands in the table. This puts the amount in place of the mark,
    // so "@ gems" with a reward of 80 reads "80 gems".
    description->SetText(Replaced(entry.packDescription, "@", NumberText(entry.rewardValue)));
    if (IsFreeChest(entry)) return OfferFreeChest();
    if (entry.prizeType == PrizeType::Money) return GiveAway([entry] { GrantGems(entry); });
    Sell(entry, [entry] { return OnBuyNormalCurrencies(entry); });
}

void ShopItemUI::SetUpHeroItem(const HeroPack& hero) {
    Begin(hero, &ShopItemUI::SetUpHeroItem);
    art_->ShowOneHero(hero.heroReward);
    if (hero.isComingSoon || !Templates::Has(hero.heroReward)) {
        // With no action and no handler on the button, neither the card nor its button answers a
        // tap. A hero without a template is treated the same way, whatever the table says.
        showDetail_ = {};
        return ShowButton("Coming Soon", ButtonStyle::Grey);
    }

    if (tryBtn_) {
        tryBtn_->Show();
        // Begin clears the handlers of buyBtn only, so this one has to replace what an earlier
        // hero left.
        tryBtn_->onClick.Set(this, [this, type = hero.heroReward] { TryGame(type); });
    }
    if (GameManager::ins->Hero(hero.heroReward).isUnlock) {
        description->SetText(Replaced(hero.packDescription, "Unlock", "Unlocked"));
        ownedMark_->Show();
        // TRY stays available for an owned hero. No price was set, so Update will not restyle the
        // hidden button.
        return buyBtn->Hide();
    }
    Sell(hero, [hero] { return OnBuyHero(hero); });
}

void ShopItemUI::SetUpHeroShardItem(const HeroPack& shards) {
    Begin(shards, &ShopItemUI::SetUpHeroShardItem);
    art_->ShowShards(shards);
    // Shards are on sale whether or not their hero is owned.
    Sell(shards, [shards] { return OnBuyShardHero(shards); });
}

/// Goods with nothing to picture them are not on sale.
bool ShopItemUI::ShowGoods(const Goods& goods, std::span<const HeroType> heroes) {
    const bool hasPicture = !goods.icon.empty() || !heroes.empty();
    hasPicture ? art_->ShowGoods(goods, heroes) : Hide();
    return hasPicture;
}

void ShopItemUI::ShowButton(std::string_view text, ButtonStyle style, std::string_view icon) {
    buyBtn->SetStyle(style);
    buyBtn->icon->SetPicture(icon);
    buyBtn->label->SetText(text);
    // Beside an icon the text keeps 42 free on the left and 12 on the right; without one it gets
    // the full width.
    buyBtn->label->SetPlace(
        Place::Inset(icon.empty() ? 0 : kLabelMarginAfterIcon, 0, icon.empty() ? 0 : kLabelMargin, 0));
}

void ShopItemUI::Sell(const StoreEntry& entry, std::function<bool()> buy) {
    // Setting price_ is what makes Update follow the player's means. It has to come before
    // ShowAffordable, which reads it.
    price_ = Price{entry.cost, entry.prizeType};
    ShowButton(NumberText(price_->cost), ButtonStyle::Green, IconOf(*price_));
    ShowAffordable();
    // A card never pays: its button opens the detail cell, just as a tap on the card does.
    if (!isInShop_) return buyBtn->onClick.Add(this, showDetail_);

    buyBtn->onClick.Add(this, [this, buy = std::move(buy)] {
        // A refused payment does not raise onDone, so its listeners hear only of completed
        // purchases.
        if (buy()) onDone();
    });
}

void ShopItemUI::GiveAway(Action grant) {
    ShowButton("GET", ButtonStyle::Blue);
    // Works from the card as well as from the detail cell, and raises no onDone. The burst stands
    // in for a reward popup.
    buyBtn->onClick.Add(this, [this, grant = std::move(grant)] {
        grant();
        art_->Celebrate();
    });
}

void ShopItemUI::OfferFreeChest() {
    isFreeChest_ = true;
    // The handler stays the same whatever the button shows, since OnFreeReward ignores a tap while
    // no chest is ready.
    buyBtn->onClick.Add(this, OnFreeReward);
    // Gives the button its first look now instead of waiting for the next Update.
    CheckTime();
}

void ShopItemUI::Update() {
    if (isFreeChest_) CheckTime();
    // The style is set only when the answer changes, for example when a grant of gems brings a
    // price within reach.
    if (price_ && CanAfford(*price_) != isAffordable_) ShowAffordable();
}

void ShopItemUI::ShowAffordable() {
    // A price out of reach is grey, on the card as in its popup, which still says why when it is tapped.
    isAffordable_ = CanAfford(*price_);
    buyBtn->SetStyle(isAffordable_ ? ButtonStyle::Green : ButtonStyle::Grey);
}

void ShopItemUI::CheckTime() {
    DataConfig& config = *DataConfig::Ins;
    // An empty answer means that no turn is left, and 0 that the wait is over. An empty optional
    // does not equal 0, so the check below skips it.
    const std::optional<int> wait = config.SecondsToReward();
    // The chest's own timer stood still in every pause.
    if (wait == 0 && !config.isCanGetReward) config.CheckIsCanReward();

    // Read afresh, because the check above may just have made the chest ready.
    if (config.isCanGetReward) {
        ShowButton("FREE", ButtonStyle::Gold, FreeChestNeedsVideo() ? "ui/icons#video" : "");
    } else if (wait) {
        ShowButton(GameHelper::ConvertSecondToMin(*wait), ButtonStyle::Grey, "ui/icons#clock");
    } else {
        ShowButton("No Turn", ButtonStyle::Grey);
    }
}

void ShopItemUI::TryGame(HeroType hero) {
    // Listeners are told first, so they have finished with the detail cell before the trial
    // begins.
    onDone();
    CampaignController::ins->PlayTrial(hero);
}

void RegisterShopItem(Vec2 size) {
    // The template makes cards only. The size is captured by value because cells are built after
    // this function has returned.
    Templates::Add(UiItemType::ShopItem, [size](Object& cell) {
        cell.Add<ShopItemUI>(Place::Center({0, 0}, size), /*isInShop=*/false);
    });
}

}  // namespace ember

#include "menu/store/store_controller.h"

#include "core/pools/poolers.h"
#include "core/pools/ui_item_type.h"
#include "core/tables/data_config.h"
#include "menu/common/shares.h"
#include "menu/shell/ui_controller.h"
#include "menu/store/free_reward_popup.h"
#include "menu/store/shop_item_ui.h"

namespace ember {

void StoreController::OnCreate() {
    ins = this;
    for (const Ref<ButtonVfx>& tab : {packBtn, currenciesBtn, herosBtn, shardBtn}) {
        tab->onClick.Add(this, [this, tab] { ShowTab(*tab); });
    }
    questTionItem->onDone.Add(this, [this] {
        detailPopup->Close();
        FillList();  // A hero just bought is no longer for sale.
    });
    ShowFreeChestBadge(DataConfig::Ins->isCanGetReward);
}

void StoreController::ShowTab(ButtonVfx& chosen) {
    tab_ = &chosen;
    for (const Ref<ButtonVfx>& tab : {packBtn, currenciesBtn, herosBtn, shardBtn}) tab->SetSelected(&*tab == tab_);
    FillList();
    MoveScroller(0);
}

template <class Entry>
void StoreController::AddCells(const std::vector<Entry>& entries, void (ShopItemUI::*setUp)(const Entry&)) {
    for (const Entry& entry : entries) {
        (UIItemPooller::ins->GetObject<ShopItemUI>(UiItemType::ShopItem, scroller->content.object).*setUp)(entry);
    }
}

void StoreController::FillList() {
    const StoreTables& tables = ShippedStoreTables();
    scroller->content.HideChildren();
    if (tab_ == &*packBtn) AddCells(tables.packData, &ShopItemUI::SetUpPackItem);
    if (tab_ == &*currenciesBtn) AddCells(tables.currenciesData, &ShopItemUI::SetUpCurrenciesItem);
    if (tab_ == &*herosBtn) AddCells(tables.heroData, &ShopItemUI::SetUpHeroItem);
    if (tab_ == &*shardBtn) AddCells(tables.shardData, &ShopItemUI::SetUpHeroShardItem);
    scroller->content.Arrange();
}

ShopItemUI& StoreController::ShowQuestionItem() {
    detailPopup->Show();
    questTionItem->Show();
    return *questTionItem;
}

void StoreController::ShowFreeChestBadge(bool isReady) {
    for (const Ref<Badge>& badge : freeChestBadges) badge->SetActive(isReady);
}

void StoreController::ShowFreeChestReward(int gems) {
    Rewards paid;
    paid.AddGems(gems);
    FreeRewardPopup::ins->SetUP(paid.Tiles());
}

void BuildStorePage(Object& page) {
    constexpr int kTabCount = 4;
    constexpr float kTabHeight = 64, kTabGap = 14, kGap = 16, kThumbRoom = 14;
    constexpr float kTallestCard = 660, kCardShape = 0.5f;

    auto& store = page.Add<StoreController>();
    Widget& area = AddWidget(page, "area", Place::Inset(0, theme::kHeaderHeight + kGap, 0, kGap / 2));
    Widget& tabs = AddWidget(area, "tabs", Place::TopBand(kTabHeight, 0, theme::kMargin));
    const auto tab = [](int index) { return share::Column(index, kTabCount, kTabGap); };
    store.packBtn = AddTab(tabs, "packBtn", tab(0), "PACKS", "ui/icons#chest");
    store.currenciesBtn = AddTab(tabs, "currenciesBtn", tab(1), "TREASURY", "ui/icons#gems");
    store.herosBtn = AddTab(tabs, "herosBtn", tab(2), "HEROES", "ui/icons#helm");
    store.shardBtn = AddTab(tabs, "shardBtn", tab(3), "SHARDS", "ui/icons#shard");

    store.scroller = AddScrollView(area, "scroller", Place::Inset(0, kTabHeight + kGap - kThumbRoom, 0, 0),
                                   Flow::Row(14).Padded(theme::kMargin));
    const float cardHeight = std::min(store.scroller->Size().y - 2 * kThumbRoom, kTallestCard);
    RegisterShopItem({std::round(cardHeight * kCardShape), cardHeight});

    store.detailPopup = AddPopup(page, "detailPopup", {880, 460}, "");
    store.questTionItem = AddWidget<ShopItemUI>(store.detailPopup->content, "questTionItem", Place::Fill(), true);
    store.freeChestBadges = {AddBadge(page.GetInParents<UIController>().storeBtn, "noti"),
                             AddBadge(store.packBtn, "noti")};
}

}  // namespace ember

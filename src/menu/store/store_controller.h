#pragma once

#include "core/save/save_views.h"
#include "core/screen/widgets.h"
#include "menu/shell/page_interfaces.h"

namespace ember {

class ShopItemUI;

/// The store page: four tabs, each a row of cards, and the detail popup in which an entry is paid. It also shows the
/// free gem chest's badges and reward.
class StoreController final : public Component, public IStorePage, public FreeChestView {
public:
    static inline Ref<StoreController> ins;

    Ref<ButtonVfx> packBtn, currenciesBtn, herosBtn, shardBtn;
    Ref<ScrollView> scroller;
    Ref<Popup> detailPopup;
    Ref<ShopItemUI> questTionItem;
    std::vector<Ref<Badge>> freeChestBadges;

    void ShowPackShop() override { ShowTab(*packBtn); }
    void ShowCurrenciesShop() override { ShowTab(*currenciesBtn); }
    void ShowHerosShop() override { ShowTab(*herosBtn); }
    void MoveScroller(float position) override { scroller->SetNormalizedPosition(position); }

    /// Opens the detail popup and answers its cell, for the caller to set up.
    ShopItemUI& ShowQuestionItem();

    void ShowFreeChestBadge(bool isReady) override;
    void ShowFreeChestReward(int gems) override;

    void OnCreate() override;
    void OnEnable() override { ShowPackShop(); }
    void OnDisable() override { detailPopup->Hide(); }

private:
    void ShowTab(ButtonVfx& tab);
    void FillList();
    template <class Entry>
    void AddCells(const std::vector<Entry>& entries, void (ShopItemUI::*setUp)(const Entry&));

    const ButtonVfx* tab_ = nullptr;
};

void BuildStorePage(Object& page);

}  // namespace ember

#pragma once

#include <optional>
#include <span>

#include "core/pools/ui_item_type.h"
#include "core/screen/buttons.h"
#include "menu/common/price.h"
#include "menu/store/store_tables.h"

namespace ember {

class GoodsArt;

/// One entry of the store: a tall card in the list, or the wide cell of the detail popup. Only the latter takes a
/// price; a card's button opens it.
class ShopItemUI final : public Widget {
public:
    Ref<Text> title, description;
    Ref<ButtonVfx> buyBtn;
    /// The detail cell has been paid, or has started a trial.
    Signal<> onDone;

    ShopItemUI(const Place& place, bool isInShop);

    void SetUpPackItem(const PackInfor& pack);
    void SetUpCurrenciesItem(const Currencies& entry);
    void SetUpHeroItem(const HeroPack& hero);
    void SetUpHeroShardItem(const HeroPack& shards);

    void Update() override;

private:
    void BuildCard();
    void BuildDetail();

    /// What every set-up begins with. `setUp` is the caller, for the detail cell to repeat.
    template <class Entry>
    void Begin(const Entry& entry, void (ShopItemUI::*setUp)(const Entry&));
    bool ShowGoods(const Goods& goods, std::span<const HeroType> heroes = {});
    void ShowButton(std::string_view text, ButtonStyle style, std::string_view icon = {});

    void Sell(const StoreEntry& entry, std::function<bool()> buy);
    void GiveAway(Action grant);
    void OfferFreeChest();
    void CheckTime();
    /// Greys the price while the player cannot pay it.
    void ShowAffordable();
    void TryGame(HeroType hero);

    const bool isInShop_;
    Ref<GoodsArt> art_;
    Ref<ButtonVfx> tryBtn_;  ///< Only in the detail cell.
    Ref<Image> ownedMark_;
    Action showDetail_;
    bool isFreeChest_ = false;
    std::optional<Price> price_;  ///< What the button asks, when it asks anything.
    bool isAffordable_ = false;
};

/// Adds the template of `UiItemType::ShopItem`, sized for this screen.
void RegisterShopItem(Vec2 size);

}  // namespace ember

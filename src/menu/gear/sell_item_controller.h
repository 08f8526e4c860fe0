#pragma once

#include <cstdint>

#include "menu/gear/workbench.h"

namespace ember {

class CellList;
class Flourish;

/// The sell panel: collects pieces that nobody wears and turns them into coins.
class SellItemController final : public Workbench {
public:
    Ref<CellList> content;
    Ref<ButtonVfx> sellbtn;  ///< Its label is the total price.
    Ref<Flourish> sellFx;

    void Clear() override;
    Pieces Offered() const override;
    void Toggle(const PlayerItemInfor& piece) override;
    bool Holds(int p_index) const override;

    void Sell();

private:
    void AddSellItem(const PlayerItemInfor& piece);
    void RemoveSellItem(PlayerItemInfor piece);
    std::int64_t CoinGet() const;
    void ShowTotal();

    Pieces items_;
};

SellItemController& AddSellPanel(Host parent);

}  // namespace ember

#pragma once

#include <array>

#include "core/pools/ui_item_type.h"
#include "core/tables/item_tables.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "modes/rewards/rewards.h"

namespace ember {

class Effect;

/// One reward tile: a frame, an icon, an amount and, for gear, its star marks. A finger on it shows what it is. It can
/// be built in place or taken from the pool.
class DropItemUI : public Widget {
public:
    explicit DropItemUI(const Place& place);

    /// Pops the frame in, then reveals the icon and the amount, then calls `whenShown`. Hiding it cuts that short.
    void SetUP(const DropItem& item, Action whenShown = {});
    /// Shows the item at once. An amount of 0 is left out.
    void ShowNow(const DropItem& item);

    void OnDisable() override;

private:
    void Fill(const DropItem& item);
    void ShowDrop(Action whenShown);
    Tween Pop(Widget& part, float fromScale);
    void ShowName();

    Ref<Image> frameIcon_;
    Ref<Image> itemIcon_;
    Ref<Text> valueTxt_;
    std::array<Ref<Image>, InvenItemData::kStarsPerFrame> stars_;
    Ref<Widget> sparkle_;
    Ref<Image> nameTag_;
    Ref<Text> nameTxt_;
    TimerOwner reveal_;
};

/// Adds the template of `UiItemType::DropItem`.
void RegisterRewardTile();

}  // namespace ember

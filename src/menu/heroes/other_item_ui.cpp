/*
 * Dresses the cell of one item from the item table, and looks up whether the item is some hero's
 * shard to show that hero. SetUp may run again for another item, since it sets or clears each
 * part.
 */
#include "menu/heroes/other_item_ui.h"

#include "core/screen/widgets.h"
#include "core/tables/data_config.h"
#include "menu/heroes/progress_rules.h"
#include "menu/shell/hero_looks.h"

namespace ember {

OtherItemUI::OtherItemUI(const Place& place, bool namesOwner) : Tile(place) {
    owner_ = AddWidget<Avatar>(object, "owner", Place::TopLeft({-3, 3}, {42, 42}), theme::kLilac);
    owner_->Hide();
    if (!namesOwner) return;
    constexpr float kNameHeight = 24, kNameGap = 2, kNameOverhang = 8;
    ownerName_ = AddText(object, "ownerName",
                         Place::Bottom({0, -kNameHeight - kNameGap}, {Size().x + 2 * kNameOverhang, kNameHeight}), "",
                         theme::kOutlined.Size(19));
}

void OtherItemUI::SetUp(OtherItemType item) {
    type_ = item;
    const OtherItemInfor& entry = DataConfig::Ins->otherItemData.Of(item);
    SetPicture(entry.frameIcon);
    icon->SetPicture(entry.icon);

    const auto hero = DataConfig::Ins->evolveData.HeroOfShard(item);
    owner_->SetActive(hero.has_value());
    if (hero) owner_->ShowHero(*hero);
    // The text exists just for cells built with `namesOwner`. An item that is no shard clears the
    // name left by an earlier one.
    if (ownerName_) ownerName_->SetText(hero ? NameOf(*hero) : "");
}

}  // namespace ember

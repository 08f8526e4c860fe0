#include "menu/heroes/other_item_ui.h"

#include "core/tables/data_config.h"
#include "menu/heroes/progress_rules.h"
#include "menu/shell/hero_looks.h"

namespace ember {

OtherItemUI::OtherItemUI(const Place& place) : Tile(place) {
    owner_ = AddWidget<Avatar>(object, "owner", Place::TopLeft({-3, 3}, {42, 42}), theme::kLilac);
    owner_->Hide();
}

void OtherItemUI::SetUp(OtherItemType item) {
    type_ = item;
    const OtherItemInfor& entry = DataConfig::Ins->otherItemData.Of(item);
    SetPicture(entry.frameIcon);
    icon->SetPicture(entry.icon);

    const auto hero = HeroOfShard(item, DataConfig::Ins->evolveData);
    owner_->SetActive(hero.has_value());
    if (hero) owner_->ShowHero(*hero);
}

}  // namespace ember

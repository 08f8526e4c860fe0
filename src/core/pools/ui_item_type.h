#pragma once

#include "engine/base/enum.h"

namespace ember {

/// The cells of menu lists and reward panels: the keys of `UIItemPooller`.
EMBER_ENUM(UiItemType, QuestItem, InvenItem, HeroItem, ShopItem, DropItem, OtherItem, CommonShardItem)

}  // namespace ember

#pragma once

#include "core/tables/tables.h"
#include "engine/scene/component.h"

namespace ember {

/// The scene's way to the shared tables and the toast. It also times the store's free gem chest.
class DataConfig : public Component {
public:
    static inline Ref<DataConfig> Ins;

    static constexpr int kFreeChestGems = 5;

    explicit DataConfig(const Tables& source = ShippedTables()) : tables(source) {}

    /// Follows `GameManager::OnStart`.
    void OnStart();

    /// Pays the free chest, if one is ready, and starts the wait for the next.
    void OnGetReward();
    /// Offers the free chest now or when its wait is over, by what the save says.
    void CheckIsCanReward();
    /// 0 when a chest is ready; nothing when today's are all taken.
    std::optional<int> SecondsToReward() const;

    static void Toatse(const std::string& text);

    const Tables& tables;
    const PlayerEvolveData& evolveData = tables.evolveData;
    const InvenItemData& itemData = tables.itemData;
    const PathData& pathData = tables.pathData;
    const SpellData& spellData = tables.spellData;
    const OtherItemData& otherItemData = tables.otherItemData;
    const ThongThaoData& expertData = tables.expertData;
    const int expCardValue = tables.expCardValue;

    bool isCanGetReward = false;

private:
    void SetCanGetReward(bool canGet);

    Tween countDown_;
};

}  // namespace ember

#include "playtest/errands.h"

#include "core/save/game_manager.h"
#include "core/tables/tables.h"
#include "engine/base/fatal.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_query.h"
#include "menu/common/price.h"
#include "menu/gear/gear_rules.h"
#include "menu/gear/inventory_item_ui.h"
#include "menu/heroes/other_item_ui.h"
#include "menu/heroes/progress_rules.h"
#include "menu/store/store_tables.h"
#include "modes/campaign/star_chests.h"
#include "playtest/playtest.h"

namespace ember {
namespace {

constexpr float kPatience = 10, kGlance = 0.25f;
constexpr int kShardsWorthOpening = 20;
constexpr SpellType kFavouriteSpell = SpellType::Heal;

const GameManager& Save() { return *GameManager::ins; }
const PlayerHeroInfor& Hero() { return *Save().HeroIn(HeroEquipState::MainHero); }
const InvenItem& EntryOf(const PlayerItemInfor& piece) { return ShippedTables().itemData.Of(piece); }
const PlayerItemInfor* Worn(InvenItemType kind) { return Save().OwnedItem(Hero().Slot(kind)); }
int WornStar(InvenItemType kind) { return Worn(kind) ? EntryOf(*Worn(kind)).starKind : -1; }

/// Looks again every so often, since screens fade and deal their cells.
template <class T>
void TapFirst(Playtest& game, std::string_view what, const std::function<bool(const T&)>& isWanted) {
    for (float waited = 0; waited < kPatience; waited += kGlance) {
        game.Wait(kGlance);
        for (const Widget* widget : VisibleWidgets()) {
            const auto* candidate = dynamic_cast<const T*>(widget);
            if (candidate && isWanted(*candidate) && TouchReaches(*widget)) return game.TapAt(ScreenCenter(*widget));
        }
    }
    Fatal("cannot reach {}", what);
}

/// Each errand reads the save to see whether there is anything to do, and only then opens its page.
class Errands {
public:
    explicit Errands(Playtest& game) : game_(game) {}

    void Run() {
        ClaimChests();
        ClaimQuests();
        OpenRandomShards();
        for (const InvenItemType kind : EnumValues<InvenItemType>()) {
            do WearBest(kind);
            while (Forge(kind));
        }
        SellOutgrown();
        do UseCards();
        while (Evolve());
        RaiseMastery();
        BuySpell();
        if (!IsReadyToEvolve()) UpgradeWorn();  // Or else the coins are saved for shards.
    }

private:
    void Tap(std::string_view name) { TapWhenReady(game_, {name}); }

    /// Opens a page and one of its tabs, does something there and goes home.
    void Visit(std::initializer_list<std::string_view> way, const Action& act) {
        for (const std::string_view button : way) Tap(button);
        act();
        game_.ClosePopups();
        Tap("backBtn");
    }

    void TapPiece(const PlayerItemInfor& piece) {
        TapFirst<InventoryItemUI>(game_, piece.Id, [&](const InventoryItemUI& cell) {
            return cell.pInfor.p_index == piece.p_index && cell.object.FindInParents<ScrollView>();
        });
    }

    void TapOtherItem(OtherItemType type) {
        TapFirst<OtherItemUI>(game_, NameOf(type), [&](const OtherItemUI& cell) { return cell.Type() == type; });
    }

    static std::string_view TabOf(InvenItemType kind) {
        return std::array{"weaponBtn", "armorBtn", "ringBtn"}[static_cast<size_t>(kind)];
    }

    void ClaimChests() {
        for (int stage = 0; stage < kStageCount; ++stage) {
            while (NextChest(Save(), HardMode::Normal, stage).value_or(StarChest{.isTaken = true}).CanClaim()) {
                OpenMapAt(game_, stage);
                Visit({"rewardbtn", "claimBtn"}, [] {});
            }
        }
    }

    void ClaimQuests() {
        const auto ready = std::ranges::count(Save().playerQuest, QuestState::CanClaim, &Quest::state);
        if (ready == 0) return;
        Visit({"questbtn"}, [&] {
            for (int i = 0; i < ready; ++i) {
                TapFirst<ButtonVfx>(game_, "a quest", [](const ButtonVfx& button) {
                    return button.object.name == "claimBtn" && button.label->GetText() == "CLAIM";
                });
            }
        });
    }

    void OpenRandomShards() {
        while (Save().GetCountOtherItem(OtherItemType::RandomShard) >= kShardsWorthOpening) {
            Visit({"overViewBtn", "otherBtn"}, [&] {
                TapOtherItem(OtherItemType::RandomShard);
                Tap("useBtn");
                TapWhenReady(game_, {"claimBtn", "claim2Btn"});
            });
        }
    }

    void WearBest(InvenItemType kind) {
        const Pieces bag = BagList(Save().playerItemInfors, kind);
        if (bag.empty() || EntryOf(bag.front()).starKind <= WornStar(kind)) return;
        Visit({"overViewBtn", TabOf(kind)}, [&] {
            TapPiece(bag.front());
            Tap("equipBtn");
        });
    }

    /// Melts the worn piece and two like it into a better one.
    bool Forge(InvenItemType kind) {
        if (!Worn(kind)) return false;
        Pieces picks{*Worn(kind)};
        for (const PlayerItemInfor& piece : BagList(Save().playerItemInfors, kind)) {
            if (piece.index == picks.front().index && std::ssize(picks) < kForgePicks) picks.push_back(piece);
        }
        const auto result = ForgeResult(picks, ShippedTables().itemData);
        if (std::ssize(picks) < kForgePicks || !result || !CanAfford({EntryOf(*result).upgradeStarCost})) return false;

        Visit({"gearBtn", TabOf(kind)}, [&] {
            for (const PlayerItemInfor& piece : picks) TapPiece(piece);
            Tap("forgeBtn");
        });
        return true;
    }

    void SellOutgrown() {
        Pieces spare = SellList(Save().playerItemInfors);
        std::erase_if(spare, [](const PlayerItemInfor& piece) {
            return EntryOf(piece).starKind >= WornStar(piece.type) && EntryOf(piece).starKind < kGearStars - 1;
        });
        if (spare.empty()) return;
        Visit({"gearBtn", "sellBtn"}, [&] {
            for (const PlayerItemInfor& piece : spare) TapPiece(piece);
            Tap("sellbtn");
        });
    }

    /// The worn piece whose next level is cheapest, if the player can pay for it.
    static const PlayerItemInfor* NextUpgrade() {
        const auto cost = [](const PlayerItemInfor* piece) { return EntryOf(*piece).UpgradeCost(piece->levelUpCount); };
        const PlayerItemInfor* cheapest = nullptr;
        for (const InvenItemType kind : EnumValues<InvenItemType>()) {
            const PlayerItemInfor* piece = Worn(kind);
            if (!piece || piece->levelUpCount >= EntryOf(*piece).maxLevelUpgrade) continue;
            if (!cheapest || cost(piece) < cost(cheapest)) cheapest = piece;
        }
        return cheapest && CanAfford({cost(cheapest)}) ? cheapest : nullptr;
    }

    void UpgradeWorn() {
        if (!NextUpgrade()) return;
        Visit({"gearBtn", "gearUpLevelBtn"}, [&] {
            int onBench = kEmptySlot;
            while (const PlayerItemInfor* piece = NextUpgrade()) {
                if (std::exchange(onBench, piece->p_index) != piece->p_index) TapPiece(*piece);
                Tap("upgradeBtn");
            }
        });
    }

    static bool IsReadyToEvolve() {
        const auto needs = NextEvolve(Hero(), ShippedTables().evolveData);
        return needs && Hero().level >= needs->level;
    }

    void UseCards() {
        const auto canUse = [] {
            return Save().GetCountOtherItem(OtherItemType::Exp) > 0 && !IsReadyToEvolve() &&
                   CheckCanUpLevel(Hero(), ShippedTables().evolveData);
        };
        if (!canUse()) return;
        Visit({"overViewBtn", "otherBtn"}, [&] {
            TapOtherItem(OtherItemType::Exp);
            while (canUse()) Tap("useBtn");
        });
    }

    /// Buys the shards that are missing.
    bool Evolve() {
        if (!IsReadyToEvolve()) return false;
        const PlayerEvolveData& table = ShippedTables().evolveData;
        const std::vector<HeroPack>& packs = ShippedStoreTables().shardData;
        const auto pack = std::ranges::find(packs, Hero().type, &HeroPack::heroReward);
        while (Save().GetCountOtherItem(table.Of(Hero().type).shardType) < NextEvolve(Hero(), table)->shards) {
            if (!CanAfford({pack->cost, pack->prizeType})) return false;
            Visit({"storeBtn", "shardBtn"}, [&] {
                game_.Tap("cardBtn", 1 + static_cast<int>(pack - packs.begin()));
                Tap("buyBtn");
            });
        }
        Visit({"overViewBtn", "evolveBtn"}, [] {});
        return true;
    }

    void RaiseMastery() {
        if (!WithNextMastery(Hero(), ShippedTables().expertData)) return;
        Visit({"overViewBtn", "thongThaoBtn", "expertBtn", "btnOk"}, [] {});
    }

    void BuySpell() {
        const SpellInfor& spell = ShippedTables().spellData.Of(kFavouriteSpell);
        const auto state = [&] { return Save().playerSpell[spell.index].state; };
        if (state() != SpellEquipState::Lock || !CanAfford({spell.unlockCost, spell.prizeType})) return;
        Visit({"spellBtn"}, [&] {
            TapFirst<Text>(game_, spell.spellName, [&](const Text& name) { return name.GetText() == spell.spellName; });
            Tap("buyBtn");
            if (state() != SpellEquipState::Equip) Tap("useBtn");
        });
    }

    Playtest& game_;
};

}  // namespace

void TapWhenReady(Playtest& game, std::initializer_list<std::string_view> names) {
    TapFirst<Widget>(game, *names.begin(),
                     [&](const Widget& widget) { return std::ranges::count(names, widget.object.name) > 0; });
}

void OpenMapAt(Playtest& game, int stage) {
    TapWhenReady(game, {"campaignBtn"});
    const int shown = std::min(Save().maxCampaignLevelPass / kLevelsPerStage, kStageCount - 1);
    for (int back = shown - stage; back > 0; --back) TapWhenReady(game, {"prevBtn"});
    game.Wait(1);
}

void RunErrands(Playtest& game) { Errands(game).Run(); }

}  // namespace ember

/*
 * Spends what the fights earned, by walking through the menu pages as a player would. RunErrands
 * builds an Errands and calls Run, which works through the errands in a fixed order; they take
 * their decisions from the save and act through taps. Nearly every page is entered and left
 * through Visit, so each errand starts and ends on the home page. The tap helpers look repeatedly
 * for a widget that can be touched and stop the program if none turns up. Money set aside for the
 * main hero is held in reserve_, which limits what is spent on other heroes.
 */
#include "playtest/errands.h"

#include "core/pools/templates.h"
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
#include "menu/store/shop_item_ui.h"
#include "menu/store/store_rules.h"
#include "menu/store/store_tables.h"
#include "modes/campaign/star_chests.h"
#include "playtest/playtest.h"

namespace ember {
namespace {

constexpr float kPatience = 10, kGlance = 0.25f;
constexpr int kShardsWorthOpening = 20;
constexpr int kListDrags = 12;
constexpr Vec2 kDownTheHeroes{0, 160}, kAlongTheStore{-300, 0};
constexpr SpellType kFavouriteSpell = SpellType::Heal;

const GameManager& Save() { return *GameManager::ins; }
const PlayerHeroInfor& Hero() { return *Save().HeroIn(HeroEquipState::MainHero); }
const InvenItem& EntryOf(const PlayerItemInfor& piece) { return ShippedTables().itemData.Of(piece); }
const PlayerItemInfor* Worn(InvenItemType kind) { return Save().OwnedItem(Hero().Slot(kind)); }
// An empty slot counts as -1, below star 0, so any piece beats it.
int WornStar(InvenItemType kind) { return Worn(kind) ? EntryOf(*Worn(kind)).starKind : -1; }
const PlayerHeroInfor* Partner() { return Save().HeroIn(HeroEquipState::SupportHero); }

/// The lowest star of that kind that a fielded hero wears: anything better may yet be worn.
int LowestWornStar(InvenItemType kind) {
    const PlayerItemInfor* partners = Partner() ? Save().OwnedItem(Partner()->Slot(kind)) : nullptr;
    // With a main hero wearing star 3 and a partner wearing nothing of the kind, the result is -1:
    // every piece may still be of use to the partner.
    return Partner() ? std::min(WornStar(kind), partners ? EntryOf(*partners).starKind : -1) : WornStar(kind);
}

/// Looks again every so often, since screens fade and deal their cells.
template <class T>
void TapFirst(Playtest& game, std::string_view what, const std::function<bool(const T&)>& isWanted) {
    // Waits before each look, so there are 10 / 0.25 = 40 looks before giving up.
    for (float waited = 0; waited < kPatience; waited += kGlance) {
        game.Wait(kGlance);
        for (const Widget* widget : VisibleWidgets()) {
            const auto* candidate = dynamic_cast<const T*>(widget);
            // A visible widget may still be out of touch's reach, so both the wish and the reach
            // must hold before its centre is tapped.
            if (candidate && isWanted(*candidate) && TouchReaches(*widget)) return game.TapAt(ScreenCenter(*widget));
        }
    }
    Fatal("cannot reach {}", what);
}

/// Drags the list on until a wanted widget comes within reach, and taps it.
template <class T>
void TapInList(Playtest& game, std::string_view list, Vec2 drag, std::string_view what,
               const std::function<bool(const T&)>& isWanted) {
    // Looks before the first drag, which makes 13 looks in all. The drags all go one way, so a
    // widget that already lies behind the list's position is not found.
    for (int drags = 0; drags <= kListDrags; ++drags) {
        game.Wait(kGlance);
        for (const Widget* widget : VisibleWidgets()) {
            const auto* candidate = dynamic_cast<const T*>(widget);
            if (candidate && isWanted(*candidate) && TouchReaches(*widget)) return game.TapAt(ScreenCenter(*widget));
        }
        game.Drag(list, drag);
    }
    Fatal("cannot reach {}", what);
}

/// Each errand reads the save to see whether there is anything to do, and only then opens its page.
class Errands {
public:
    explicit Errands(Playtest& game) : game_(game) {}

    // Rewards are claimed first, so that the later errands can use them. Gear comes before
    // selling, because what is outgrown depends on what is worn by then. Up to the moment reserve_
    // is set, the main hero may spend everything.
    void Run() {
        ClaimChests();
        ClaimQuests();
        OpenRandomShards();
        Gear();
        SellOutgrown();
        Raise();
        BuySpell();
        if (!IsReadyToEvolve()) UpgradeWorn();  // Or else the coins are saved for shards.
        // Set only once the main hero has been served. From here on, buying a hero and raising the
        // partner must leave this much in the purse.
        reserve_ = ReserveForEvolve();
        BuyHero();
        if (!Partner()) return;

        // The partner gets what the main hero will not need. The overview shows the main hero, so the two trade
        // places while the partner is raised.
        SwapRoles();
        Gear();
        Raise();
        if (!IsReadyToEvolve()) UpgradeWorn();
        SwapRoles();
        reserve_ = {};
    }

private:
    /// Coins and gems set aside for the main hero.
    struct Wallet {
        float coins = 0, gems = 0;

        // Adds the reserve in the price's own currency to the price. With 300 coins set aside, a
        // price of 200 coins passes only if the player can afford 500.
        bool Allows(Price price) const {
            return CanAfford({price.cost + (price.currency == PrizeType::Coin ? coins : gems), price.currency});
        }
    };

    void Tap(std::string_view name) { TapWhenReady(game_, {name}); }

    void Gear() {
        for (const InvenItemType kind : EnumValues<InvenItemType>()) {
            // A forged piece has to be put on before the next round, since Forge starts from the
            // worn one. The loop ends when three alike or the money are lacking, or when the piece
            // has no better form.
            do WearBest(kind);
            while (Forge(kind));
        }
    }

    void Raise() {
        // UseCards stops at the level the next evolve asks for, and Evolve then opens the way for
        // more cards. The two alternate until an evolve is not due or cannot be paid for.
        do UseCards();
        while (Evolve());
        RaiseMastery();
    }

    bool CanSpend(Price price) const { return reserve_.Allows(price); }

    /// What the main hero's next evolve will cost in shards that it lacks.
    static Wallet ReserveForEvolve() {
        const PlayerEvolveData& table = ShippedTables().evolveData;
        const auto needs = NextEvolve(Hero(), table);
        // A hero with no further evolve needs nothing set aside.
        if (!needs) return {};
        const std::vector<HeroPack>& packs = ShippedStoreTables().shardData;
        // Relies on shardData holding a pack for every hero that can still evolve.
        const HeroPack& pack = *std::ranges::find(packs, Hero().type, &HeroPack::heroReward);
        // Spare shards beyond the need count as none missing, not as a negative number.
        const int missing = std::max(needs->shards - Save().GetCountOtherItem(table.Of(Hero().type).shardType), 0);
        // Rounds up to whole packs. If a pack held 10 shards, 25 missing ones would take (25 + 9)
        // / 10 = 3 packs.
        const float cost = static_cast<float>((missing + kShardsInAPack - 1) / kShardsInAPack) * pack.cost;
        return pack.prizeType == PrizeType::Coin ? Wallet{.coins = cost} : Wallet{.gems = cost};
    }

    void SwapRoles() {
        Visit({"overViewBtn", "changeBtn"}, [] {});
    }

    /// Taps a button on a hero's card in the hero list.
    void TapOnCard(HeroType hero, std::string_view button) {
        TapInList<Widget>(game_, "heroList", kDownTheHeroes, NameOf(hero), [&](const Widget& widget) {
            const Object& object = widget.object;
            // The button's name is shared by the cards, so its parent, named after the hero, tells
            // which card it is on.
            return object.name == button && object.Parent() && object.Parent()->name == NameOf(hero);
        });
    }

    /// The first hero of the list on sale whose price the purse allows, beyond the reserve.
    const HeroPrice* HeroToBuy() const {
        for (const HeroPrice& hero : ShippedTables().heroPrices) {
            // Takes the first match in table order, not the cheapest. Heroes without a template
            // are passed over.
            if (Templates::Has(hero.type) && !Save().Hero(hero.type).isUnlock && CanSpend({hero.cost, hero.prizeType}))
                return &hero;
        }
        return nullptr;
    }

    /// Buys a hero when the purse allows, and fields the first one bought beside the main hero.
    void BuyHero() {
        const HeroPrice* hero = HeroToBuy();
        if (!hero) return;
        Visit({"overViewBtn", "supportHeroBtn"}, [&] {
            TapOnCard(hero->type, "buyBtn");
            // Run looks for a partner after this errand, so a hero fielded here is raised in the
            // same round.
            if (!Partner()) TapOnCard(hero->type, "selectedBtn");
        });
    }

    /// Opens a page and one of its tabs, does something there and goes home.
    void Visit(std::initializer_list<std::string_view> way, const Action& act) {
        // Must start on the home page, where the first button of the way is found.
        for (const std::string_view button : way) Tap(button);
        act();
        // Popups go first, as one left open by the act could keep the touch from backBtn.
        game_.ClosePopups();
        Tap("backBtn");
    }

    void TapPiece(const PlayerItemInfor& piece) {
        TapFirst<InventoryItemUI>(game_, piece.Id, [&](const InventoryItemUI& cell) {
            // Compares p_index rather than Id, because the player may own several pieces with the
            // same Id. Only cells inside a scroll view count.
            return cell.pInfor.p_index == piece.p_index && cell.object.FindInParents<ScrollView>();
        });
    }

    void TapOtherItem(OtherItemType type) {
        TapFirst<OtherItemUI>(game_, NameOf(type), [&](const OtherItemUI& cell) { return cell.Type() == type; });
    }

    static std::string_view TabOf(InvenItemType kind) {
        // Indexed by the enum's value, so the order of the names must follow Weapon, Armor, Ring.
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
        // Counted once before the page opens; the loop then makes exactly that many claims.
        const auto ready = std::ranges::count(Save().playerQuest, QuestState::CanClaim, &Quest::state);
        if (ready == 0) return;
        Visit({"questbtn"}, [&] {
            for (int i = 0; i < ready; ++i) {
                TapFirst<ButtonVfx>(game_, "a quest", [](const ButtonVfx& button) {
                    // The name alone does not single out a finished quest, so the label must read
                    // CLAIM too.
                    return button.object.name == "claimBtn" && button.label->GetText() == "CLAIM";
                });
            }
        });
    }

    void OpenRandomShards() {
        // Opens none until 20 have gathered, then repeats the visit for as long as at least 20 are
        // left.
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
        // Relies on BagList putting the best piece first. An equal star is not worth a change, so
        // the loop in Gear does not swap like for like.
        if (bag.empty() || EntryOf(bag.front()).starKind <= WornStar(kind)) return;
        Visit({"overViewBtn", TabOf(kind)}, [&] {
            TapPiece(bag.front());
            Tap("equipBtn");
        });
    }

    /// Melts the worn piece and two like it into a better one.
    bool Forge(InvenItemType kind) {
        if (!Worn(kind)) return false;
        // The worn piece is always the first pick, and the others must share its index. BagList
        // has to leave worn pieces out, or this one would be picked twice.
        Pieces picks{*Worn(kind)};
        for (const PlayerItemInfor& piece : BagList(Save().playerItemInfors, kind)) {
            if (piece.index == picks.front().index && std::ssize(picks) < kForgePicks) picks.push_back(piece);
        }
        const auto result = ForgeResult(picks, ShippedTables().itemData);
        if (std::ssize(picks) < kForgePicks || !result || !CanSpend({EntryOf(*result).upgradeStarCost})) return false;

        Visit({"gearBtn", TabOf(kind)}, [&] {
            for (const PlayerItemInfor& piece : picks) TapPiece(piece);
            Tap("forgeBtn");
        });
        // Tells Gear that the bag has changed and the result may be worth wearing.
        return true;
    }

    void SellOutgrown() {
        Pieces spare = SellList(Save().playerItemInfors);
        std::erase_if(spare, [](const PlayerItemInfor& piece) {
            // Keeps pieces at least as good as the lowest worn star, except those of the top star.
            // If kGearStars were 6 and the lowest worn star 2, stars 2 to 4 would stay and 0, 1
            // and 5 would be sold.
            return EntryOf(piece).starKind >= LowestWornStar(piece.type) && EntryOf(piece).starKind < kGearStars - 1;
        });
        if (spare.empty()) return;
        Visit({"gearBtn", "sellBtn"}, [&] {
            for (const PlayerItemInfor& piece : spare) TapPiece(piece);
            Tap("sellbtn");
        });
    }

    /// The worn piece whose next level is cheapest, if the player can pay for it.
    const PlayerItemInfor* NextUpgrade() const {
        const auto cost = [](const PlayerItemInfor* piece) { return EntryOf(*piece).UpgradeCost(piece->levelUpCount); };
        const PlayerItemInfor* cheapest = nullptr;
        for (const InvenItemType kind : EnumValues<InvenItemType>()) {
            const PlayerItemInfor* piece = Worn(kind);
            if (!piece || piece->levelUpCount >= EntryOf(*piece).maxLevelUpgrade) continue;
            // On equal costs the earlier kind stays: with costs of 100, 80 and 80 the second piece
            // is chosen.
            if (!cheapest || cost(piece) < cost(cheapest)) cheapest = piece;
        }
        // Only the cheapest is tested against the purse and the reserve, and null means that
        // nothing can be upgraded now.
        return cheapest && CanSpend({cost(cheapest)}) ? cheapest : nullptr;
    }

    void UpgradeWorn() {
        if (!NextUpgrade()) return;
        Visit({"gearBtn", "gearUpLevelBtn"}, [&] {
            int onBench = kEmptySlot;
            while (const PlayerItemInfor* piece = NextUpgrade()) {
                // Taps a piece only when it differs from the one already on the bench. For
                // upgrades of pieces 4, 4 and 7 it selects 4 once and then 7; kEmptySlot makes
                // sure the first is selected.
                if (std::exchange(onBench, piece->p_index) != piece->p_index) TapPiece(*piece);
                Tap("upgradeBtn");
            }
        });
    }

    static bool IsReadyToEvolve() {
        const auto needs = NextEvolve(Hero(), ShippedTables().evolveData);
        // Looks at the level alone. Shards may still be lacking, and Evolve buys those.
        return needs && Hero().level >= needs->level;
    }

    void UseCards() {
        const auto canUse = [] {
            // Asked again before every card, since each one used can change the level and the
            // number left. Cards are held back while an evolve is due.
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
        // Buys one pack at a time and recounts. If the money runs out midway, the shards already
        // bought stay in the save and lower the need next time.
        while (Save().GetCountOtherItem(table.Of(Hero().type).shardType) < NextEvolve(Hero(), table)->shards) {
            if (!CanSpend({pack->cost, pack->prizeType})) return false;
            Visit({"storeBtn", "shardBtn"}, [&] {
                TapInList<ShopItemUI>(game_, "scroller", kAlongTheStore, pack->packName,
                                      [&](const ShopItemUI& card) { return card.title->GetText() == pack->packName; });
                Tap("buyBtn");
            });
        }
        Visit({"overViewBtn", "evolveBtn"}, [] {});
        return true;
    }

    void RaiseMastery() {
        // Without a next mastery within reach there is nothing to tap. One call raises it by a
        // single step.
        if (!WithNextMastery(Hero(), ShippedTables().expertData)) return;
        Visit({"overViewBtn", "thongThaoBtn", "expertBtn", "btnOk"}, [] {});
    }

    void BuySpell() {
        const SpellInfor& spell = ShippedTables().spellData.Of(kFavouriteSpell);
        // A function rather than a value, because the purchase below changes the state.
        const auto state = [&] { return Save().playerSpell[spell.index].state; };
        // Once the spell is no longer locked, this errand does nothing more.
        if (state() != SpellEquipState::Lock || !CanAfford({spell.unlockCost, spell.prizeType})) return;
        Visit({"spellBtn"}, [&] {
            TapFirst<Text>(game_, spell.spellName, [&](const Text& name) { return name.GetText() == spell.spellName; });
            Tap("buyBtn");
            // Covers both cases: a purchase that equips the spell by itself and one that does not.
            if (state() != SpellEquipState::Equip) Tap("useBtn");
        });
    }

    Playtest& game_;
    Wallet reserve_;
};

}  // namespace

void TapWhenReady(Playtest& game, std::initializer_list<std::string_view> names) {
    // Whichever matching widget comes first on screen is tapped, whatever the order of the names.
    // The list must not be empty, as its first name serves for the error message.
    TapFirst<Widget>(game, *names.begin(),
                     [&](const Widget& widget) { return std::ranges::count(names, widget.object.name) > 0; });
}

void OpenMapAt(Playtest& game, int stage) {
    TapWhenReady(game, {"campaignBtn"});
    // Takes the map to open at the stage after the last one completed, capped at the final stage.
    // With 10 levels a stage and 23 passed it shows stage 2, so reaching stage 0 takes two taps on
    // prevBtn. Later stages than the one shown are not reached.
    const int shown = std::min(Save().maxCampaignLevelPass / kLevelsPerStage, kStageCount - 1);
    for (int back = shown - stage; back > 0; --back) TapWhenReady(game, {"prevBtn"});
    // Gives the map a second to settle, since callers tap on it right away.
    game.Wait(1);
}

void RunErrands(Playtest& game) { Errands(game).Run(); }

}  // namespace ember

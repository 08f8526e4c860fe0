/*
 * Lays out the spells page, with a grid of cards on the left and the chosen spell's description on
 * the right, both tied to one SpellController. Texts and medallions are left unfilled here;
 * ShowDescription fills them from the tables and the save. The cards must be added in enum order,
 * because the controller finds them in `items` by the type's number.
 */
#include "menu/spells/spell_page.h"

#include "menu/common/flourish.h"
#include "menu/common/shares.h"
#include "menu/spells/spell_controller.h"

namespace ember {
namespace {

// Room for six spells. A seventh, at index 6, would get row 2, past the last row.
constexpr int kColumns = 3, kRows = 2;
constexpr float kGap = 12;
constexpr float kListShare = 0.6f;
constexpr Color kArcane = Color::Hex(0xb86bff);

void AddCard(Host list, SpellController& spells, SpellType type) {
    const int index = static_cast<int>(type);
    // Type 4 goes to row 1, column 1. Every card adds a row widget of its own, so cards side by
    // side do not share one.
    Widget& row = AddWidget(list, "row", share::Row(index / kColumns, kRows, kGap));
    auto& card =
        AddWidget<ButtonVfx>(row, "spellBtn", share::Column(index % kColumns, kColumns, kGap), ButtonStyle::Dark);
    // The type is copied because the parameter ends with this call, while the controller is held
    // by reference and must outlive the click handler.
    card.onClick.Add(&spells, [&spells, type] { spells.ShowDescription(type); });

    constexpr Vec2 kMedallionAt{0, 36};
    AddImage(card, "glow", Place::Center(kMedallionAt, {210, 210}), "ui/frames#glow", kArcane.WithAlpha(0.45f));
    // Filled by position, in the order of Card's fields. The two texts have the same type, so
    // swapping them would still compile.
    spells.items.push_back({AddWidget<SpellItemUI>(card, "medallion", Place::Center(kMedallionAt, {164, 164})),
                            AddImage(card, "selection", Place::Fill(-12), "ui/frames#halo", theme::kGold),
                            AddText(card, "nameTxt", Place::Center({0, -74}, {190, 40}), "", theme::kHeading),
                            AddText(card, "stateTxt", Place::Center({0, -108}, {190, 26}), "", theme::kCaption)});
}

void AddDescription(Host area, SpellController& spells) {
    Image& panel = AddPanel(area, "descriptionGO", share::Right(1 - kListShare, kGap));
    Widget& parts = AddWidget(panel, "parts", Place::Sized(420, 600));
    constexpr Vec2 kMedallionAt{0, 132};
    AddAmbience(parts, kMedallionAt, "ui/menu#arcana", 0.9f);
    AddText(parts, "advice", Place::TopBand(28, 14, 10), "Take one spell into every fight",
            theme::kOutlined.Size(20).Tint(theme::kMuted));
    spells.descriptionSpell =
        AddWidget<SpellItemUI>(parts, "descriptionSpell", Place::Center(kMedallionAt, {210, 210}));
    spells.spellNameDesTxt = AddText(parts, "spellNameDesTxt", Place::Center({0, -10}, {380, 56}), "", theme::kTitle);
    spells.coolDownTxt = AddText(parts, "coolDownTxt", Place::Center({0, -52}, {380, 28}), "",
                                 theme::kLabel.Size(22).Tint(theme::kGold));
    AddWash(parts, "rule", Place::Center({0, -78}, {360, 2}), "ui/frames#rule", theme::kLilac);
    spells.descriptionTxt =
        AddText(parts, "descriptionTxt", Place::Center({0, -142}, {370, 104}), "", theme::kBody.Size(24).Centered());

    // The two buttons and the text lie on top of each other here; ShowDescription leaves one of
    // them active.
    const Place action = Place::Bottom({0, 20}, {250, 74});
    // The "0" stands only until ShowPrice writes the spell's cost.
    spells.buyBtn = AddPriceButton(parts, "buyBtn", action, "ui/icons#coin", "0", "UNLOCK", ButtonStyle::Gold);
    spells.buyBtn->onClick.Add(&spells, &SpellController::BuySpell);
    spells.useBtn = AddButton(parts, "useBtn", action, "EQUIP", ButtonStyle::Gold);
    spells.useBtn->onClick.Add(&spells, &SpellController::EquipSpell);
    spells.equippedTxt = AddText(parts, "equippedTxt", action, "READY FOR BATTLE", theme::kHeading.Tint(theme::kGreen));
    spells.spellFx = AddWidget<Flourish>(parts, "spellFx", Place::Center(kMedallionAt, {0, 0}), "ui/menu#unlock", 1.3f);
}

}  // namespace

void BuildSpellPage(Object& page) {
    Widget& area = AddWidget(page, "area", theme::BesideLeftColumn());
    // Added before the cards, which put themselves into its list and call it when clicked.
    auto& spells = page.Add<SpellController>();
    Widget& list = AddWidget(area, "list", share::Left(kListShare, kGap));
    for (const SpellType type : EnumValues<SpellType>()) AddCard(list, spells, type);
    AddDescription(area, spells);
}

}  // namespace ember

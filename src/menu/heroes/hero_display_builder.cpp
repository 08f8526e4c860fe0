/*
 * Builds the widgets that HeroDisplay later fills, and stores a reference to those it has to
 * reach. The main hero's showcase is the stage, and rank, gear and support hero are laid over it
 * as its children. The figures and the buttons are two bands beneath. Texts start empty or with a
 * placeholder, so the panel is not ready to be seen until Redraw has run.
 */
#include "core/tables/tables.h"
#include "menu/common/cell_list.h"
#include "menu/common/flourish.h"
#include "menu/common/hero_showcase.h"
#include "menu/common/shares.h"
#include "menu/gear/gear_stats.h"
#include "menu/gear/inventory_item_ui.h"
#include "menu/heroes/counting_text.h"
#include "menu/heroes/hero_display.h"

namespace ember {
namespace {

constexpr float kGap = 8, kRim = 16;
constexpr float kButtonHeight = 66, kFiguresHeight = 62;

// Puts name, level and experience at the top left, and the stars with their hint at the foot of
// the stage.
void AddRank(Host stage, HeroDisplay& display) {
    display.mainHeroName =
        AddText(stage, "mainHeroName", Place::TopLeft({kRim + 4, -8}, {230, 50}), "", theme::kTitle.Size(40).Left());
    display.levelTxt = AddText(stage, "levelTxt", Place::TopLeft({kRim + 4, -58}, {84, 28}), "",
                               theme::kOutlined.Tint(theme::kGold).Left());
    display.expSlider = AddBar(stage, "expSlider", Place::TopLeft({102, -63}, {140, 18}), theme::kBlue);

    // One star for each entry of the evolve table, so a longer table widens the row's count
    // without a change here.
    const int evolves = static_cast<int>(ShippedTables().evolveData.shardWantToEvolve.size());
    display.stars = AddWidget<StarRow>(stage, "stars", Place::Bottom({0, 32}, {170, 32}), evolves);
    display.evolveHintTxt = AddText(stage, "evolveHintTxt", Place::Bottom({0, 7}, {300, 24}), "",
                                    theme::kOutlined.Size(18).Tint(theme::kMuted));
}

void AddSlots(Host stage, HeroDisplay& display) {
    // Indexed by the value of InvenItemType, so names and kinds have to keep the same order and
    // number.
    constexpr std::array kNames{"weaponUI", "armorUI", "ringUI"};
    constexpr float kPitch = kCellSize + kGap;
    // Three cells with two gaps between them: the third pitch carries a gap too many, which is
    // taken off again.
    Widget& rack = AddWidget(stage, "rack", Place::BottomLeft({kRim, kRim}, {kCellSize, 3 * kPitch - kGap}));
    for (const InvenItemType kind : EnumValues<InvenItemType>()) {
        const int index = static_cast<int>(kind);
        // Counts down from the top: index 0 sits one pitch above the middle, 1 in the middle and 2
        // one pitch below. HeroDisplay looks sockets up by kind, so they must be appended in enum
        // order.
        display.slots.emplace_back(AddGearSocket(rack, kNames[index], {0, (1 - index) * kPitch}, KindIcon(kind)));
    }
}

void AddSupport(Host stage, HeroDisplay& display) {
    Image& card = AddImage(stage, "support", Place::TopRight({-12, -12}, {118, 140}), theme::kWellFrame);
    // Added before the showcase, which covers the same card, so the helm and the caption mark the
    // place while no support hero is shown.
    AddImage(card, "ghost", Place::Center({0, 12}, {56, 56}), "ui/icons#helm", theme::kEdge);
    AddText(card, "caption", Place::BottomBand(26, 8), "SUPPORT", theme::kCaption.Tint(theme::kLilac));
    display.supCharacter = AddWidget<HeroShowcase>(card, "supCharacter", Place::Fill(), 0.2f, 0.68f);
    display.supportHeroName =
        AddText(display.supCharacter, "supportHeroName", Place::BottomBand(24, 3, 8), "", theme::kOutlined.Size(19));
    display.changeBtn = AddButton(stage, "changeBtn", Place::TopRight({-12, -156}, {118, 60}), "ADD");
}

void AddCombatFigures(Host row, HeroDisplay& display) {
    using enum CountingText::Format;
    // Counts the chips as they are added, so the order of the calls below is the order of the
    // columns, 0 to 3.
    int added = 0;
    const auto add = [&](std::string name, std::string_view icon, std::string_view caption, auto format) -> auto& {
        Image& chip = AddPanel(row, "chip", share::Column(added++, 4, kGap));
        // A face of fixed width keeps icon, caption and number together however wide the column
        // turns out.
        Widget& face = AddWidget(chip, "face", Place::Sized(118, kFiguresHeight));
        AddImage(face, "icon", Place::Left({2, 0}, {32, 32}), icon);
        AddText(face, "caption", Place::TopRight({0, -6}, {78, 22}), caption,
                theme::kCaption.Size(18).Tint(theme::kMuted).Left());
        return AddWidget<CountingText>(face, std::move(name), Place::BottomRight({0, 5}, {78, 30}),
                                       theme::kLabel.Size(26).Left(), format);
    };
    // Whole cuts off the decimals, while Percent expects a share and multiplies it by 100, so 0.25
    // shows as 25.0%.
    display.hpInforTxt = add("hpInforTxt", "ui/icons#hp", "Health", Whole);
    display.dmgInforTxt = add("dmgInforTxt", "ui/icons#damage", "Damage", Whole);
    display.critInforTxt = add("critInforTxt", "ui/icons#crit", "Crit", Percent);
    display.critDmgInforTxt = add("critDmgInforTxt", "ui/icons#crit_damage", "Crit dmg", Percent);
}

// Adds three equal columns of buttons without handlers; the clicks are for the owner of the
// display to connect. The style given to evolveBtn holds until CheckEvolve sets its own.
void AddButtons(Host row, HeroDisplay& display) {
    const LabelStyle lettering = theme::kLabel.Face(Font::BoldItalic);
    const auto add = [&](std::string name, int column, std::string_view text, ButtonStyle style) -> auto& {
        ButtonVfx& button = AddButton(row, std::move(name), share::Column(column, 3, kGap), text);
        button.label->SetStyle(lettering);
        button.SetStyle(style);
        return button;
    };
    display.mainHeroBtn = add("mainHeroBtn", 0, "MAIN HERO", ButtonStyle::Plain);
    display.supportHeroBtn = add("supportHeroBtn", 1, "SUPPORT HERO", ButtonStyle::Plain);
    display.evolveBtn = add("evolveBtn", 2, "EVOLVE", ButtonStyle::Green);
}

}  // namespace

HeroDisplay& AddHeroDisplay(Host parent, const Place& place) {
    Widget& area = AddWidget(parent, "heroDisplay", place);
    auto& display = area.object.Add<HeroDisplay>();
    // Leaves room below the stage for both bands and a gap above each: 66 + 62 + 2 * 8 = 144.
    const Place stagePlace = Place::Inset(0, 0, 0, kButtonHeight + kFiguresHeight + 2 * kGap);
    auto& stage = AddWidget<HeroShowcase>(area, "mainCharacter", stagePlace, 0.18f, 0.58f);
    display.mainCharacter = stage;
    // Both effects hang on the showcase's ground, not on the stage itself, so they play where the
    // hero stands.
    display.upLevelFX = AddWidget<Flourish>(stage.Ground(), "upLevelFX", Place{}, "effects/field#LevelUp");
    display.upgradeFX = AddWidget<Flourish>(stage.Ground(), "upgradeFX", Place{}, "ui/menu#evolve");

    AddRank(stage, display);
    AddSlots(stage, display);
    AddSupport(stage, display);
    // Raised by the button band and one gap, 74 in all, so that the figures end one gap below the
    // stage.
    AddCombatFigures(AddWidget(area, "figures", Place::BottomBand(kFiguresHeight, kButtonHeight + kGap)), display);
    AddButtons(AddWidget(area, "buttons", Place::BottomBand(kButtonHeight)), display);
    return display;
}

}  // namespace ember

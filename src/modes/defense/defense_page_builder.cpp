/*
 * Lays out the stage page and links the widgets that `DefenseModeUIManager` works with.
 * `BuildDefensePage` adds the manager first, and the helpers fill its fields as they build the
 * backdrop, the carousel and the footer. The sizes below divide the view: the carousel takes what
 * the top bar, the footer and the two arrow lanes leave.
 */
#include "core/screen/key_cap.h"
#include "core/screen/widgets.h"
#include "core/tables/tables.h"
#include "engine/anim/clip_player.h"
#include "engine/render/effect.h"
#include "engine/ui/carousel.h"
#include "modes/defense/defense_data.h"
#include "modes/defense/defense_mode_cell.h"
#include "modes/defense/defense_mode_ui_manager.h"
#include "modes/rewards/drop_item_ui.h"

namespace ember {
namespace {

constexpr Vec2 kCardSize{280, 350};
// Less than the card's width of 280, so neighbours at full size overlap by 48.
constexpr float kCardPitch = 232;
constexpr float kTopBar = 84, kFooter = 124;
constexpr float kArrowLane = 84;  // Each arrow and its margins.
constexpr float kTile = 84, kTilePitch = 94;

void AddBackdrop(DefenseModeUIManager& ui, Widget& view) {
    AddImage(view, "land", Place::Fill(), "modes/defense/screens#backdrop").fit = ImageFit::Cover;
    ui.eliteHaze = AddWidget<Image>(view, "eliteHaze", Place::Fill(), Color::Hex(0x5a0618).WithAlpha(0.55f));
    // A child of the haze, so the embers come and go with the elite tab.
    AddWidget(ui.eliteHaze, "embers").object.Add<Effect>("modes/results#ashes");
}

void AddStages(DefenseModeUIManager& ui, Widget& view) {
    // The cards are cut off before the arrows, so that no arrow lies over a card a finger may want.
    auto& carousel =
        AddWidget<Carousel>(view, "scrollView", Place::Inset(kArrowLane, kTopBar, kArrowLane, kFooter), kCardPitch);
    carousel.masks = true;
    ui.scrollView = carousel;
    for (int stage = 0; stage < kDefenseStages; ++stage) {
        // Cells go into the vector and the carousel in the same order, so one index serves as
        // stage, cell and selection.
        ui.cells.emplace_back(AddWidget<DefenseModeCell>(carousel, "stage", Place::Center({0, 0}, kCardSize), stage));
        carousel.AddCell(*ui.cells.back());
    }
    // The carousel's middle lies above the view's, because the footer is taller than the top bar:
    // (124 - 84) / 2 = 20 up.
    constexpr float kMiddle = (kFooter - kTopBar) / 2;
    ui.prevCellButton = AddIconButton(view, "prevCellButton", Place::Left({10, kMiddle}, {64, 84}), "ui/icons#left",
                                      ButtonStyle::Plain);
    ui.nextCellButton = AddIconButton(view, "nextCellButton", Place::Right({-10, kMiddle}, {64, 84}), "ui/icons#right",
                                      ButtonStyle::Plain);
    // The arrows and Enter choose and fight a stage from the keyboard.
    GiveKey(*ui.prevCellButton, Key::Left, Vec2{0, -58});
    GiveKey(*ui.nextCellButton, Key::Right, Vec2{0, -58});
}

void AddFooter(DefenseModeUIManager& ui, Widget& view) {
    Image& footer = AddImage(view, "footer", Place::Bottom({0, 10}, {900, kFooter - 14}), theme::kPanelFrame);
    AddText(footer, "caption", Place::LeftBand(130, 22), "REWARDS", theme::kLabel.Size(26).Tint(theme::kMuted));

    Widget& tiles = AddWidget(footer, "rewards", Place::LeftBand(4 * kTilePitch, 166));
    float x = 0;
    const auto addTile = [&](std::string name) -> DropItemUI& {
        // The exchange hands out the old `x` and moves it on, so the four tiles stand at 0, 94,
        // 188 and 282.
        const Place place = Place::Left({std::exchange(x, x + kTilePitch), 0}, Vec2(kTile));
        return AddWidget<DropItemUI>(tiles, std::move(name), place);
    };
    // What every stage pays, without amounts.
    Rewards shown;
    shown.AddCoins(0);
    shown.AddOtherItem(OtherItemType::RandomShard, 1);
    std::vector<DropItem> always = shown.Tiles();
    always.back().value = 0;
    addTile("coinItem").ShowNow(always.front());
    addTile("shardItem").ShowNow(always.back());
    ui.gearItem = addTile("gearItem");
    // Added last, so that hiding it once the first win is taken leaves no gap in the row.
    ui.firstRwItem = addTile("firstRwItem");
    AddText(ui.firstRwItem, "tag", Place::Top({0, 9}, {100, 24}), "FIRST WIN",
            theme::kOutlined.Size(19).Tint(theme::kGold));
    ui.anim = tiles.object.Add<ClipPlayer>("modes/defense/defense", "DefenseRewardAnim1");

    const Place action = Place::Right({-20, 0}, {270, 78});
    ui.fightBtn = AddButton(footer, "fightBtn", action, "FIGHT", ButtonStyle::Gold, "ui/icons#sword");
    GiveKey(*ui.fightBtn, Key::Return);
    // Lies on the button's own place; `Redraw` shows one or the other, never both.
    ui.lockedTxt = AddText(footer, "lockedTxt", action, "", theme::kLabel.Size(26).Tint(theme::kMuted));
}

}  // namespace

void BuildDefensePage(Object& page) {
    auto& ui = page.Add<DefenseModeUIManager>();
    Image& frame = AddPanel(page, "defenseFrame", theme::BesideLeftColumn(), theme::kWindowFrame);
    Widget& view = AddWidget(frame, "view", Place::Fill(14));
    view.masks = true;

    AddBackdrop(ui, view);
    AddStages(ui, view);
    AddFooter(ui, view);
    // The banner ends 96 below the frame's top, just above the carousel, which starts at 14 + 84 =
    // 98.
    AddBanner(frame, "title", Place::Top({0, -20}, {300, 76}), "DEFENSE");
    ui.btnNormal = AddTab(frame, "btnNormal", Place::TopLeft({24, -24}, {140, 60}), "NORMAL");
    ui.btnElite = AddTab(frame, "btnElite", Place::TopLeft({172, -24}, {140, 60}), "ELITE", "ui/icons#skull");
}

}  // namespace ember

/*
 * Builds the widgets of the campaign map under a page and links them into a
 * `CampaignMapSelectedUI`, which fills and moves them later. The road, the level items and the
 * chest button are made once and reused for every stage, so texts and some pictures start empty
 * here. The popup and the toast hang on the page, outside the map's frame.
 */
#include "modes/campaign/campaign_map.h"

#include "core/helpers/rotate_object.h"
#include "core/save/save_records.h"
#include "core/screen/key_cap.h"
#include "core/screen/toast.h"
#include "core/screen/widgets.h"
#include "engine/render/effect.h"
#include "engine/time/spline.h"
#include "modes/campaign/campaign_level_item.h"
#include "modes/campaign/campaign_map_selected_ui.h"
#include "modes/campaign/popup_reward_controller.h"

namespace ember {
namespace {

/// From the middle of the map. The trail in `modes/regions/_map.svg` runs through the same points.
constexpr std::array<Vec2, kLevelsPerStage> kLevelSpots{{{-455, -195},
                                                         {-275, -222},
                                                         {-90, -190},
                                                         {100, -215},
                                                         {235, -105},
                                                         {50, -48},
                                                         {-160, -62},
                                                         {-310, 40},
                                                         {-40, 84},
                                                         {290, 62}}};
/// Large enough for the widest and the tallest screen; the frame shows its middle.
constexpr Vec2 kLandSize{1520, 860};
constexpr float kLevelSize = 92, kLairSize = 150;
// Counts the samples along the trail, not the stones laid: samples too near a level are skipped.
constexpr int kStonesOnRoad = 84;
// Half of `kLevelSize`, so the stones stop at the edge of an ordinary level. The last spot is 150
// wide, so there they run on under its rim.
constexpr float kStoneClearance = 46;

// Walks the trail from the first spot and keeps in `reached` the last level it has come to. A
// stone remembers the level after that one: between spots 0 and 1 it leads to 1. The map lights it
// by that number.
void AddRoad(CampaignMapSelectedUI& map, Widget& parent) {
    const Spline trail({kLevelSpots.begin(), kLevelSpots.end()});
    int reached = 0;
    for (int i = 0; i < kStonesOnRoad; ++i) {
        const Vec2 point = trail.PointAt(static_cast<float>(i) / kStonesOnRoad);
        const auto isAt = [&](int level) { return glm::distance(point, kLevelSpots[level]) < kStoneClearance; };
        // Only the next spot in order is tested, so a bend that passes close to some later level
        // cannot skip the count ahead. The bound keeps the index inside `kLevelSpots`.
        if (reached + 1 < kLevelsPerStage && isAt(reached + 1)) ++reached;
        // Tested after `reached` has moved on, so the first sample inside a new level's clearance
        // is already left out.
        if (!isAt(reached))
            map.road.push_back({AddImage(parent, "stone", Place::Center(point, {28, 24})), reached + 1});
    }
    // The items must keep the order of the spots, because `ShowLevel` gives item `i` the stage's
    // level `i`.
    for (const Vec2& spot : kLevelSpots) {
        // The last spot is told by its address, so the loop has to bind by reference; a copy would
        // never match.
        const Vec2 size(&spot == &kLevelSpots.back() ? kLairSize : kLevelSize);
        map.items.emplace_back(AddWidget<CampaignLevelItem>(parent, "level", Place::Center(spot, size)));
    }
}

// The texts stay empty until `ShowLevel` writes them. The second tab starts at 172, which is 24 +
// 140 and a gap of 8, so a wider first tab means moving the second.
void AddStageBar(CampaignMapSelectedUI& map, Widget& frame) {
    map.normalBtn = AddTab(frame, "normalBtn", Place::TopLeft({24, -24}, {140, 60}), "NORMAL");
    map.eliteBtn = AddTab(frame, "eliteBtn", Place::TopLeft({172, -24}, {140, 60}), "ELITE", "ui/icons#skull");

    map.stageText = AddBanner(frame, "stageText", Place::Top({0, -20}, {300, 76}), "");
    map.landText = AddText(frame, "landText", Place::Top({0, -92}, {300, 30}), "", theme::kOutlined);
    map.prevBtn = AddIconButton(frame, "prevBtn", Place::Top({-188, -24}, {60, 60}), "ui/icons#left");
    map.nextBtn = AddIconButton(frame, "nextBtn", Place::Top({188, -24}, {60, 60}), "ui/icons#right");
    map.earlierChestBadge = AddBadge(*map.prevBtn, "earlierChestBadge");
    // Left and Right turn the stages, so a keyboard can reach every level the arrow may point to.
    GiveKey(*map.prevBtn, Key::Left, Vec2{0, -46});
    GiveKey(*map.nextBtn, Key::Right, Vec2{0, -46});
}

// Everything hangs on the button, so hiding `rewardbtn` for a stage without a chest takes the
// glow, the plate and the bar with it.
void AddChest(CampaignMapSelectedUI& map, Widget& frame) {
    auto& button = AddWidget<ButtonVfx>(frame, "rewardbtn", Place::BottomRight({-24, 24}, {200, 164}));
    map.rewardbtn = button;
    map.chestGlow = AddWash(button, "glow", Place::Top({0, 70}, {260, 260}), "ui/frames#rays", theme::kGold);
    map.chestGlow->object.Add<RotateObject>(25);
    Image& plate = AddImage(button, "plate", Place::BottomBand(62), theme::kPanelFrame);
    // The map shakes and repaints the chest through `icon`, so the image has to be assigned to it.
    button.icon = AddImage(button, "chest", Place::Top({0, 0}, {124, 112}));
    AddImage(plate, "star", Place::Left({12, 0}, {40, 40}), "ui/icons#star");
    map.starRewardText = AddText(plate, "starRewardText", Place::Inset(58, 8, 14, 22), "", theme::kLabel.Size(26));
    map.starBar = AddBar(plate, "starBar", Place::BottomRight({-16, 9}, {126, 12}), theme::kGold);
}

}  // namespace

// Every reference must be linked before the component's `OnCreate` runs, as that subscribes to the
// buttons and to the popup.
void BuildCampaignMap(Object& page) {
    auto& map = page.Add<CampaignMapSelectedUI>();
    Image& frame = AddPanel(page, "mapFrame", theme::BesideLeftColumn(), theme::kWindowFrame);

    Widget& view = AddWidget(frame, "view", Place::Fill(14));
    view.masks = true;
    map.land = AddImage(view, "land", Place::Center({0, 0}, kLandSize));
    // The embers are a child of the haze, so the map switches both with one `SetActive`.
    map.eliteHaze = AddWidget<Image>(view, "eliteHaze", Place::Fill(), Color::Hex(0x5a0618).WithAlpha(0.5f));
    AddWidget(map.eliteHaze, "embers").object.Add<Effect>("modes/results#ashes");
    AddWash(view, "shade", Place::Fill(), "ui/frames#vignette", theme::kInk.WithAlpha(0.55f));
    AddRoad(map, AddWidget(view, "selectedPanel"));
    AddStageBar(map, frame);
    AddChest(map, frame);

    Popup& popup = AddPopup(page, "rewardPopup", {720, 510}, "STAR CHEST");
    map.rewardPopup = popup.object.Add<PopupRewardController>(popup);
    map.toast = AddToast(page, "toast");
}

}  // namespace ember

/*
 * Keeps a stage name and its elite tag centred as a pair: `Mark` sets the name, shifts it left,
 * and places the tag from the name's new width.
 */
#include "core/screen/elite_tag.h"

#include "core/screen/widgets.h"

namespace ember {
namespace {

constexpr Vec2 kTagSize{96, 34};
constexpr float kGap = 14;

}  // namespace

EliteTag::EliteTag(const Place& place, Text& name) : Widget(place), name_(name), nameX_(name.AnchoredPosition().x) {
    AddImage(object, "slab", Place::Fill(), theme::kSolidFrame, theme::kEmber);
    AddText(object, "eliteTxt", Place::Fill(2), "ELITE", theme::kLabel.Size(21).Tint(theme::kInk));
}

void EliteTag::Mark(std::string_view stageName, bool isElite) {
    name_->SetText(stageName);
    SetActive(isElite);
    // Measured from `nameX_`, so repeated calls do not drift: a name 200 wide moves 55 left, and
    // the tag sits 162 right of its centre.
    const float shift = isElite ? (kTagSize.x + kGap) / 2 : 0;
    name_->SetAnchoredPosition({nameX_ - shift, name_->AnchoredPosition().y});
    SetAnchoredPosition({name_->TextSize().x / 2 + kGap + kTagSize.x / 2, 0});
}

EliteTag& AddEliteTag(Text& name) {
    auto& tag = AddWidget<EliteTag>(name, "eliteTag", Place::Center({0, 0}, kTagSize), name);
    tag.Hide();
    return tag;
}

}  // namespace ember

/*
 * Shows a stacked mark by switching one Effect between the stack pictures of a kit's file. The
 * same component serves two kits, which differ only in the file name given at registration.
 */
#include "heroes/ekko/ekko_dau_an.h"

#include <fmt/core.h>

#include "battle/fighter/draw_order.h"
#include "core/pools/player_composite_type.h"
#include "core/pools/templates.h"
#include "engine/base/fatal.h"
#include "engine/render/effect.h"

namespace ember {
namespace {

constexpr int kStacks = 3;

}  // namespace

Ekko_DauAn::Ekko_DauAn(std::string effectFile) : effectFile_(std::move(effectFile)) {
    look_ = object.Add<Effect>(fmt::format("{}#stack1", effectFile_));
    look_->sortingOrder = DrawOrder::kHero - 1;  // On the ground, behind the enemy's feet.
}

void Ekko_DauAn::SetUp(int index) {
    // The index counts from zero while the effect names count from one: 0 plays stack1 and 2 plays
    // stack3, so 3 is already out of range.
    if (index < 0 || index >= kStacks) Fatal("{} has no mark of {} stacks", effectFile_, index + 1);
    look_->Play(fmt::format("{}#stack{}", effectFile_, index + 1));
}

void RegisterStackedMarks() {
    for (const auto& [key, file] : {std::pair{PlayerCompositeType::Ekko_DauAn, "heroes/ekko/ekko"},
                                    {PlayerCompositeType::Vayne_DauAn, "heroes/vayne/vayne"}}) {
        // `file` is captured by value because the builder runs after the loop is over; it points
        // to a string literal, which lives as long as the program.
        Templates::Add(key, [file](Object& object) { object.Add<Ekko_DauAn>(file); });
    }
}

}  // namespace ember

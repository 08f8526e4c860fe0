/*
 * Registers a pooled component whose one Effect is made at construction and replayed at each use,
 * with a picture picked at random and the pace the caller gives.
 */
#include "battle/field/decor_move.h"

#include <array>

#include "core/pools/player_composite_type.h"
#include "core/pools/templates.h"
#include "engine/render/effect.h"

namespace ember {
namespace {

constexpr std::array<std::string_view, 3> kDecors{"effects/decor#s1", "effects/decor#s2", "effects/decor#s3"};

}  // namespace

Decor_Move::Decor_Move() {
    // The first picture only serves to build the effect; OnInstance picks again.
    look_ = object.Add<Effect>(kDecors.front());
    look_->hideWhenDone = true;
}

void Decor_Move::OnInstance(float speed) {
    look_->speed = speed;
    look_->Play(Rng().Pick(kDecors));
}

void RegisterDecor() {
    Templates::Add(PlayerCompositeType::Decor, [](Object& object) { object.Add<Decor_Move>(); });
}

}  // namespace ember

/*
 * Puts the effect on an object of its own, whose component destroys that object in the first
 * update that finds the effect done, so callers need not clean up.
 */
#include "battle/fighter/show_effect.h"

#include "engine/render/effect.h"

namespace ember {
namespace {

class PassingEffect final : public Effect {
public:
    using Effect::Effect;

    void Update() override {
        if (IsDone()) object.Destroy();
    }
};

}  // namespace

Object& ShowEffect(std::string_view effect, Vec2 position, float facing) {
    const auto build = [=](Object& object) {
        object.SetScaleX(facing);
        object.Add<PassingEffect>(effect);
    };
    return Instantiate("effect", build, position);
}

}  // namespace ember

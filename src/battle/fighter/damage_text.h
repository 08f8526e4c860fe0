#pragma once

#include <vector>

#include "engine/render/world_text.h"

namespace ember {

/// A pooled floating text: it pops up, drifts, fades and returns to its pool.
class DamageText final : public Component {
public:
    Ref<WorldText> dmgTxt;
    float seconds = 0.75f;

    void SetUp(float damage, Color tint = kWhite);

    /// A number of `target`'s that is young enough to take another blow of the same kind, if one floats. A flurry on
    /// one foe reads as one growing number, where numbers lifted over one another would pile up over the fighters.
    static DamageText* Joinable(const Object& target, bool isCrit, Color tint);
    /// Marks this number as `target`'s, to be joined by the blows that follow.
    void Claim(Object& target, bool isCrit);
    /// Adds a blow to the number, which pops again, smaller than a number of its own would.
    void Join(float damage);

    /// The nearest place at or above `wanted` where a new text covers none that is still rising. The blows of a combo,
    /// or of two enemies at once, land on one spot, and numbers piled there read as none.
    static Vec2 ClearSpot(Vec2 wanted);

    /// At most this many texts float at once: a flurry on a crowd shows its latest blows, which a hundred numbers
    /// would bury, and their pool stays small.
    static constexpr size_t kMostShown = 60;
    /// Hides the oldest text that floats on its own once `kMostShown` do, to make room for a new one.
    static void MakeRoom();

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    static inline std::vector<Ref<DamageText>> shown_;

    float age_ = 0;
    float drift_ = 0;
    float pop_ = 0;     // The scale it pops from.
    float popAge_ = 0;  // Since it last popped.
    float total_ = 0;
    Ref<Object> target_;
    bool isCrit_ = false;
};

/// The damage numbers, the word for a dodged hit and the level-up banner.
void RegisterFloatingTexts();

}  // namespace ember

#pragma once

#include "engine/render/world_text.h"

namespace ember {

/// A pooled floating text: it pops up, drifts, fades and returns to its pool.
class DamageText final : public Component {
public:
    Ref<WorldText> dmgTxt;
    float seconds = 0.75f;

    void SetUp(float damage, Color tint = kWhite);

    void OnEnable() override;
    void LateUpdate() override;

private:
    float age_ = 0;
    float drift_ = 0;
};

/// The damage numbers, the word for a dodged hit and the level-up banner.
void RegisterFloatingTexts();

}  // namespace ember

/*
 * Builds the floating texts of a fight and animates them: each pops, rises with a sideways drift,
 * fades, and hides when its life is over. Enabled texts share the list shown_, which OnEnable and
 * OnDisable maintain and which Joinable, ClearSpot and MakeRoom search. Claim must come after
 * enabling, since OnEnable clears the target. A later blow finds its number through Joinable and
 * adds to it with Join.
 */
#include "battle/fighter/damage_text.h"

#include <algorithm>
#include <cmath>

#include "battle/fighter/draw_order.h"
#include "core/pools/effect_type.h"
#include "core/pools/player_composite_type.h"
#include "core/pools/pool_needs.h"
#include "core/pools/templates.h"
#include "core/screen/theme.h"
#include "engine/render/effect.h"

namespace ember {
namespace {

constexpr float kPopScale = 1.7f, kPopSeconds = 0.14f;
constexpr float kJoinPop = 1.25f;      // A blow joining a number only nudges it.
constexpr float kJoinSeconds = 0.35f;  // A number takes further blows for this part of its life, while it rises.
constexpr float kRise = 0.85f, kMaxDrift = 0.45f;
constexpr float kFadeFrom = 0.7f;                            // Of its life.
constexpr float kNumberHeight = 0.34f, kNumberWidth = 0.7f;  // Of the damage numbers, in world units.
constexpr int kMostLifts = 4;                                // A larger pile is a flurry; it may overlap.

DamageText& BuildFloatingText(Object& object, std::string text, float size, Color color) {
    auto& floating = object.Add<DamageText>();
    // The letters are a child, so LateUpdate can move and scale them while the object itself stays
    // where it was put.
    WorldText& letters = object.AddChild("text").Add<WorldText>();
    letters.text = std::move(text);
    letters.style = theme::kHeading.Size(size).Tint(color).Outline(size / 11).letters;
    letters.sortingOrder = DrawOrder::kFloatingText;
    floating.dmgTxt = letters;
    return floating;
}

void BuildLevelUp(Object& object) {
    constexpr Vec2 kOverTheHead{0, 1.7f};
    object.Add<Effect>("effects/field#LevelUp").hideWhenDone = true;
    // Having a parent, the banner never hides itself; the effect on the parent hides both when it
    // is done.
    BuildFloatingText(object.AddChild("banner", kOverTheHead), "LEVEL UP!", 38, theme::kGold).seconds = 1.2f;
}

}  // namespace

void DamageText::SetUp(float damage, Color tint) {
    total_ = damage;
    // The cast drops the fraction, but total_ keeps it: two joined blows of 12.6 show -12 and then
    // -25.
    dmgTxt->text = "-" + std::to_string(static_cast<long long>(damage));
    dmgTxt->color = tint;
}

DamageText* DamageText::Joinable(const Object& target, bool isCrit, Color tint) {
    for (const Ref<DamageText>& shown : shown_) {
        if (!shown || shown->target_.Get() != &target || shown->isCrit_ != isCrit) continue;
        const Color& color = shown->dmgTxt->color;
        // Alpha is left out of the comparison because LateUpdate changes it as the text fades.
        if (shown->age_ < kJoinSeconds && color.r == tint.r && color.g == tint.g && color.b == tint.b)
            return shown.Get();
    }
    return nullptr;
}

void DamageText::Claim(Object& target, bool isCrit) {
    target_ = target;
    isCrit_ = isCrit;
}

// Only the pop starts again. age_ runs on, so a steady stream of blows cannot keep one number
// alive, and after kJoinSeconds the next blow needs a new one.
void DamageText::Join(float damage) {
    const Color tint = dmgTxt->color;
    SetUp(total_ + damage, tint);
    pop_ = kJoinPop;
    popAge_ = 0;
}

Vec2 DamageText::ClearSpot(Vec2 wanted) {
    const auto covers = [&wanted](const Ref<DamageText>& shown) {
        if (!shown) return false;  // Gone with a fight that ended.
        const Vec2 at = shown->dmgTxt->object.Position();
        return std::abs(at.x - wanted.x) < kNumberWidth && std::abs(at.y - wanted.y) < kNumberHeight;
    };
    // With a number at y = 2.1 and a wish for 2, the spot moves to 2.34, still covered, and then
    // to 2.68, which is clear. After the last lift the spot is taken even if covered.
    for (int lift = 0; lift < kMostLifts && std::ranges::any_of(shown_, covers); ++lift) wanted.y += kNumberHeight;
    return wanted;
}

void DamageText::MakeRoom() {
    // Dead references must go first, because the test below follows each one.
    std::erase_if(shown_, [](const Ref<DamageText>& shown) { return !shown; });
    const auto alone = [](const Ref<DamageText>& shown) { return !shown->object.Parent(); };
    // Texts inside a larger effect do not count. New texts are added at the end of the list, so
    // the first one found is the oldest.
    if (std::ranges::count_if(shown_, alone) < static_cast<std::ptrdiff_t>(kMostShown)) return;
    (*std::ranges::find_if(shown_, alone))->object.Hide();
}

void DamageText::OnEnable() {
    age_ = popAge_ = 0;
    pop_ = kPopScale;
    // Otherwise a reused text could take blows meant for the target of its last life.
    target_ = nullptr;
    dmgTxt->object.SetLocalPosition({0, 0});  // Where the last life of a pooled text left it, until it first moves.
    drift_ = Rng().Range(-kMaxDrift, kMaxDrift);
    std::erase_if(shown_, [](const Ref<DamageText>& shown) { return !shown; });
    shown_.push_back(*this);
}

void DamageText::OnDisable() { std::erase(shown_, Ref<DamageText>(*this)); }

void DamageText::LateUpdate() {
    const float life = Clamp01(age_ / seconds);
    dmgTxt->object.SetLocalPosition(Vec2{drift_, kRise} * Eased(Ease::OutCubic, life));
    dmgTxt->object.SetLocalScale(Lerp(pop_, 1.f, Eased(Ease::OutQuad, Clamp01(popAge_ / kPopSeconds))));
    // The bounds are reversed so that alpha falls: at 0.85 of its life the text is half visible,
    // at the end not at all.
    dmgTxt->color.a = InverseLerp(1, kFadeFrom, life);
    age_ += DeltaTime();
    popAge_ += DeltaTime();
    // As part of a larger pooled effect it only fades.
    if (life == 1 && !object.Parent()) object.Hide();
}

void RegisterFloatingTexts() {
    for (const EffectType type : {EffectType::DamageTxt, EffectType::CritDamageText, EffectType::Miss_txt}) {
        // This bounds each type's pool by itself, while MakeRoom counts the lone texts of all
        // types together.
        BoundFieldPool(std::string(NameOf(type)), DamageText::kMostShown);
    }
    Templates::Add(EffectType::DamageTxt, [](Object& object) { BuildFloatingText(object, "", 30, theme::kPaper); });
    Templates::Add(EffectType::CritDamageText, [](Object& object) { BuildFloatingText(object, "", 46, theme::kGold); });
    Templates::Add(EffectType::Miss_txt, [](Object& object) { BuildFloatingText(object, "MISS", 28, theme::kMuted); });
    Templates::Add(PlayerCompositeType::LevelUpTxt, BuildLevelUp);
}

}  // namespace ember

#include "battle/fighter/contacts.h"
#include "battle/fighter/draw_order.h"
#include "battle/hero/hero_builder.h"
#include "core/pools/effect_type.h"
#include "core/pools/player_composite_type.h"
#include "engine/render/effect.h"
#include "engine/render/sprite_renderer.h"
#include "heroes/katarina/katarina_knife.h"
#include "heroes/katarina/katarina_play_animation.h"

namespace ember {
namespace {

constexpr std::string_view kDagger = "heroes/katarina/katarina#dagger";
constexpr Vec2 kFlyingSize{0.7f, 0.45f};   // Generous, for a blade that spins as it flies.
constexpr Vec2 kGroundFoot{0.12f, 0.12f};  // Its point, which meets the ground.
constexpr Vec2 kPickupSize{0.7f, 0.6f};    // Where her feet take it.
constexpr Vec2 kRainSize{0.5f, 0.16f};     // Along the falling blade.
constexpr float kDaggerMiddle = 0.16f;     // From the grip.
constexpr float kRainPictureBack = 0.3f;

void BuildKatarina(Object& object) {
    auto& kata = BuildHero<Katarina_PlayAnimation>(object, HeroType::Kataria, EffectType::Kata_Impact);
    auto& skeleton = object.Get<Skeleton>();
    kata.shootPoint = skeleton.AddPoint("shootPoint");
    kata.misslePoint = skeleton.AddPoint("misslePoint");
    kata.spawnWKnife = skeleton.AddPoint("toss");
    AddHitBox(object, "at12Box", AttackType::A);
}

/// A dagger that flies, falls and lies on the ground. It hits for Q; W's tossed one only lands.
void BuildKnife(Object& object) {
    auto& knife = object.Add<Katarina_Knife>();
    knife.type = AttackType::Q;
    knife.col_HitEnemy =
        object.Add<Collider>(Collider::Trigger, Shape::Box(kFlyingSize), Layers::kHeroAttack, Layers::kEnemy);
    knife.col_HitGround =
        object.Add<Collider>(Collider::Trigger, Shape::Box(kGroundFoot), Layers::kHeroAttack, Layers::kGround);
    knife.col_HitPlayer = object.Add<Collider>(Collider::Trigger, Shape::Box(kPickupSize, {0, kPickupSize.y / 2}),
                                               Layers::kHeroAttack, Layers::kPlayer);

    // It turns about the middle of the blade, not about the grip where the picture has its origin.
    Object& blade = object.AddChild("blade");
    blade.AddChild("picture", {-kDaggerMiddle, 0}).Add<SpriteRenderer>(kDagger, DrawOrder::kSkillObject);
    knife.blade = blade;
    Object& glow = object.AddChild("glow");
    glow.Add<Effect>("heroes/katarina/katarina#dagger_glow").sortingOrder = DrawOrder::kSkillObject - 1;
    glow.Hide();
    knife.glow = glow;
    knife.trail = AddAura(object, "heroes/katarina/katarina#dagger_trail");
}

void BuildRainDagger(Object& object) {
    // Drawn back along its fall, so that only its point goes into the ground.
    object.AddChild("picture", {-kRainPictureBack, 0}).Add<SpriteRenderer>(kDagger, DrawOrder::kSkillObject);
    object.AddChild("streak").Add<Effect>("heroes/katarina/katarina#rain_streak").sortingOrder =
        DrawOrder::kSkillObject;
    AddSkillObject<Katarina_Missle>(object, Shape::Box(kRainSize), AttackType::W);
}

}  // namespace

void RegisterKatarina() {
    Templates::Add(HeroType::Kataria, BuildKatarina);
    Templates::Add(PlayerCompositeType::Kata_Q_Missle, BuildKnife);
    Templates::Add(PlayerCompositeType::Kata_Knife, BuildRainDagger);
}

}  // namespace ember

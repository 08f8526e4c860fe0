/*
 * Builds Warwick from the common hero parts and registers that builder under his hero type. Every
 * box he fights with is made here and handed to his animation driver, which opens, closes and
 * listens to them during play. The wave, the grab and the bite all start switched off, since they
 * may hit only while their skill runs.
 */
#include "battle/hero/hero_builder.h"
#include "core/pools/effect_type.h"
#include "engine/render/effect.h"
#include "heroes/warwick/warwick_play_animation.h"

namespace ember {
namespace {

constexpr float kWaveRadius = 2.3f;
constexpr Vec2 kWaveCentre{0, 0.8f};
constexpr Vec2 kGrabSize{1.3f, 1.6f}, kGrabCentre{0.55f, 0.8f};

void BuildWave(Object& hero, Warwick_PlayAnimation& ww) {
    Object& object = hero.AddChild("skill3Box");
    // The trigger starts closed; Warwick_Skill3 opens it for a moment once the charge has ended.
    AddHeroTrigger(object, Shape::Circle(kWaveRadius, kWaveCentre)).SetEnabled(false);
    auto& wave = object.Add<Warwick_Skill3>();
    wave.type = AttackType::E;
    wave.effectType = EffectType::WW_Impact2;
    wave.particles = AddAura(object, "heroes/warwick/warwick#hackles");
    Object& burst = object.AddChild("circleWave");
    // The burst starts hidden, is shown at each release and hides itself when its effect has
    // played out.
    burst.Add<Effect>("heroes/warwick/warwick#howl").hideWhenDone = true;
    burst.Hide();
    wave.circleWave = burst;
    ww.skill3_Box = wave;
}

void BuildGrab(Object& hero, Warwick_PlayAnimation& ww) {
    Object& object = hero.AddChild("skill4Box");
    AddHeroTrigger(object, Shape::Box(kGrabSize, kGrabCentre)).SetEnabled(false);
    ww.skill4_Box = object.Add<Warwick_Skill4>();
}

void BuildWarwick(Object& object) {
    auto& ww = BuildHero<Warwick_PlayAnimation>(object, HeroType::Dgowick, EffectType::WW_Impact1);
    ww.at1 = AddHitBox<Warwick_Attack>(object, "at1", AttackType::A);
    ww.at2 = AddHitBox<Warwick_Attack>(object, "at2", AttackType::A);
    auto& bite = AddHitBox<Warwick_Skill1>(object, "skill1Box", AttackType::Q);
    bite.effectType = EffectType::WW_Impact1;
    // The bite has no trigger of its own to close, so the component itself is switched off until
    // the lunge's ATTACK event.
    bite.SetEnabled(false);
    ww.skill1_Box = bite;
    BuildWave(object, ww);
    BuildGrab(object, ww);
    ww.clawAura = AddAura(object, "heroes/warwick/warwick#claw_mode");
}

}  // namespace

void RegisterWarwick() { Templates::Add(HeroType::Dgowick, BuildWarwick); }

}  // namespace ember

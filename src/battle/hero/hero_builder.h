#pragma once

#include "battle/hero/get_input.h"
#include "battle/hero/player_play_animation.h"
#include "battle/hero/skill_object.h"
#include "core/pools/pool_key_types.h"

namespace ember {

/// The part of `BuildHero` that does not depend on the kit's classes.
void AddHeroBody(Object& object, Player& player, HeroType type);

/// Assembles what every hero has: the fighter, the rig that the tables name, the body, the kit's driver and its
/// input. Returns the driver, for the kit to link its hit-boxes and points to.
template <class Driver, class Input = GetInput, class Hero = Player>
Driver& BuildHero(Object& object, HeroType type, EffectType impact) {
    Hero& player = object.Add<Hero>();
    player.impact = impact;
    AddHeroBody(object, player, type);
    object.Add<Input>();
    return object.Add<Driver>();
}

/// Adds an endless effect that goes with the hero, hidden until the kit shows it.
Object& AddAura(Object& hero, std::string_view effect);

/// Adds a hit-box that is there while an animation keys the rig's box of that name.
template <class Box = PlayerAttack>
Box& AddHitBox(Object& hero, std::string_view box, AttackType type) {
    Object& child = hero.AddChild(std::string(box));
    AddHeroTrigger(child, {});
    hero.Get<Skeleton>().BindBox(box, child);
    Box& hitBox = child.Add<Box>();
    hitBox.type = type;
    return hitBox;
}

}  // namespace ember

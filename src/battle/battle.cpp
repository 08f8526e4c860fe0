#include "battle/battle.h"

#include "battle/field/decor_move.h"
#include "battle/fighter/damage_text.h"
#include "battle/fighter/fight.h"
#include "battle/hero/count_down_skill.h"
#include "battle/hero/player_manager.h"
#include "battle/hud/on_play_manager.h"
#include "core/screen/canvas_layer.h"

namespace ember {

void BuildBattle(Object& object) {
    RegisterFloatingTexts();
    RegisterDecor();

    // Each hears an event after those above it, and relies on that.
    object.Add<Fight>();
    object.Add<PlayerManager>();
    object.Add<CountDownSkill>();
    Object& hud = object.AddChild("hud");
    MakeCanvas(hud, CanvasLayer::Hud);
    hud.Add<OnPlayManager>();
}

}  // namespace ember

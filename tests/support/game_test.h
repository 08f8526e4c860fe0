#pragma once

#include <gtest/gtest.h>

#include "battle/enemy/enemy.h"
#include "battle/enemy/enemy_ai.h"
#include "battle/enemy/enemy_manager.h"
#include "battle/hero/player.h"
#include "battle/hero/player_manager.h"
#include "core/save/game_manager.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_query.h"
#include "menu/shell/ui_controller.h"
#include "playtest/bot.h"
#include "playtest/fights.h"
#include "playtest/playtest.h"
#include "playtest/script.h"

namespace ember {

/// The real game on a new save and past its start-up popups, with short ways to the situations that many tests need.
class GameTest : public testing::Test {
protected:
    static constexpr float kEndlessHealth = 100'000;

    /// Hiding the first popup ends the chain without a step or a random number spent.
    GameTest() { UIController::ins->dailyGiftUI->Hide(); }

    static GameManager& Save() { return *GameManager::ins; }
    static Player& Hero() { return *PlayerManager::ins->p; }
    static float DamageTaken(const Entity& fighter) { return fighter.status.maxHealth - fighter.status.curHealth; }
    static void MakeTough(Entity& fighter) { fighter.status.maxHealth = fighter.status.curHealth = kEndlessHealth; }
    /// Every component of that kind on an object that is active, wherever it is in the world.
    template <class T>
    static std::vector<T*> Shown() {
        std::vector<T*> shown;
        std::function<void(Object&)> visit = [&](Object& object) {
            if (!object.IsActive()) return;
            if (T* found = object.Find<T>()) shown.push_back(found);
            for (Object* child : object.Children()) visit(*child);
        };
        for (Object* root : World::Current().Roots()) visit(*root);
        return shown;
    }
    static bool Shows(std::string_view text) { return std::ranges::count(VisibleTexts(), text) > 0; }
    static bool IsInside(const Object& object, const Object& within) {
        for (const Object* above = &object; above; above = above->Parent()) {
            if (above == &within) return true;
        }
        return false;
    }
    /// The words inside `within` that the toast now showing hides.
    static std::vector<std::string> WordsUnderTheToast(const Object& within) {
        const std::vector<Widget*> toasts = FindVisible("toatse");
        if (toasts.empty()) return {"no toast is showing"};
        std::vector<std::string> hidden;
        for (const Widget* widget : VisibleWidgets()) {
            const auto* text = dynamic_cast<const Text*>(widget);
            if (!text || text->GetText().empty() || !IsInside(text->object, within)) continue;
            if (text->ScreenBounds().Overlaps(toasts[0]->ScreenBounds())) hidden.push_back(text->GetText());
        }
        return hidden;
    }

    /// A campaign fight that sends in nobody, with the hero standing at 0 and facing right.
    void EnterArena(HeroType main = HeroType::MasterYin, std::optional<HeroType> support = {}) {
        ChooseTeam(main, support);
        FightArena(game);
    }

    /// An enemy that reacts to hits, but neither moves, attacks nor dies.
    static Enemy& Dummy(float x, std::string_view id = "E1") {
        Enemy& enemy = Spawn(id, x);
        MakeTough(enemy);
        enemy.ai->Hold(BrainHold::Entrance, true);
        return enemy;
    }

    Playtest game;
};

}  // namespace ember

/*
 * Lays out the battle buttons from one table and turns what happens to them into presses and
 * releases on InputManager. Each button is stored under its enum value and then bound; the two
 * move buttons also get handlers that let a thumb slide between them. ShowHero repaints the
 * buttons for the hero on the field, and LateUpdate copies the waits from CountDownSkill, so the
 * panel keeps no cool-down state of its own.
 */
#include "battle/hud/skill_panel.h"

#include "battle/fighter/entity_play_animation.h"
#include "battle/hero/count_down_skill.h"
#include "core/tables/tables.h"
#include "engine/anim/rig.h"

namespace ember {
namespace {

struct ButtonLayout {
    BattleButton button;
    Vec2 center;  ///< From the bottom left corner, or with a negative x from the bottom right.
    float diameter;
    std::string_view icon;
    Color accent;
    std::vector<Key> keys;
};

/// All keep below the ground line, 180 up, where they hide no fighter.
std::vector<ButtonLayout> Layouts() {
    using enum BattleButton;
    // An empty icon name means that ShowHero supplies the picture. The upper skill buttons reach
    // highest, to 134 + 78 / 2 = 173, just under the ground line.
    return {{Left, {110, 88}, 116, "battle/hud#left", theme::kLilac, {Key::Left}},
            {Right, {256, 88}, 116, "battle/hud#right", theme::kLilac, {Key::Right}},
            {A, {-92, 88}, 134, "battle/hud#attack", theme::kGold, {Key::A}},
            {Q, {-318, 134}, 78, "", kWhite, {Key::Q}},
            {W, {-218, 134}, 78, "", kWhite, {Key::W}},
            {E, {-318, 48}, 78, "", kWhite, {Key::E}},
            {R, {-218, 48}, 78, "", kWhite, {Key::R}},
            {Up, {-430, 72}, 100, "battle/hud#jump", theme::kLilac, {Key::Space, Key::Up}},
            {Spell, {-542, 48}, 72, "", theme::kBlue, {Key::F}},
            {Expert, {-634, 48}, 72, "battle/hud#mastery", theme::kGold, {Key::G}}};
}

// Turns a centre into the corner nearest the screen's own corner. Left, at {110, 88} and 116 wide,
// gets {52, 30} from the bottom left; A, at {-92, 88} and 134 wide, gets {-25, 21} from the bottom
// right.
Place PlaceOf(const ButtonLayout& layout) {
    const Vec2 size(layout.diameter);
    const Vec2 corner = layout.center - Vec2{Sign(layout.center.x), 1} * size / 2.f;
    return layout.center.x < 0 ? Place::BottomRight(corner, size) : Place::BottomLeft(corner, size);
}

}  // namespace

SkillPanel::SkillPanel(const Place& place) : Widget(place) {
    constexpr Color kGlass = Color::Hex(0x6f6a9c, 0.6f);
    for (const ButtonLayout& layout : Layouts()) {
        auto& button = AddWidget<CoolDownButton>(object, std::string(NameOf(layout.button)), PlaceOf(layout),
                                                 layout.icon, layout.accent, layout.keys);
        // The lilac accent doubles as the mark of the movement buttons, so giving it to another
        // button would turn that one to glass too.
        if (layout.accent == theme::kLilac) button.color = kGlass;
        // Bind looks the widget up in this array, so it must be stored first.
        buttons_[static_cast<size_t>(layout.button)] = button;
        Bind(layout.button);
    }
    ButtonFor(BattleButton::Spell).icon->SetPlace(Place::Fill(-1));  // A spell's picture brings its own disc.
    // Each call looks up both move buttons, so this has to wait until the loop has made them.
    BindSlide(BattleButton::Left, BattleButton::Right);
    BindSlide(BattleButton::Right, BattleButton::Left);
}

void SkillPanel::Bind(BattleButton button) {
    CoolDownButton& widget = ButtonFor(button);
    widget.onDown.Add(this, [button] { InputManager::Instance().Press(button); });
    // A button answers to touch and to keys, so one may let go while the other still holds it; the
    // input is released only when nothing does.
    widget.onUp.Add(this, [button, &widget] {
        if (!widget.IsHeld()) InputManager::Instance().Release(button);
    });
}

// A thumb may rock from one move button to the other without lifting; it still belongs to the one it came down on.
void SkillPanel::BindSlide(BattleButton button, BattleButton opposite) {
    CoolDownButton& widget = ButtonFor(button);
    CoolDownButton& other = ButtonFor(opposite);
    // A thumb that came down on Left and rocks onto Right presses Right and releases Left, in that
    // order, so there is no moment without a direction. Entering a button while the opposite one
    // is not held does nothing.
    widget.onEnter.Add(this, [=] {
        InputManager& input = InputManager::Instance();
        if (input.IsHeld(button) || !input.IsHeld(opposite)) return;
        input.Press(button);
        input.Release(opposite);
    });
    // After a slide, lifting the thumb ends the press on the button it first touched, so that
    // button must also release the opposite input, unless the opposite widget is held in its own
    // right.
    widget.onUp.Add(this, [opposite, &other] {
        if (!other.IsHeld()) InputManager::Instance().Release(opposite);
    });
}

void SkillPanel::ShowHero(const Player& hero) {
    const Color accent = hero.anim->skeleAnim->GetRig().Accent();
    CoolDownButton& attack = ButtonFor(BattleButton::A);
    attack.color = accent;
    attack.icon->SetPicture(hero.infor.attackIcon);
    for (const Skill skill : kSkills) {
        CoolDownButton& button = ButtonFor(ButtonOf(skill));
        button.icon->SetPicture(hero.infor.skillIcons.at(IndexOf(skill)));
        button.SetAccent(accent);
    }

    // Without a spell the button is hidden and its old picture left alone, as there is no table
    // entry to look up.
    const std::optional<SpellType> spell = CountDownSkill::Ins->EquippedSpell();
    ButtonFor(BattleButton::Spell).SetActive(spell.has_value());
    if (spell) ButtonFor(BattleButton::Spell).icon->SetPicture(ShippedTables().spellData.Of(*spell).icon);
    ButtonFor(BattleButton::Expert).SetActive(CountDownSkill::Ins->HasMastery());
}

void SkillPanel::LateUpdate() {
    const CountDownSkill& waits = *CountDownSkill::Ins;
    // Spell and mastery are fed below even while ShowHero keeps their buttons hidden.
    for (const Skill skill : kSkills) ButtonFor(ButtonOf(skill)).ShowCountDown(waits.Of(skill));
    ButtonFor(BattleButton::Spell).ShowCountDown(waits.SpellCoolDown());
    ButtonFor(BattleButton::Expert).ShowCountDown(waits.ExpertCoolDown());
}

}  // namespace ember

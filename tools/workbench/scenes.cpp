/*
 * Turns the command-line words into one trial scene. The first word and the word count together
 * choose the branch, and a helper then creates an object and adds its components. Values are
 * written into a trial's public fields right after it is added, and the trial reads them once the
 * world runs.
 */
#include "workbench/scenes.h"

#include "battle/field/land_view.h"
#include "battle/hero/input_manager.h"
#include "core/screen/widgets.h"
#include "core/tables/tables.h"
#include "engine/base/fatal.h"
#include "engine/base/json.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "workbench/trials.h"

namespace ember {
namespace {

constexpr float kGroundY = -1.8f;

constexpr const char* kUsage = R"(usage: workbench SCENE
    skeleton RIG FIRST SECOND [loop]   A and S play the animations on tracks 0 and 1
    target RIG BONE ONCE LOOPED X Y    holds the bone at X Y; A plays the animations
    laser                              A fires
    path INDEX                         A and S fly that path; leaving the view is logged
    move                               logs the move buttons)";

template <class T>
T Number(const std::string& word) {
    // The word must be a JSON number: by that grammar -1.5 is one, while .5 and +2 are not.
    return Json::Parse(word, word).As<T>();
}

template <class Trial>
Trial& AddFigureTrial(const std::string& rig) {
    Object& figure = Instantiate("figure", {}, {0, kGroundY});
    // The skeleton goes on before the trial, which fetches it from this same object.
    figure.Add<Skeleton>(rig);
    return figure.Add<Trial>();
}

void BuildLaser(Object& object) {
    object.Add<LineRenderer>("effects/shapes#beam", 0.4f, theme::kEmber);
    object.Add<TestLaser>();
}

void BuildFlyer(int path) {
    // The check runs on the signed value, before it is stored in an unsigned index where -1 would
    // become huge. With 3 paths, 0 to 2 pass, and -1 and 3 are fatal.
    if (path < 0 || path >= std::ssize(ShippedTables().pathData.paths)) Fatal("there is no path {}", path);
    Object& flyer = Instantiate("flyer");
    flyer.Add<SpriteRenderer>("ui/icons#next");
    flyer.Add<TestMoveWithPath>().index = path;
    flyer.Add<testASD>();
}

void BuildMoveControl(Object& root) {
    MakeCanvas(root, CanvasLayer::Hud);
    auto& trial = root.Add<TestMoveBar>();
    const auto add = [&](BattleButton button, float x, const char* icon, Key key) {
        auto& round = AddWidget<RoundButton>(root, std::string(NameOf(button)), Place::BottomLeft({x, 40}, {120, 120}),
                                             icon, theme::kPaper, std::vector{key});
        // The handlers only pass the button's state to InputManager, which TestMoveBar polls. The
        // button is captured by value because the handlers outlive this call.
        round.onDown.Add(&trial, [button] { InputManager::Instance().Press(button); });
        round.onUp.Add(&trial, [button] { InputManager::Instance().Release(button); });
    };
    // The buttons are 120 wide and 220 - 70 = 150 apart, which leaves a gap of 30.
    add(BattleButton::Left, 70, "ui/icons#left", Key::Left);
    add(BattleButton::Right, 220, "ui/icons#right", Key::Right);
}

}  // namespace

void BuildTrialScene(const std::vector<std::string>& words) {
    const auto is = [&](std::string_view scene, size_t arguments) {
        // The size is compared first, so words[0] is not read from an empty list. For example,
        // "path 2" is two words and matches one argument.
        return words.size() == arguments + 1 && words[0] == scene;
    };
    Instantiate("camera").Add<Camera>();
    Instantiate("land", {}, {0, kGroundY}).Add<LandView>("dusk_pines");

    if (is("skeleton", 3) || is("skeleton", 4)) {
        auto& trial = AddFigureTrial<SkeletonTest>(words[1]);
        trial.animName = words[2];
        trial.animAnim2 = words[3];
        trial.isLoop = is("skeleton", 4);
    } else if (is("target", 6)) {
        auto& trial = AddFigureTrial<BossTargetTest>(words[1]);
        trial.boneName = words[2];
        trial.targetAnim = words[3];
        trial.anim = words[4];
        trial.targetPosition = {Number<float>(words[5]), Number<float>(words[6])};
    } else if (is("laser", 0)) {
        // From x = -5, the beam of length 10 reaches x = 5.
        Instantiate("laser", BuildLaser, {-5, 0});
    } else if (is("path", 1)) {
        BuildFlyer(Number<int>(words[1]));
    } else if (is("move", 0)) {
        Instantiate("controls", BuildMoveControl);
    } else {
        // A known scene with the wrong number of words ends here too, such as "path" without an
        // index.
        Fatal("{}", kUsage);
    }
}

}  // namespace ember

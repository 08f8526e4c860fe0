/*
 * Checks the life of objects and components: the order of hooks, hiding, destruction, handles and
 * parenting. A recording component appends each hook to one shared list, which tests take and
 * empty between phases, so each expectation covers only what happened since the last clearing.
 */
#include <gmock/gmock.h>

#include "engine/base/fatal.h"
#include "engine/scene/component.h"

namespace ember {
namespace {

using testing::ElementsAre;

std::vector<std::string> calls;

struct Recorder : Component {
    void Note(const char* hook) { calls.push_back(object.name + "." + hook); }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void Update() override { Note("update"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};

struct Scene : testing::Test {
    World world;

    static std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }
    static Object& Family() {
        return Instantiate("a", [](Object& parent) {
            parent.Add<Recorder>();
            parent.AddChild("b").Add<Recorder>();
            // Cleared as the template's last act, so a hook that ran too early would be missing
            // from the expected list.
            calls.clear();
        });
    }
};

TEST_F(Scene, HooksWaitForTheTemplateAndRunInOrder) {
    Object& parent = Family();
    world.Step();
    EXPECT_THAT(TakeCalls(), ElementsAre("a.create", "b.create", "a.enable", "b.enable", "a.start", "b.start",
                                         "a.update", "b.update"));

    parent.Children()[0]->Hide();
    parent.Hide();
    parent.Show();
    world.Step();
    // The child was hidden by itself, so hiding and showing the parent gives it no further hooks.
    // The parent is not started twice.
    EXPECT_THAT(TakeCalls(), ElementsAre("b.disable", "a.disable", "a.enable", "a.update"));
}

TEST_F(Scene, AnObjectMayHideItselfWhileBeingShown) {
    struct Shy : Component {
        void OnEnable() override { object.Hide(); }
    };
    Object& object = Instantiate("a", [](Object& built) {
        built.Add<Shy>();
        built.Add<Recorder>();
        calls.clear();
    });
    object.Show();
    world.Step();
    // Shy comes first and hides the object before the recorder is enabled, so no enable, start,
    // update or disable follows.
    EXPECT_THAT(TakeCalls(), ElementsAre("a.create"));
}

TEST_F(Scene, HandlesDieWithTheirObjectAndStayDead) {
    Object& parent = Family();
    const Ref<Recorder> child = parent.Children()[0]->Get<Recorder>();
    world.Step();
    calls.clear();

    parent.Children()[0]->Destroy();
    parent.Destroy();
    EXPECT_TRUE(child) << "usable until the step ends";
    world.Step();
    EXPECT_THAT(TakeCalls(), ElementsAre("b.disable", "a.disable", "b.destroy", "a.destroy"));

    Family();
    // New objects must not bring the old handle back to life.
    EXPECT_FALSE(child);
    EXPECT_THROW(child->Note("late"), FatalError);
}

TEST_F(Scene, ReparentingKeepsTheWorldPoseUnderAMirror) {
    Object& fighter = Instantiate("fighter", {}, {3, 1});
    fighter.SetScaleX(-1);
    Object& mark = Instantiate("mark", {}, {4, 2});
    mark.SetParent(&fighter);
    // The mark becomes local (-1, 1) under the mirrored fighter at (3, 1), so unmirroring moves it
    // to (2, 2).
    EXPECT_EQ(mark.Position(), Vec2(4, 2));
    EXPECT_EQ(mark.WorldScale(), Vec2(1, 1));
    EXPECT_EQ(fighter.Right(), Vec2(1, 0));

    fighter.SetScaleX(1);
    EXPECT_EQ(mark.Position(), Vec2(2, 2));
    fighter.Hide();
    EXPECT_FALSE(mark.IsActive());
    mark.SetParent(nullptr);
    EXPECT_TRUE(mark.IsActive());
}

}  // namespace
}  // namespace ember

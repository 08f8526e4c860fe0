/*
 * Checks that listeners run in the order they registered, may post and register from inside a
 * call, and fall silent with the component that owns them.
 */
#include "core/events/event_bus.h"

#include <gtest/gtest.h>

#include "engine/base/fatal.h"

namespace ember {
namespace {

struct Owner : Component {};

struct EventBusTest : testing::Test {
    World world;
    Owner* owner = &Instantiate("owner").Add<Owner>();
    std::string heard;
};

TEST_F(EventBusTest, ListenersRunInOrderAndMayPostAndRegister) {
    RegisterListener<EventID::OnLoadNewCampaign>(owner, [&](int level) {
        heard += std::to_string(level);
        // Registered while its event is being posted, so it waits for the next post. That is why
        // "late" is missing from the expected text.
        RegisterListener<EventID::OnLoadNewCampaign>(owner, [&] { heard += "late"; });
        PostEvent<EventID::OnLog>("inner");
    });
    RegisterListener<EventID::OnLog>(owner, [&](std::string_view line) { heard += line; });
    RegisterListener<EventID::OnLoadNewCampaign>(owner, [&] { heard += "second"; });

    PostEvent<EventID::OnLoadNewCampaign>(7);
    EXPECT_EQ(heard, "7innersecond");
}

TEST_F(EventBusTest, AListenerOutlastsHidingButEndsWithItsOwner) {
    RegisterListener<EventID::OnSwapHero>(owner, [&] { heard += "x"; });
    owner->object.Hide();
    PostEvent<EventID::OnSwapHero>();
    owner->object.Destroy();
    // Three posts leave one "x": the hidden owner still hears, but Destroy silences it at once,
    // before the world steps.
    PostEvent<EventID::OnSwapHero>();
    world.Step();
    PostEvent<EventID::OnSwapHero>();
    EXPECT_EQ(heard, "x");
}

TEST_F(EventBusTest, AnEventChosenAtRunTimeCannotDropItsPayload) {
    EXPECT_NO_THROW(PostEvent(EventID::MoveToSpells));
    EXPECT_THROW(PostEvent(EventID::OnEnemyDie), FatalError);
}

}  // namespace
}  // namespace ember

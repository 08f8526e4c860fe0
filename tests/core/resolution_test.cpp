/*
 * Narrows the camera's view for a while and checks that it returns to normal by itself, on the
 * menu event, or gives way to a set size.
 */
#include "core/screen/resolution.h"

#include <gtest/gtest.h>

#include "core/events/event_bus.h"
#include "engine/render/camera.h"

namespace ember {
namespace {

TEST(Resolution, NarrowedVisionRunsOnceAndNeverOutlastsItsFight) {
    World world;
    // A reference, so each later read sees the camera's present size, while normal keeps a copy.
    const float& size = Instantiate("camera").Add<Camera>().orthographicSize;
    const float normal = size;
    auto& field = Instantiate("field").Add<Resolution>();

    field.DecreaseVision(0.2f, 1, 2);
    world.Run(0.5f);
    field.DecreaseVision(0.2f, 9, 1);
    world.Run(0.5f);
    // The second call came during the first and changed nothing.
    EXPECT_EQ(size, 2);
    world.Run(0.6f);
    EXPECT_EQ(size, normal);

    field.DecreaseVision(0.2f, 1, 2);
    world.Run(0.5f);
    PostEvent<EventID::OnShowMainMenu>();
    EXPECT_EQ(size, normal);

    field.DecreaseVision(0.2f, 1, 2);
    field.SetCamSize(5);
    world.Run(2);
    EXPECT_EQ(size, 5);
}

}  // namespace
}  // namespace ember

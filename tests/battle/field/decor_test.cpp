/*
 * Takes a pooled decor through one play at each of two paces and waits for it to switch itself
 * off.
 */
#include "battle/field/decor_move.h"
#include "core/pools/player_composite_type.h"
#include "core/pools/poolers.h"
#include "support/game_test.h"

namespace ember {
namespace {

using Decor = GameTest;

TEST_F(Decor, APuffPlaysOnceAtItsPaceAndReturnsToItsPool) {
    EnterArena();
    for (const float pace : {1.f, 2.f}) {
        auto& decor = PlayerObjPooler::ins->GetObject<Decor_Move>(PlayerCompositeType::Decor, {0, 0});
        decor.OnInstance(pace);
        ASSERT_TRUE(decor.object.IsActive());
        // The limit shrinks with the pace: 1.5 s at pace 1, 0.75 s at pace 2.
        EXPECT_TRUE(game.WaitFor([&] { return !decor.object.IsActive(); }, 1.5f / pace)) << "at pace " << pace;
    }
}

}  // namespace
}  // namespace ember

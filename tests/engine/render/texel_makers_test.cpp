#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>

#include "engine/render/texture_store.h"

namespace ember {
namespace {

/// Jobs that each hold half of what may be held at once, and count how many are being made together.
struct Counting {
    static constexpr int kHalf = TexelMakers::kMostHeld / 2;

    std::atomic<int> made = 0, making = 0, mostMaking = 0;

    std::function<Bitmap()> Job() {
        return [this] {
            const int now = ++making;
            for (int most = mostMaking; now > most && !mostMaking.compare_exchange_weak(most, now);) {
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            --making;
            ++made;
            return Bitmap(1, 1);
        };
    }
};

TEST(TexelMakers, JobsBeyondWhatMayBeHeldAreAllMadeOnceWhicheverIsAwaitedFirst) {
    TexelMakers makers;
    Counting counting;
    std::vector<std::shared_ptr<TexelMakers::Job>> jobs;
    for (int i = 0; i < 12; ++i) jobs.push_back(makers.Start(Counting::kHalf, counting.Job()));

    // The last is still queued behind the bound while the first are made and held, so it is made here.
    for (auto job = jobs.rbegin(); job != jobs.rend(); ++job) {
        EXPECT_EQ(makers.Await(**job).Width(), 1);
        makers.Release(**job);
    }
    EXPECT_EQ(counting.made, 12);
    EXPECT_LE(counting.mostMaking, 3) << "two by the bound, and one more by the thread that waits";
}

TEST(TexelMakers, AJobHeldBackByAnotherTexturesTexelsIsMadeByTheOneWaitingForIt) {
    TexelMakers makers;
    Counting counting;
    // Made, and never written: they hold all that may be held.
    const auto first = makers.Start(Counting::kHalf, counting.Job()),
               second = makers.Start(Counting::kHalf, counting.Job());
    while (counting.made < 2) std::this_thread::sleep_for(std::chrono::milliseconds(1));

    const auto held = makers.Start(Counting::kHalf, counting.Job());
    EXPECT_EQ(makers.Await(*held).Width(), 1);
    for (const auto& job : {first, second, held}) makers.Release(*job);
}

TEST(TexelMakers, AFailureReachesTheOneWaitingAndLeavesTheRestToBeMade) {
    TexelMakers makers;
    Counting counting;
    const auto failing = makers.Start(TexelMakers::kMostHeld, []() -> Bitmap { throw std::runtime_error("damaged"); });
    const auto after = makers.Start(Counting::kHalf, counting.Job());
    EXPECT_THROW(makers.Await(*failing), std::runtime_error);
    makers.Release(*failing);
    EXPECT_EQ(makers.Await(*after).Width(), 1);
    makers.Release(*after);
}

TEST(TexelMakers, ADroppedJobIsNotMadeIfItHadNotStarted) {
    TexelMakers makers;
    Counting counting;
    std::vector<std::shared_ptr<TexelMakers::Job>> jobs;
    for (int i = 0; i < 12; ++i) jobs.push_back(makers.Start(Counting::kHalf, counting.Job()));
    // The last first: those behind the bound have not started, and dropping them lets none of the others start.
    for (auto job = jobs.rbegin(); job != jobs.rend(); ++job) makers.Drop(**job);
    const int made = counting.made;
    EXPECT_LE(made, 2);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(counting.made, made) << "nothing was made after being dropped";
}

}  // namespace
}  // namespace ember

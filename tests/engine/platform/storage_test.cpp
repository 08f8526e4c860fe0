/*
 * Tests what is kept on disk, from time stamps up to preferences, with the emphasis on when a
 * write reaches its file. DataFolder takes writes without waiting for the disk, answers reads from
 * what is still waiting, and finishes the waiting writes when it is destroyed. The tests hold the
 * disk, kill a process or damage a file to catch it in between. Each works in a temporary folder
 * of its own, where files can be read directly, past DataFolder.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <future>
#include <optional>

#include "engine/platform/clock.h"
#include "engine/platform/disk_writer.h"
#include "engine/platform/preferences.h"
#include "support/temp_folder.h"

namespace ember {
namespace {

TEST(TimeStamp, ReadsWhatItWritesAndRefusesTheRest) {
    const std::optional<LocalTime> time = ParseTimeStamp("02/29/2024 07:05:09");
    ASSERT_TRUE(time);
    // 2024 is a leap year, so February 29 is accepted and a day later is March 1; the same date in
    // 2023 is refused below.
    EXPECT_EQ(FormatTimeStamp(*time + kSecondsPerDay), "03/01/2024 07:05:09");
    EXPECT_EQ(ParseTimeStamp("02-29-2024 07_05_09"), time);
    for (const char* text : {"", "None", "02/29/2023 07:05:09", "13/01/2024 00:00:00", "01/01/2024 24:00:00",
                             "01/01/2024 00:00:61", "01/01/2024", "01/01/2024 00:00:00 x", "1/1/99999999999 0:0:0"}) {
        EXPECT_FALSE(ParseTimeStamp(text)) << text;
    }
}

TEST(DataFolder, AKilledProcessLeavesAWholeFileWithAllThatWasDrained) {
    const TempFolder temp;
    constexpr int kDrained = 100, kWrites = 300;
    const pid_t child = fork();
    if (child == 0) {
        auto folder = std::make_unique<DataFolder>(temp.Path());
        auto prefs = std::make_unique<Preferences>(*folder);
        for (int i = 1; i <= kWrites; ++i) {
            prefs->SetInt("count", i);
            if (i != kDrained) continue;
            // The preferences use the folder, so they go first. Ending the folder then drains its
            // writes, which guarantees that at least 100 is on disk before the rest are written.
            prefs.reset();
            folder.reset();
            folder = std::make_unique<DataFolder>(temp.Path());
            prefs = std::make_unique<Preferences>(*folder);
        }
        // Ends the child at once, with no destructors run, so writes still waiting are lost. It
        // also keeps the child from going on into the parent's checks.
        raise(SIGKILL);
    }
    waitpid(child, nullptr, 0);

    DataFolder folder(temp.Path());
    const Preferences prefs(folder);
    EXPECT_EQ(prefs.Origin(), LoadResult::Intact);
    // How many of the later writes got through depends on timing, so any count from 100 to 300 is
    // right.
    EXPECT_GE(prefs.GetInt("count"), kDrained);
    EXPECT_LE(prefs.GetInt("count"), kWrites);
}

/// A folder whose disk is kept busy, as if by another program.
class HeldDisk : public testing::Test {
protected:
    HeldDisk() { folder->HoldDisk(); }

    const TempFolder temp;
    // Declared after temp, so it is destroyed first and its last writes still find their
    // directory.
    std::optional<DataFolder> folder{temp.Path()};
};

TEST_F(HeldDisk, AWriteWaitsForNothingAndIsReadBackFromMemory) {
    constexpr int kWrites = 50;
    constexpr auto kPatience = std::chrono::seconds(20);
    // Writes that waited for the disk would still be waiting when the patience ran out.
    auto writes = std::async(std::launch::async, [&] {
        Preferences prefs(*folder);
        for (int i = 1; i <= kWrites; ++i) prefs.SetInt("count", i);
    });
    const bool isDoneWhileHeld = writes.wait_for(kPatience) == std::future_status::ready;
    // Without this, writes that do wait for the disk would never finish, and get() below would
    // hang instead of letting the test fail.
    if (!isDoneWhileHeld) folder->ReleaseDisk();
    writes.get();
    ASSERT_TRUE(isDoneWhileHeld);

    // Nothing is on disk yet, so the 50 read back next can only come from the text the folder
    // still holds.
    EXPECT_FALSE(temp.Read(Preferences::kFileName));
    EXPECT_EQ(Preferences(*folder).GetInt("count"), kWrites);
}

TEST_F(HeldDisk, TheEndWaitsUntilTheNewestOfEveryFileIsOnTheDisk) {
    for (const char* text : {"1", "2", "3"}) {
        folder->Write("list", std::string("list ") + text);
        folder->Write("count", std::string("count ") + text);
    }
    // The disk is still held here: ending the folder must write what waits all the same.
    folder.reset();
    for (const std::string name : {"list", "count"}) {
        EXPECT_EQ(temp.Read(name), name + " 3");
        EXPECT_EQ(temp.Read("backup/" + name), name + " 3");
    }
}

TEST(DiskWriter, WritesEachFileWhereItsNewestTextWasHandedOver) {
    const TempFolder temp;
    DiskWriter disk(temp.Path(), Durability::PowerLoss);
    disk.Hold();
    for (const char* name : {"count", "list", "count", "other", "list"}) disk.Write(name, name, false);
    // Writing a waiting file again moves it to the back: count gives up its first place for its
    // third, and list its second for the last.
    EXPECT_EQ(disk.Waiting(), (std::vector<std::string>{"count", "other", "list"}));
    disk.Release();
}

TEST(DataFolder, FallsBackOnTheNewestCopyAndKeepsEveryDamagedFile) {
    const TempFolder temp;
    {
        // The folder lives only in this block, so its writes are on disk before the file is
        // damaged below.
        DataFolder folder(temp.Path());
        for (const char* text : {"good 1", "good 2", "good 3"}) folder.Write("file", text);
    }
    for (const char* damage : {"first", "second"}) {
        temp.Write("file", damage);
        {
            DataFolder folder(temp.Path());
            EXPECT_EQ(folder.Load("file", [](const std::string& text) { return text.starts_with("good"); }),
                      LoadResult::Restored);
        }
        // Loading also puts the good copy back in place of the damaged file, which lets the second
        // round start from the same state.
        EXPECT_EQ(temp.Read("file"), "good 3");
    }
    EXPECT_EQ(temp.Read("file.damaged"), "first");
    EXPECT_EQ(temp.Read("file.damaged.2"), "second");
}

TEST(Preferences, KeepsValuesExactlyAndStoresABatchAsOne) {
    const TempFolder temp;
    DataFolder folder(temp.Path(), Durability::ProcessEnd);
    Preferences prefs(folder);
    {
        const Preferences::Batch batch(prefs);
        prefs.SetFloat("volume", 0.3f);
        prefs.SetString("odd \"key\"", "back\\slash\n");
        // An open batch has stored nothing; both values are written together when it ends.
        EXPECT_FALSE(temp.Read(Preferences::kFileName));
    }
    const Preferences again(folder);
    // Compared exactly: 0.3 has no exact binary form, so the stored form must keep enough digits
    // to give the same float back.
    EXPECT_EQ(again.GetFloat("volume"), 0.3f);
    EXPECT_EQ(again.GetString("odd \"key\""), "back\\slash\n");
}

}  // namespace
}  // namespace ember

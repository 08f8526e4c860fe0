#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "engine/platform/clock.h"
#include "engine/platform/preferences.h"
#include "support/temp_folder.h"

namespace ember {
namespace {

TEST(TimeStamp, ReadsWhatItWritesAndRefusesTheRest) {
    const std::optional<LocalTime> time = ParseTimeStamp("02/29/2024 07:05:09");
    ASSERT_TRUE(time);
    EXPECT_EQ(FormatTimeStamp(*time + kSecondsPerDay), "03/01/2024 07:05:09");
    EXPECT_EQ(ParseTimeStamp("02-29-2024 07_05_09"), time);
    for (const char* text : {"", "None", "02/29/2023 07:05:09", "13/01/2024 00:00:00", "01/01/2024 24:00:00",
                             "01/01/2024 00:00:61", "01/01/2024", "01/01/2024 00:00:00 x", "1/1/99999999999 0:0:0"}) {
        EXPECT_FALSE(ParseTimeStamp(text)) << text;
    }
}

TEST(DataFolder, AKilledProcessLeavesEveryCompletedWrite) {
    const TempFolder temp;
    constexpr int kWrites = 200;
    const pid_t child = fork();
    if (child == 0) {
        DataFolder folder(temp.Path());
        Preferences prefs(folder);
        for (int i = 1; i <= kWrites; ++i) prefs.SetInt("count", i);
        raise(SIGKILL);
    }
    waitpid(child, nullptr, 0);

    DataFolder folder(temp.Path());
    const Preferences prefs(folder);
    EXPECT_EQ(prefs.Origin(), LoadResult::Intact);
    EXPECT_EQ(prefs.GetInt("count"), kWrites);
}

TEST(DataFolder, FallsBackOnTheNewestCopyAndKeepsEveryDamagedFile) {
    const TempFolder temp;
    {
        DataFolder folder(temp.Path());
        for (const char* text : {"good 1", "good 2", "good 3"}) folder.Write("file", text);
    }
    for (const char* damage : {"first", "second"}) {
        temp.Write("file", damage);
        DataFolder folder(temp.Path());
        EXPECT_EQ(folder.Load("file", [](const std::string& text) { return text.starts_with("good"); }),
                  LoadResult::Restored);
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
        EXPECT_FALSE(temp.Read(Preferences::kFileName));
    }
    const Preferences again(folder);
    EXPECT_EQ(again.GetFloat("volume"), 0.3f);
    EXPECT_EQ(again.GetString("odd \"key\""), "back\\slash\n");
}

}  // namespace
}  // namespace ember

/*
 * Records a fight played by the bot and checks the mix that was heard: its length, voices, peaks
 * and loudness. The recording has to be stopped before it can be judged, and stopping hands it
 * over just once.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "core/services/audio_manager.h"
#include "support/game_test.h"

namespace ember {
namespace {

class RecordTest : public GameTest {
protected:
    // Removing a file that was never written is no error, so a test that fails early still ends
    // quietly.
    ~RecordTest() override { std::filesystem::remove(file); }

    const std::string file = testing::TempDir() + "/fight.wav";
};

TEST_F(RecordTest, AFightIsHeardAsTheGameMixesItLevelAndUnclipped) {
    EnterArena();
    Dummy(2);
    Dummy(-2);
    game.Record(file);
    RunBot(game, 6);
    const Recording recording = *game.StopRecording();
    EXPECT_FALSE(game.StopRecording()) << "only once";

    EXPECT_NEAR(recording.tally.seconds, 6, 0.05);
    // Summed over the kinds, since it does not matter which of them a blow makes.
    int hits = 0;
    for (const char* hit : {"hit", "hit_blade", "hit_metal", "hit_magic", "hit_crit"})
        hits += AudioManager::instance->TimesPlayed(hit);
    EXPECT_GT(hits, 0);
    EXPECT_GE(recording.tally.mostVoices, 2) << "blows and the hits they land, at once";
    EXPECT_LE(recording.tally.mostVoices, AudioOutput::kChannelCount);
    EXPECT_EQ(recording.tally.clipped, 0);
    EXPECT_LT(recording.heard.truePeak, -0.5);
    // The battle music, which began before the recording, with the fight over it.
    EXPECT_GT(recording.heard.integrated, -24);
    EXPECT_LT(recording.heard.integrated, -12);
}

}  // namespace
}  // namespace ember

/*
 * Writes small source folders of pictures, sounds, scores and JSON, bakes them, and reads the
 * baked atlases and waves back to check what came out. A test puts its sources, calls Run, and
 * then looks at the report or decodes an output. The folder outlives a single Run, so a later Run
 * in the same test meets the ledger and outputs of the one before; the tests of rebaking, of
 * lasting faults and of restored sounds depend on that. Only the end of the test clears the
 * folder.
 */
#include "bake/bake.h"

#include <gmock/gmock.h>
#include <zstd.h>

#include <cstring>
#include <nlohmann/json.hpp>

#include "bake/hearing.h"
#include "bake/wave.h"

namespace ember::bake {
namespace {

using nlohmann::json;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

std::string Svg(const std::string& body, const std::string& attributes = "") {
    return fmt::format("<svg xmlns='http://www.w3.org/2000/svg' {}>\n{}</svg>", attributes, body);
}

const std::string kSquare = "<rect width='10' height='10'/>";
const std::string kScoreHeader = "X:1\nM:4/4\nL:1/4\nQ:1/4=240\nK:C\n";

class BakeTest : public testing::Test {
protected:
    // Gives each test the family 'beep', which most of the sounds below are made from. The paths
    // are declared further down but are already built when this body runs.
    BakeTest() { Put("audio/_families.sounds", "beep: sine .2 hz=800"); }
    ~BakeTest() override { remove_all(folder); }

    void Put(const char* name, const std::string& text) { WriteFile(sources / name, text); }
    Report Run(size_t version = 1) { return Bake(sources, output, version); }

    // The index follows the order of the picture groups in the SVG, from 0.
    json Picture(const std::string& atlas, size_t index) {
        return json::parse(ReadFile(output / (atlas + ".atlas")))["pictures"][index];
    }

    /// 0xAARRGGBB, so many texels from the picture's top left.
    uint32_t Texel(const std::string& atlas, size_t index, int x, int y) {
        // The atlas gives each picture an offset and a length into the shared texel file, and that
        // piece is unpacked by itself. A gutter one texel wide surrounds the picture, hence the 2
        // added to each side and the 1 added to x and y. A picture 8 wide has rows of 10, so (-1,
        // 4) reads texel 5 * 10 + 0 = 50, which lies in the gutter.
        const json picture = Picture(atlas, index);
        const std::string packed =
            ReadFile(output / (atlas + ".texels")).substr(picture["bytes"][0], picture["bytes"][1]);
        const int width = picture["texels"][0].get<int>() + 2, height = picture["texels"][1].get<int>() + 2;
        // The limit holds for the padded size, gutter included.
        EXPECT_LE(std::max(width, height), 2048);
        std::vector<uint32_t> texels(width * height);
        ZSTD_decompress(texels.data(), texels.size() * sizeof(uint32_t), packed.data(), packed.size());
        return texels.at((y + 1) * width + x + 1);
    }

    // Skips the header and turns the 16-bit samples into floats, with 32767 becoming 1. The
    // samples of all channels stay in one row, as they are in the file.
    Samples Wave(const char* name) {
        constexpr size_t kHeaderBytes = 44;
        const std::string bytes = ReadFile(output / name).substr(kHeaderBytes);
        std::vector<int16_t> pcm(bytes.size() / 2);
        std::memcpy(pcm.data(), bytes.data(), bytes.size());
        Samples samples(pcm.begin(), pcm.end());
        Amplify(samples, 1.f / INT16_MAX);
        return samples;
    }

    // The process id keeps test processes that run at the same time out of each other's folders.
    // This has to be declared before the two paths below, which are built from it.
    const Path folder = Path(testing::TempDir()) / fmt::format("emberwake-bake-test-{}", getpid());
    const Path sources = folder / "assets", output = folder / "baked";
};

TEST_F(BakeTest, PicturesAreTrimmedAroundTheirPivotsAndKeepTheirGlow) {
    Put("a.svg", Svg(R"svg(
        <filter id="glow" x="-9" y="-9" width="19" height="19"><feGaussianBlur stdDeviation="20"/></filter>
        <g id="plain" transform="translate(300 70)"><rect x="-10" y="-40" width="30" height="40"/></g>
        <g id="boxed" data-box="0 0 8 4" data-scale="1"><rect width="50" height="50" fill="red" opacity=".5"/></g>
        <g id="glowing"><circle r="20" filter="url(#glow)"/></g>)svg"));
    ASSERT_THAT(Run().errors, IsEmpty());

    // Measured from the group's origin, so the translation drops out, and with y turned upwards:
    // the rectangle from -40 to 0 becomes 0 to 40. Half a unit is left free on each side.
    EXPECT_EQ(Picture("a", 0)["min"], json({-10.5, -0.5}));
    EXPECT_EQ(Picture("a", 0)["max"], json({20.5, 40.5}));
    // The trimmed width is 20.5 + 10.5 = 31 units, at two texels a unit. The next picture sets its
    // own box and a scale of 1, so its 8 units make 8 texels.
    EXPECT_EQ(Picture("a", 0)["texels"][0], 62);
    EXPECT_EQ(Picture("a", 1)["texels"][0], 8);
    // Half opaque red: alpha is 0x80, and the red is halved to 0x80 with it.
    EXPECT_EQ(Texel("a", 1, 0, 0), 0x80800000) << "alpha is premultiplied";
    EXPECT_EQ(Texel("a", 1, -1, 4), 0x80800000) << "the gutter repeats the edge";
    // The bare circle ends at 20, so trimming to the shape without its blur would cut the glow
    // off.
    EXPECT_GT(Picture("a", 2)["max"][0], 55);
}

TEST_F(BakeTest, LargePicturesAreScaledToFit) {
    // At two texels a unit these would be 5120 wide, far over the limit that Texel checks.
    Put("land.svg", Svg("<g id='far'><rect width='2560' height='1500' fill='red'/></g>"
                        "<g id='near'><rect width='2560' height='1500' fill='blue'/></g>"));
    ASSERT_THAT(Run().errors, IsEmpty());
    // The size in units stays that of the source; only the texels get fewer. The point sampled
    // below is near the far corner of the reduced picture, and the two colours show that each
    // index reads its own texels.
    EXPECT_NEAR(Picture("land", 1)["max"][0], 2560, 2);
    EXPECT_EQ(Texel("land", 0, 2000, 900), 0xffff0000);
    EXPECT_EQ(Texel("land", 1, 2000, 900), 0xff0000ff);
}

TEST_F(BakeTest, IncludedShapesAreRecolouredPerPictureAndFollowTheirSource) {
    const auto shared = [](const char* colour) {
        return Svg(
            "<linearGradient id='paint'><stop stop-color='var(--gem)'/></linearGradient>"
            "<rect id='gem' width='9' height='9' fill='url(#paint)'/>",
            fmt::format("style='--gem:{}'", colour));
    };
    // The leading underscore marks a source that is only included: it has no picture of its own,
    // yet is not reported for that.
    Put("_gems.svg", shared("red"));
    Put("a.svg", Svg("<g id='a'><use href='#gem'/></g><g id='b' style='--gem:blue'><use href='#gem'/></g>",
                     "data-include='_gems.svg'"));
    ASSERT_THAT(Run().errors, IsEmpty());
    // The first picture takes the colour set on the included file's root, while the second
    // overrides the variable on its own group.
    EXPECT_EQ(Texel("a", 0, 5, 5), 0xffff0000);
    EXPECT_EQ(Texel("a", 1, 5, 5), 0xff0000ff);

    // Only the included file changes, so the baker has to know who includes it. The report names
    // the includer alone.
    Put("_gems.svg", shared("lime"));
    EXPECT_THAT(Run().baked, ElementsAre("a.svg"));
    EXPECT_EQ(Texel("a", 0, 5, 5), 0xff00ff00);
}

TEST_F(BakeTest, OnlyWhatChangedIsBakedAgainAndLeftoversAreRemoved) {
    Put("a.json", "1");
    Put("b.json", "2");
    Put("kit/c.sounds", "old: beep");
    const size_t all = Run().baked.size();
    // Writing the same text again is no change, even though the file is newly written.
    Put("a.json", "1");
    EXPECT_THAT(Run().baked, IsEmpty());

    Put("kit/c.sounds", "renamed: beep");
    // A missing output is baked again though its source is unchanged, and a missing source takes
    // its output with it. The sound file keeps its name here, so old.wav has to be traced to the
    // sound that is no longer in it.
    remove(output / "a.json");
    remove(sources / "b.json");
    EXPECT_THAT(Run().baked, ElementsAre("a.json", "kit/c.sounds"));
    EXPECT_FALSE(exists(output / "b.json"));
    EXPECT_FALSE(exists(output / "sounds/old.wav"));

    // One fewer than the first run, because b.json is gone.
    EXPECT_EQ(Run(2).baked.size(), all - 1) << "a new baker bakes everything";
    WriteFile(output / ".ledger", "{\"bak");
    EXPECT_EQ(Run(2).baked.size(), all - 1) << "so does a damaged ledger";
}

// Baking deletes leftovers from its output folder, so it must refuse one that already holds
// something else. No Run has come before, so there is no ledger in it.
TEST_F(BakeTest, AFolderWithOtherFilesInItIsLeftAlone) {
    WriteFile(output / "letter.txt", "precious");
    EXPECT_ANY_THROW(Run());
    EXPECT_TRUE(exists(output / "letter.txt"));
}

TEST_F(BakeTest, FaultsNameTheirFileAndLineUntilMended) {
    const struct {
        const char* file;
        std::string text;
        const char* error;
    } cases[] = {
        {"x.json", "{\n\"a\": 1,\n}", "x.json:3: "},
        {"x.json", "", "x.json:1: "},
        {"x.svg", Svg("<g id='a'>\n<rect></g>"), "x.svg:3: malformed"},
        {"x.svg", Svg(kSquare), "x.svg: has no pictures"},
        {"x.svg", Svg("<g id='a'/>"), "x.svg:2: picture 'a': it draws nothing"},
        {"x.svg", Svg("<g id='a'/>\n<g id='a'/>"), "x.svg:3: the id 'a' is used twice"},
        {"x.svg", Svg("<g id='a' fill='url(#gone)'/>"), "x.svg:2: nothing has the id 'gone'"},
        {"x.svg", Svg("<g id='a' fill='var(--x)'/>"), "x.svg:2: the variable '--x'"},
        {"x.svg", Svg("<g id='a' data-scale='big'/>"), "x.svg:2: data-scale"},
        {"x.svg", Svg("<g id='a' data-slice='6 1 6 1'>" + kSquare + "</g>"), "x.svg:2: data-slice"},
        {"x.svg", Svg("", "data-include='gone.svg'"), "x.svg:1: there is no gone.svg"},
        {"x.sounds", "a: beep\nb: boop", "x.sounds:2: 'boop'"},
        {"x.sounds", "a: beep\n + a", "x.sounds:2: 'a' contains itself"},
        {"x.sounds", "a: beep hz=3", "x.sounds:1: 'hz'"},
        {"x.sounds", "a: sine 1 hz=300>", "x.sounds:1: '' is not a number"},
        {"x.sounds", "\na: room=.5", "x.sounds:2: 'a' is silent"},
        {"x.abc", kScoreHeader + "CDEF|\nCDE|CDEF|\n", "x.abc:7: "},
        {"x.abc", kScoreHeader + "z4|\n", "x.abc: plays nothing"},
    };
    for (const auto& [file, text, error] : cases) {
        Put(file, text);
        // The second run sees an unchanged source and must still report the fault, so a failed
        // bake may not be remembered as done. ElementsAre also demands that one fault gives
        // exactly one error.
        for (int run = 0; run < 2; ++run) EXPECT_THAT(Run().errors, ElementsAre(HasSubstr(error))) << text;
        // Clears the way for the next case, which may use another file name, and shows that the
        // error goes with its file.
        remove(sources / file);
        EXPECT_THAT(Run().errors, IsEmpty());
    }
}

TEST_F(BakeTest, TwoSoundsOfOneNameAreRefusedAndTheSurvivorIsRestored) {
    Put("a.sounds", "hit: beep");
    Run();
    const Samples original = Wave("sounds/hit.wav");
    Put("b.sounds", "hit: noise 1");
    EXPECT_THAT(Run().errors, ElementsAre("a.sounds and b.sounds both make sounds/hit.wav"));
    remove(sources / "b.sounds");
    EXPECT_THAT(Run().errors, IsEmpty());
    // Equal to the last sample, so the survivor is baked anew and not left missing or holding the
    // other's noise.
    EXPECT_TRUE(Wave("sounds/hit.wav") == original);
}

TEST_F(BakeTest, SoundsComeOutLevelWithHeadroomAndWithoutClicks) {
    Put("a.sounds", "faint: beep gain=.01\n strong: beep gain=20\n loud: noise .1 hold=.1 level=10");
    ASSERT_THAT(Run().errors, IsEmpty());
    // The gains are 2000 times apart, yet the peaks must nearly agree.
    EXPECT_NEAR(Peak(Wave("sounds/faint.wav")), Peak(Wave("sounds/strong.wav")), 0.01);
    const Samples loud = Wave("sounds/loud.wav");
    EXPECT_LT(Peak(loud), FromDecibels(-3));
    // A wave that starts or stops away from zero would be heard as a click.
    EXPECT_EQ(loud.front(), 0);
    EXPECT_EQ(loud.back(), 0);
}

TEST_F(BakeTest, NoiseAndWhatIsDrivenStayUnder10KHzWhileASineKeepsItsTop) {
    Put("a.sounds",
        "hiss: noise .4\n pops: crackle .4 hz=300\n driven: saw .4 hz=900 drive=4\n bright: sine .4 hz=12000");
    ASSERT_THAT(Run().errors, IsEmpty());
    for (const char* name : {"sounds/hiss.wav", "sounds/pops.wav", "sounds/driven.wav"}) {
        EXPECT_LT(Hear(Wave(name), 1).above10k, 0.05) << name;
    }
    // Shows that the low figures above come from the sounds themselves and not from a top that is
    // lost in writing or measuring.
    EXPECT_GT(Hear(Wave("sounds/bright.wav"), 1).above10k, 0.9);
}

TEST_F(BakeTest, TunesComeOutAtOneLoudnessLessTheirLevel) {
    const std::string notes = "CEGc|cGEC|CEGc|cGEC|\n";
    Put("fight.abc", kScoreHeader + notes);
    // The level stands in a comment line of the score, ahead of the header.
    Put("home.abc", "% level=-3\n" + kScoreHeader + notes);
    ASSERT_THAT(Run().errors, IsEmpty());
    const double fight = Hear(Wave("music/fight.wav"), 2).integrated, home = Hear(Wave("music/home.wav"), 2).integrated;
    EXPECT_NEAR(fight, -17.5, 0.5);
    EXPECT_NEAR(fight - home, 3, 0.2);
    Put("bad.abc", "% level=loud\n" + kScoreHeader + notes);
    EXPECT_THAT(Run().errors, ElementsAre(HasSubstr("bad.abc: 'loud' is not a level")));
}

TEST_F(BakeTest, MusicIsAsLongAsItsScoreAndRingsOnOverItsStart) {
    // Two bars of one second each. The first is all rest, and the last note ends with the score,
    // so its ring has to wrap round to the start.
    Put("tune.abc", kScoreHeader + "z4|z2 CE|\n");
    ASSERT_THAT(Run().errors, IsEmpty());
    Samples tune = Wave("music/tune.wav");
    // The factor 2 stands for the two channels.
    EXPECT_EQ(tune.size(), 2 * SampleCount(2));
    tune.resize(SampleCount(0.1));
    // The opening is a rest, so sound here can only be what rings on from the end.
    EXPECT_GT(Peak(tune), 0.02);
}

}  // namespace
}  // namespace ember::bake

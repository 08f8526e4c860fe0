/*
 * Runs a script line by line against the game. `Words` cuts a line into typed arguments, and
 * `RunCommand` picks the command by its first word and lets it take what it needs. Words left over
 * are an error. A fatal error from a command is raised again with its line, so the first failure
 * ends the script and says where.
 */
#include "playtest/script.h"

#include <charconv>
#include <cmath>
#include <ranges>

#include "engine/base/fatal.h"
#include "playtest/bot.h"
#include "playtest/career.h"
#include "playtest/fights.h"
#include "playtest/monkey.h"
#include "playtest/parity.h"
#include "playtest/playtest.h"
#include "playtest/soak.h"
#include "playtest/state.h"

namespace ember {
namespace {

/// Hands out a line's words one by one.
class Words {
public:
    // Blanks are skipped here and after each word, so `rest_` never starts with one. That is why
    // an empty `rest_` is enough to mean the line is done, even after trailing blanks.
    explicit Words(std::string_view line) : rest_(line) { SkipBlanks(); }

    bool Done() const { return rest_.empty(); }
    // Hands over the remainder with its inner blanks, as a path may need, and leaves nothing
    // behind, so the line then counts as used up.
    std::string_view Rest() { return std::exchange(rest_, {}); }

    std::string_view Word() {
        if (Done()) Fatal("a word is missing");
        // For the last word the search finds no blank and returns `npos`, and `substr` then takes
        // all that is left.
        const std::string_view word = rest_.substr(0, rest_.find_first_of(kBlanks));
        rest_.remove_prefix(word.size());
        SkipBlanks();
        return word;
    }

    template <class T = float>
    T Number() {
        const std::string_view word = Word();
        T number{};
        const auto [stop, error] = std::from_chars(word.begin(), word.end(), number);
        // The whole word must be used: `12px` fails, and so does `2.5` where an `int` is wanted.
        if (error != std::errc{} || stop != word.end()) Fatal("\"{}\" is not a number", word);
        return number;
    }

    template <NamedEnum E>
    E Name() {
        const std::string_view word = Word();
        const std::optional<E> value = ParseEnum<E>(word);
        if (!value) Fatal("unknown name \"{}\"", word);
        return *value;
    }

private:
    // The carriage return counts as a blank, so lines that end in `\r\n` read like the others.
    static constexpr std::string_view kBlanks = " \t\r";

    // If nothing but blanks is left, the search returns `npos`, which the minimum cuts down to the
    // length, as `remove_prefix` may not go past the end.
    void SkipBlanks() { rest_.remove_prefix(std::min(rest_.find_first_not_of(kBlanks), rest_.size())); }

    std::string_view rest_;
};

void Soak(Playtest& game, Words& words) {
    // Read in a statement of its own, because C++ does not fix the order in which function
    // arguments are evaluated. The same goes for other commands that take two words.
    const float minutes = words.Number();
    fmt::print("{}", RunSoak(game, minutes, words.Name<SoakStart>()).Report());
}

void StartFight(Playtest& game, Words& words) {
    const std::string_view kind = words.Word();
    if (kind == "campaign") return FightCampaign(game, words.Number<int>());
    if (kind == "elite") return FightCampaign(game, words.Number<int>(), HardMode::Elite);
    if (kind == "trial") return FightTrial(game, words.Name<HeroType>());
    if (kind == "boss") {
        const std::string_view slot = words.Word();
        if (slot != "left" && slot != "right") Fatal("the slot is left or right, not \"{}\"", slot);
        return FightBoss(game, slot == "left");
    }
    if (kind == "defense") return FightDefense(game, words.Number<int>());
    if (kind == "arena") return FightArena(game);
    Fatal("unknown kind of fight \"{}\"", kind);
}

void ChooseHero(std::string_view name) {
    const std::optional<HeroType> hero = ParseEnum<HeroType>(name);
    if (!hero) Fatal("unknown hero \"{}\"", name);
    ChooseTeam(*hero);
}

std::string DescribeBout(const Bout& bout) {
    // The missing outcome must be tested first: an empty optional equals neither result and would
    // otherwise be called lost.
    const char* outcome = !bout.outcome ? "undecided" : bout.outcome == Outcome::Win ? "won" : "lost";
    return fmt::format("{} after {:.0f} s with {:.0f}% health", outcome, bout.seconds, bout.health * 100);
}

void PrintBout(const Bout& bout) { fmt::print("{}\n", DescribeBout(bout)); }

/// A line for each hero, then how far the slowest and the quickest winners lie from the median winner.
void PrintPar(Playtest& game, Words& words) {
    const int level = words.Number<int>();
    const float seconds = words.Number();
    const float decisions = words.Done() ? kBotDecisionsASecond : words.Number();
    const std::vector<HeroBout> bouts = CompareHeroes(game, level, seconds, decisions);
    std::vector<float> times;
    for (const auto& [hero, bout] : bouts) {
        // Losing and undecided bouts stay out of the median, though their lines below still show
        // their time as a share of it.
        if (bout.outcome == Outcome::Win) times.push_back(bout.seconds);
    }
    std::ranges::sort(times);
    // For an even count this is the upper of the two middle times: of four winners, the third.
    // Times of 30, 40 and 60 s give 40, and the slowest shows as 1.50. Without a winner it is 0,
    // which the lines below check before dividing.
    const float median = times.empty() ? 0 : times[times.size() / 2];
    for (const auto& [hero, bout] : bouts) {
        fmt::print("{:9} {}  {:.2f} of the median\n", NameOf(hero), DescribeBout(bout),
                   median > 0 ? bout.seconds / median : 0);
    }
    fmt::print("{} of {} won, in {:.0f} to {:.0f} s, the median {:.0f} s\n", times.size(), bouts.size(),
               times.empty() ? 0 : times.front(), times.empty() ? 0 : times.back(), median);
    // Pushes the lines out at once, even when the output goes to a pipe or a file and the script
    // runs on for long.
    std::fflush(stdout);
}

void PrintCareer(Playtest& game, Words& words) {
    const int lastLevel = words.Number<int>();
    // The callback prints a level's record as it arrives, so a long career can be followed and a
    // later failure does not lose the earlier lines.
    RunCareer(game, lastLevel, words.Done() ? Habit::Spends : words.Name<Habit>(), [](const LevelRecord& record) {
        fmt::print("{}\n", Describe(record));
        std::fflush(stdout);
    });
}

/// Starts a recording into a file, or with "stop" ends it and says what it came to.
void Record(Playtest& game, std::string_view what) {
    // The word `stop` is taken, so a recording cannot go to a file of just that name.
    if (what != "stop") return game.Record(std::string(what));
    const std::optional<Recording> recording = game.StopRecording();
    if (!recording) Fatal("nothing is being recorded");
    const AudioRecorder::Tally& tally = recording->tally;
    // The peak before the limiter is turned into decibels here: 1.0 gives 0 and 0.5 about -6. The
    // floor of 1e-6 makes silence -120 instead of minus infinity.
    fmt::print(
        "recorded {:.1f} s: {:.1f} LUFS, loudest {:.1f}, range {:.1f} LU, true peak {:.1f} dBFS ({:.1f} before the "
        "limiter, which engaged {} times), {} samples clipped, at most {} effects at once, {} dropped\n",
        tally.seconds, recording->heard.integrated, recording->heard.momentary, recording->heard.range,
        recording->heard.truePeak, 20 * std::log10(std::max(tally.peak, 1e-6f)), tally.engagements, tally.clipped,
        tally.mostVoices, tally.dropped);
}

void RunCommand(Playtest& game, Words& words) {
    const std::string_view command = words.Word();
    if (command == "wait") return game.Wait(words.Number());
    if (command == "press") return game.Press(words.Word());
    if (command == "release") return game.Release(words.Word());
    if (command == "hero") return ChooseHero(words.Word());
    if (command == "fight") return StartFight(game, words);
    if (command == "close") return game.ClosePopups();
    // The cast drops the bot's result, so that the call can be returned from a `void` function
    // like the others.
    if (command == "bot") return static_cast<void>(RunBot(game, words.Number()));
    if (command == "bout") {
        const float seconds = words.Number();
        return PrintBout(RunBout(game, seconds, words.Done() ? kBotDecisionsASecond : words.Number()));
    }
    if (command == "career") return PrintCareer(game, words);
    if (command == "par") return PrintPar(game, words);
    if (command == "monkey") return RunMonkey(game, words.Number());
    if (command == "soak") return Soak(game, words);
    if (command == "relaunch") return game.Relaunch(words.Done() ? 0 : words.Number());
    if (command == "state") return fmt::print("{}\n", TakeState(game));
    if (command == "shot") return game.Shot(std::string(words.Rest()));
    if (command == "record") return Record(game, words.Rest());

    if (command == "until") {
        const auto event = words.Name<EventID>();
        return game.Until(event, words.Number());
    }
    if (command == "tap") {
        const std::string_view name = words.Word();
        return game.Tap(name, words.Done() ? 1 : words.Number<int>());
    }
    if (command == "drag") {
        const std::string_view name = words.Word();
        // Braces evaluate from left to right, unlike the arguments of a call, so the first number
        // is surely x and the second y.
        return game.Drag(name, Vec2{words.Number(), words.Number()});
    }
    if (command == "spawn") {
        const std::string_view id = words.Word();
        return static_cast<void>(Spawn(id, words.Number()));
    }
    if (command == "expect" || command == "refute") {
        const std::string_view pointer = words.Word();
        return ExpectState(game, pointer, words.Rest(), command == "expect");
    }
    // Reached when no branch above has returned, so a new command must return as well.
    Fatal("unknown command \"{}\"", command);
}

}  // namespace

void RunScript(Playtest& game, std::string_view script) {
    int number = 0;
    for (const auto piece : std::views::split(script, '\n')) {
        // Counts blank lines and comments too, so the number in an error matches the line in the
        // script.
        ++number;
        const std::string_view line(piece.begin(), piece.end());
        Words words(line);
        // A second `Words` looks at the first word, so that `words` still has it for the command.
        // Emptiness is tested first, because `Word` is fatal on an empty line.
        if (words.Done() || Words(line).Word().starts_with('#')) continue;
        try {
            RunCommand(game, words);
            // Checked after the command has run: `wait 2 3` waits 2 seconds and then fails. Being
            // inside the `try`, this error gets its line number too.
            if (!words.Done()) Fatal("\"{}\" is left over", words.Rest());
        } catch (const FatalError& error) {
            // Other kinds of exception are not caught and pass through without the line.
            Fatal("line {} ({}): {}", number, line, error.what());
        }
    }
}

}  // namespace ember

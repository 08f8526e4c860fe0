#include <SDL_filesystem.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <thread>

#include "bench/measure.h"
#include "bench/scenes.h"
#include "engine/base/fatal.h"
#include "engine/platform/files.h"
#include "engine/platform/preferences.h"
#include "playtest/playtest.h"

namespace ember {
namespace {

using namespace std::chrono_literals;

/// Starts the game that was built beside this program, without a window or a sound card.
pid_t StartRealGame(const std::string& dataHome) {
    const std::unique_ptr<char, decltype(&SDL_free)> folder(SDL_GetBasePath(), SDL_free);
    const std::string program = std::string(folder.get()) + "emberwake";
    const pid_t game = fork();
    if (game != 0) return game;
    setenv("XDG_DATA_HOME", dataHome.c_str(), 1);
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    execl(program.c_str(), program.c_str(), nullptr);
    _exit(EXIT_FAILURE);
}

/// The main scene begins by writing the save. Told to quit then, the game still finishes that frame, which shows the
/// home page, before it stores the time of leaving.
void AwaitHomePage(pid_t game, const std::string& dataHome) {
    const auto await = [&](std::string_view key) {
        while (ReadFile(dataHome + "/emberwake/" + Preferences::kFileName).value_or("").find(key) == key.npos) {
            if (waitpid(game, nullptr, WNOHANG) != 0) Fatal("emberwake did not start: is it built?");
            std::this_thread::sleep_for(1ms);
        }
    };
    await("{");
    kill(game, SIGTERM);
    await("TimeOffline");
}

}  // namespace

void BenchLaunch() {
    constexpr int kLaunches = 5;
    Samples time, processor;
    for (int launch = 0; launch < kLaunches; ++launch) {
        const std::string dataHome = MakeTemporaryFolder();
        pid_t game = 0;
        time.Add(Time([&] { AwaitHomePage(game = StartRealGame(dataHome), dataHome); }).wall);
        rusage usage{};
        wait4(game, nullptr, 0, &usage);
        for (const timeval& part : {usage.ru_utime, usage.ru_stime})
            processor.Add(part.tv_sec * 1e3 + part.tv_usec / 1e3);
        std::filesystem::remove_all(dataHome);
    }
    fmt::print(
        "launch of the real game to its home page: median {:.0f} ms, at most {:.0f} ms; {:.0f} ms of processor\n",
        time.Median(), time.Max(), processor.Sum() / kLaunches);
}

namespace {

/// Another program writing to the same disk and waiting for each block to reach it, as a busy disk would be.
pid_t StartBusyDisk(const std::string& folder) {
    const pid_t writer = fork();
    if (writer != 0) return writer;
    const std::string output = "of=" + folder + "/busy";
    execlp("dd", "dd", "if=/dev/zero", output.c_str(), "bs=64k", "count=1000000", "oflag=sync", "status=none", nullptr);
    _exit(EXIT_FAILURE);
}

/// A dragged slider stores the preferences in every frame. Leaving waits until the disk has all of it.
void BenchSavingFrames(bool isDiskBusy) {
    constexpr int kFrames = 600;
    const std::string path = MakeTemporaryFolder();
    const pid_t busy = isDiskBusy ? StartBusyDisk(path) : 0;
    Samples time, processor;
    Timing leaving;
    {
        auto folder = std::make_unique<DataFolder>(path);
        Preferences prefs(*folder);
        for (int frame = 0; frame < kFrames; ++frame) {
            const Timing saving = Time([&] { prefs.SetInt("slider", frame); });
            time.Add(saving.wall);
            processor.Add(saving.thread);
            std::this_thread::sleep_for(16ms);
        }
        leaving = Time([&] { folder.reset(); });
    }
    if (busy != 0) {
        kill(busy, SIGKILL);
        waitpid(busy, nullptr, 0);
    }
    std::filesystem::remove_all(path);
    // Waiting shows as wall time without processor time: a frame that other programs crowd out does too.
    fmt::print(
        "saving in every frame{}: median {:.2f} ms, 99th percentile {:.2f} ms, at most {:.2f} ms ({:.2f} ms of "
        "processor at most); leaving waited {:.1f} ms\n",
        isDiskBusy ? " while another program fills the disk" : "", time.Median(), time.Percentile(99), time.Max(),
        processor.Max(), leaving.wall);
}

}  // namespace

void BenchSaving() {
    BenchSavingFrames(/*isDiskBusy=*/false);
    BenchSavingFrames(/*isDiskBusy=*/true);
}

}  // namespace ember

/*
 * Finds the sources that have a baker, adds the fonts, and lets a pool of threads bake those whose
 * recorded inputs or outputs no longer match the ledger. The threads share only a counter, the
 * read-only ledger and the task list, in which each task is touched by one thread. Once they have
 * all ended, a single thread gathers the results, reports sources that make the same output,
 * removes files nobody claims and writes the new ledger.
 */
#include "bake/bake.h"

#include <algorithm>
#include <atomic>
#include <nlohmann/json.hpp>
#include <thread>

#include "bake/atlas_baker.h"
#include "bake/music_baker.h"
#include "bake/sound_baker.h"

namespace ember::bake {
namespace {

using nlohmann::json;

constexpr const char* kLedger = ".ledger";
constexpr const char* kFontFolder = "/usr/share/fonts/truetype/roboto/unhinted";
constexpr const char* kFonts[] = {"RobotoCondensed-Regular.ttf", "RobotoCondensed-Bold.ttf",
                                  "RobotoCondensed-BoldItalic.ttf"};

void BakeJson(Job& job) {
    const std::string text = job.Read(job.Source());
    try {
        // Parsed only to find faults; the text itself is written unchanged.
        [[maybe_unused]] const json checked = json::parse(text);
    } catch (const json::parse_error& error) {
        const auto place = text.begin() + std::min(error.byte - 1, text.size());
        Fail(job.Source(), 1 + std::count(text.begin(), place, '\n'), error.what());
    }
    job.Write(job.Name(), text);
}

// Reading through the job records the system's font as an input, so a changed font is baked again.
void BakeFont(Job& job) { job.Write(job.Name(), job.Read(kFontFolder / job.Name().filename())); }

/// One source, and what became of it.
struct Task {
    // Path inside the source folder; also the key in the ledger.
    std::string name;
    void (*bake)(Job&);
    json entry;  ///< Its line of the ledger: the fingerprints of its inputs and the names of its outputs.
    bool baked = false;
    std::string error;
};

std::vector<Task> FindTasks(const Path& sourceRoot) {
    static const std::map<Path, void (*)(Job&)> kBakers = {
        {".svg", BakeAtlas}, {".json", BakeJson}, {".sounds", BakeSounds}, {".abc", BakeMusic}};
    std::vector<Task> tasks;
    for (const auto& file : std::filesystem::recursive_directory_iterator(sourceRoot)) {
        const auto baker = kBakers.find(file.path().extension());
        // A leading underscore keeps a file from being baked by itself, except for JSON.
        const bool includedOnly =
            file.path().filename().string().starts_with('_') && file.path().extension() != ".json";
        if (baker == kBakers.end() || includedOnly) continue;
        tasks.push_back({file.path().lexically_relative(sourceRoot).string(), baker->second});
    }
    for (const char* font : kFonts) tasks.push_back({fmt::format("fonts/{}", font), BakeFont});
    // Folders are listed in no fixed order; sorting keeps the report the same from run to run.
    std::ranges::sort(tasks, {}, &Task::name);
    return tasks;
}

/// The last run's entries by source name; none if they are missing, damaged or another baker's.
json ReadLedger(const Path& file, size_t bakerVersion) {
    // Without exceptions, damaged text gives a discarded value, which contains no keys and so
    // counts as no ledger.
    const json ledger = exists(file) ? json::parse(ReadFile(file), nullptr, false) : json();
    return ledger.contains("baker") && ledger["baker"] == bakerVersion ? ledger["sources"] : json::object();
}

// Inputs are compared by content, and one that has gone has fingerprint 0. Outputs need only
// exist.
bool IsFresh(const json& entry, const Path& outputRoot) {
    for (const auto& [file, fingerprint] : entry["inputs"].items()) {
        if (Fingerprint(file) != fingerprint) return false;
    }
    return std::ranges::all_of(entry["outputs"], [&](const std::string& name) { return exists(outputRoot / name); });
}

void Run(Task& task, const json& ledger, const Path& sourceRoot, const Path& outputRoot) try {
    // The key must be looked for first: indexing a const json by a missing key is undefined.
    // Nothing is inserted, so threads can share the ledger.
    if (ledger.contains(task.name) && IsFresh(ledger[task.name], outputRoot)) {
        task.entry = ledger[task.name];
        return;
    }
    Job job(sourceRoot, outputRoot, task.name);
    task.bake(job);
    task.entry = {{"inputs", job.Inputs()}, {"outputs", job.Outputs()}};
    task.baked = true;
} catch (const std::exception& error) {
    // Kept for the report, since an exception that leaves a thread ends the program.
    task.error = error.what();
}

/// The name of the source that made each output.
using Makers = std::map<Path, std::string>;

void RemoveAllBut(const Makers& kept, const Path& outputRoot) {
    // Collected first, because removing files during the walk could upset the iterator.
    std::vector<Path> stale;
    for (const auto& file : std::filesystem::recursive_directory_iterator(outputRoot)) {
        if (file.is_regular_file() && !kept.contains(file.path().lexically_relative(outputRoot))) stale.push_back(file);
    }
    for (const Path& file : stale) remove(file);
}

}  // namespace

Report Bake(const Path& sourceRoot, const Path& outputRoot, size_t bakerVersion) {
    // Whatever else is in the output folder gets removed, so a mistyped one must not be taken over.
    if (!exists(outputRoot / kLedger)) {
        if (exists(outputRoot) && !is_empty(outputRoot)) Fail(outputRoot, 0, "is not empty and not the bake's folder");
        // Marks the folder before any baking, so that a run cut short leaves one the next run
        // accepts.
        WriteFile(outputRoot / kLedger, "{}");
    }
    const json ledger = ReadLedger(outputRoot / kLedger, bakerVersion);
    std::vector<Task> tasks = FindTasks(sourceRoot);

    std::atomic<size_t> next = 0;
    std::vector<std::jthread> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (std::jthread& worker : workers) {
        worker = std::jthread([&] {
            // Each increment hands out a different index, so no task is run twice.
            for (size_t i = next++; i < tasks.size(); i = next++) Run(tasks[i], ledger, sourceRoot, outputRoot);
        });
    }
    // Destroying the threads joins them; the tasks must not be read before this.
    workers.clear();

    Report report;
    json sources = json::object();
    Makers kept = {{kLedger, ""}};
    for (const Task& task : tasks) {
        if (!task.error.empty()) {
            report.errors.push_back(task.error);
            // A failed source gets no ledger entry, so it is tried again next time. Its outputs
            // are not kept either, so those of an earlier run are removed below.
            continue;
        }
        if (task.baked) report.baked.push_back(task.name);
        sources[task.name] = task.entry;
        for (const std::string output : task.entry["outputs"]) {
            const auto [first, isNew] = kept.emplace(output, task.name);
            if (isNew) continue;
            report.errors.push_back(fmt::format("{} and {} both make {}", first->second, task.name, output));
            // Either may have written it last, so neither counts as baked.
            sources.erase(first->second);
            sources.erase(task.name);
        }
    }
    RemoveAllBut(kept, outputRoot);
    WriteFile(outputRoot / kLedger, json{{"baker", bakerVersion}, {"sources", sources}}.dump());
    return report;
}

}  // namespace ember::bake

/*
 * Finds clips by name, keeping sounds and music in separate maps that fill as names are asked for.
 * The first request opens the file to work out the clip's length, and later ones return the stored
 * clip.
 */
#include "engine/audio/audio_clip.h"

#include <SDL.h>

#include <map>

#include "engine/base/assets.h"
#include "engine/base/fatal.h"

namespace ember {
namespace {

using Clips = std::map<std::string, AudioClip, std::less<>>;

/// Reads only the header, whose layout is fixed in the files that the bake writes.
float WaveSeconds(const std::string& file) {
    constexpr int kByteRateAt = 28, kHeaderBytes = 44;
    SDL_RWops* wave = SDL_RWFromFile(AssetPath(file).c_str(), "rb");
    if (!wave) Fatal("there is no audio clip {}", file);
    SDL_RWseek(wave, kByteRateAt, RW_SEEK_SET);
    const float bytesPerSecond = SDL_ReadLE32(wave);
    // What follows the header is samples, so size over byte rate gives the length: 352,800 bytes
    // at 176,400 a second last 2 seconds. SDL reports an unknown size as negative, which the check
    // below also catches.
    const float bytes = SDL_RWsize(wave) - kHeaderBytes;
    SDL_RWclose(wave);
    if (bytesPerSecond == 0 || bytes <= 0) Fatal("{} is damaged", file);
    return bytes / bytesPerSecond;
}

const AudioClip& Find(Clips& clips, std::string_view name, bool isMusic) {
    if (const auto known = clips.find(name); known != clips.end()) return known->second;
    const std::string file = fmt::format("{}/{}.wav", isMusic ? "music" : "sounds", name);
    // A map does not move its elements when it grows, so references handed out earlier stay valid.
    return clips.emplace(name, AudioClip{std::string(name), file, WaveSeconds(file), isMusic}).first->second;
}

}  // namespace

const AudioClip& FindSound(std::string_view name) {
    static Clips sounds;
    return Find(sounds, name, false);
}

const AudioClip& FindMusic(std::string_view name) {
    static Clips music;
    return Find(music, name, true);
}

}  // namespace ember

#pragma once

#include <string>
#include <string_view>

namespace ember {

/// A baked sound or piece of music. Clips stay, at the same address, for the life of the process.
struct AudioClip {
    std::string name;
    std::string file;  ///< An asset path.
    float seconds = 0;
    bool isMusic = false;  ///< Streamed rather than held in memory; only one plays at a time.
};

/// Both are fatal when there is no such clip, whether or not anything could be heard.
const AudioClip& FindSound(std::string_view name);
const AudioClip& FindMusic(std::string_view name);

}  // namespace ember

/*
 * Turns calls from audio sources into frames of a WAV file. Play, Stop and ApplyVolume each call
 * CatchUp first, which mixes the frames up to the world's present with the old state, and only
 * then change that state, so a change lands on the frame where it happened. Sound effects live in
 * `voices_` as decoded clips, while music is streamed from its file through the single `music_`.
 * The file begins with a header for zero frames, which Finish overwrites once the length is known.
 */
#include "engine/audio/audio_recorder.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/audio/audio_source.h"
#include "engine/base/assets.h"
#include "engine/base/fatal.h"
#include "engine/scene/world.h"

namespace ember {
namespace {

/// The bake writes every clip with this header, and the recording too.
constexpr size_t kHeaderBytes = 44, kChannelsAt = 22;
constexpr size_t kChunkFrames = 512;

// Writes 44 bytes whatever the count, so a second call at the start of the file replaces the
// header and leaves the samples alone.
void PutHeader(std::ostream& out, uint32_t frames) {
    constexpr uint32_t kChannels = 2, kSampleBytes = 2;
    const uint32_t dataBytes = frames * kChannels * kSampleBytes;
    const auto put = [&](uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) out.put(static_cast<char>(value >> 8 * i));
    };
    out << "RIFF";
    // The RIFF length leaves out its own eight bytes, hence 36 of the 44 header bytes plus the
    // data. One second is 44100 * 4 = 176400 data bytes, which gives 176436 here.
    put(36 + dataBytes, 4);
    out << "WAVEfmt ";
    put(16, 4);
    put(1, 2);
    put(kChannels, 2);
    put(AudioOutput::kSampleRate, 4);
    put(AudioOutput::kSampleRate * kChannels * kSampleBytes, 4);
    put(kChannels * kSampleBytes, 2);
    put(kSampleBytes * 8, 2);
    out << "data";
    put(dataBytes, 4);
}

// Copied rather than cast, as the bytes need not be aligned for an int16_t. The result runs from
// -1 to just under 1.
float Sample(const char* bytes) {
    int16_t value = 0;
    std::memcpy(&value, bytes, sizeof value);
    return value / 32768.f;
}

}  // namespace

AudioRecorder::AudioRecorder(const std::string& wavPath) : out_(wavPath, std::ios::binary) {
    if (!out_) Fatal("cannot write {}", wavPath);
    if (open_) Fatal("sound is already heard elsewhere than in {}", wavPath);
    PutHeader(out_, 0);
    open_ = this;
    // Time that passed before the recording began must not be written, so the first CatchUp counts
    // from here.
    lastTime_ = World::Exists() ? RealTime() : 0;
    // A started source stays in the set after its clip has run out, hence the test. One that has
    // played for 0.5 s joins at frame 22050.
    for (const AudioSource* source : AudioSource::Started()) {
        if (source->IsPlaying()) Join(*source, std::lround(source->Elapsed() * kSampleRate));
    }
}

AudioRecorder::~AudioRecorder() {
    // Cleared before the file is closed, so that no source reaches a recorder that is going away.
    // Nothing is mixed here: the recording ends at the last CatchUp.
    if (open_ == this) open_ = nullptr;
    Finish();
}

// Decodes a clip on first use and keeps it for the recorder's life, since voices hold pointers to
// the result. Samples of a stereo clip stay interleaved.
const AudioRecorder::Clip& AudioRecorder::Load(const std::string& file) {
    std::unique_ptr<Clip>& clip = clips_[file];
    if (clip) return *clip;
    const std::string bytes = ReadAsset(file);
    if (bytes.size() < kHeaderBytes) Fatal("{} is damaged", file);
    clip = std::make_unique<Clip>();
    clip->channels = bytes[kChannelsAt];
    for (size_t at = kHeaderBytes; at + 1 < bytes.size(); at += 2) clip->samples.push_back(Sample(&bytes[at]));
    return *clip;
}

void AudioRecorder::Play(const AudioSource& source) {
    CatchUp();
    Join(source, 0);
}

void AudioRecorder::Join(const AudioSource& source, size_t frame) {
    const AudioClip& clip = *source.Clip();
    if (clip.isMusic) {
        music_ = std::ifstream(AssetPath(clip.file), std::ios::binary);
        const auto frames = static_cast<size_t>(clip.seconds * kSampleRate + 0.5);
        // Four bytes a frame, as music is read as 16-bit stereo. In a clip of 2 s, which is 88200
        // frames, frame 100000 wraps to 11800 and so to byte 47244. The lower bound of 1 keeps the
        // remainder from dividing by zero.
        music_.seekg(static_cast<std::streamoff>(kHeaderBytes + 4 * (frame % std::max<size_t>(frames, 1))));
        musicUser_ = &source;
        musicVolume_ = source.Volume();
        musicLoops_ = source.IsLooping();
        return;
    }
    // A stopped voice holds its channel until its fade is over.
    const auto busy = std::ranges::count_if(voices_, [](const Voice& voice) { return voice.fadeLeft != 0; });
    if (busy >= kChannelCount) {
        ++tally_.dropped;
        return;
    }
    const Clip& samples = Load(clip.file);
    const size_t length = samples.samples.size() / samples.channels;
    voices_.push_back(
        {&source, &samples, source.IsLooping() ? frame % length : frame, source.Volume(), source.IsLooping()});
}

void AudioRecorder::Stop(const AudioSource& source) {
    CatchUp();
    if (musicUser_ == &source) {
        music_.close();
        musicUser_ = nullptr;
    }
    // Stopped voices stay in the list to fade over 0.04 * 44100 = 1764 frames. Dropping the user
    // lets the source play again, change volume or be destroyed without touching the old tail.
    for (Voice& voice : voices_) {
        if (voice.user != &source || voice.fadeLeft >= 0) continue;
        voice.fadeLeft = std::lround(kFadeOutSeconds * kSampleRate);
        voice.user = nullptr;
    }
}

void AudioRecorder::ApplyVolume(const AudioSource& source) {
    CatchUp();
    if (musicUser_ == &source) musicVolume_ = source.Volume();
    for (Voice& voice : voices_) {
        if (voice.user == &source) voice.volume = source.Volume();
    }
}

// Adds the voices and the music into `stereo`, which must come in zeroed, then limits the sum.
// Each voice keeps its own position between calls, so the size of a chunk does not change what is
// heard.
void AudioRecorder::Mix(std::vector<float>& stereo) {
    const size_t frames = stereo.size() / 2;
    int sounding = 0;
    for (Voice& voice : voices_) {
        const Clip& clip = *voice.clip;
        const size_t length = clip.samples.size() / clip.channels;
        sounding += voice.fadeLeft != 0;
        const long fadeFrames = std::lround(kFadeOutSeconds * kSampleRate);
        // `fadeLeft` is negative while a voice plays on, counts down once it is stopped, and at 0
        // marks it for removal below.
        for (size_t i = 0; i < frames && voice.fadeLeft != 0; ++i) {
            if (voice.frame >= length) {
                if (!voice.loop) break;
                voice.frame = 0;
            }
            float gain = std::clamp(voice.volume, 0.f, 1.f);
            if (voice.fadeLeft > 0) gain *= static_cast<float>(voice.fadeLeft--) / fadeFrames;
            for (int side = 0; side < 2; ++side) {
                // A mono clip has one channel, so the index is held at 0 and both sides get the
                // same sample.
                stereo[2 * i + side] +=
                    gain * clip.samples[voice.frame * clip.channels + std::min(side, clip.channels - 1)];
            }
            ++voice.frame;
        }
        if (voice.frame >= length && !voice.loop) voice.fadeLeft = 0;
    }
    std::erase_if(voices_, [](const Voice& voice) { return voice.fadeLeft == 0; });
    tally_.mostVoices = std::max(tally_.mostVoices, sounding);

    if (music_.is_open()) {
        std::vector<char> bytes(stereo.size() * 2);
        music_.read(bytes.data(), std::ssize(bytes));
        size_t got = music_.gcount();
        if (got < bytes.size() && musicLoops_) {
            // A read that hits the end leaves the stream failed, and it would refuse to read on
            // until cleared. The rest of the chunk is then filled from the first sample after the
            // header.
            music_.clear();
            music_.seekg(kHeaderBytes);
            music_.read(bytes.data() + got, std::ssize(bytes) - got);
            got += music_.gcount();
        }
        const float gain = std::clamp(musicVolume_, 0.f, 1.f);
        for (size_t i = 0; i + 1 < got; i += 2) stereo[i / 2] += gain * Sample(&bytes[i]);
    }
    for (const float sample : stereo) tally_.peak = std::max(tally_.peak, std::abs(sample));
    limiter_.Process(stereo);
    tally_.engagements += limiter_.TakeEngagements();
}

void AudioRecorder::CatchUp() {
    // A relaunch starts a new world, whose clock begins again: the recording goes on from where it was.
    if (!World::Exists()) return;
    const double now = RealTime();
    heardUntil_ += std::max(0.0, now - lastTime_);
    lastTime_ = now;
    // Rounded from the total time rather than per call, so that rounding errors do not add up over
    // many short steps.
    const auto target = static_cast<size_t>(std::llround(heardUntil_ * kSampleRate));
    std::vector<float> chunk;
    while (frames_ < target) {
        // With 700 frames to go this makes chunks of 512 and 188.
        chunk.assign(2 * std::min(kChunkFrames, target - frames_), 0);
        Mix(chunk);
        for (const float sample : chunk) {
            // Counted before the clamp below, which would hide it.
            tally_.clipped += std::abs(sample) > 1;
            const auto pcm = static_cast<int16_t>(std::lround(std::clamp(sample, -1.f, 1.f) * 32767));
            out_.put(static_cast<char>(pcm & 0xff)).put(static_cast<char>(pcm >> 8 & 0xff));
        }
        frames_ += chunk.size() / 2;
    }
    tally_.seconds = static_cast<double>(frames_) / kSampleRate;
}

void AudioRecorder::Finish() {
    out_.seekp(0);
    PutHeader(out_, static_cast<uint32_t>(frames_));
    out_.close();
}

}  // namespace ember

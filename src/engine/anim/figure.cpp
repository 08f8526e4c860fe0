/*
 * Keeps a rig's pose and everything that trails behind it. `Key` or `Hold` fills `channels_`,
 * `Solve` turns them and the pins into `bones_`, and `StepSprings` then moves cloth and swaying
 * bones from where those bones are. Sway found in one step shows at the next `Solve`. Pins last
 * for one `Solve` and have to be set again before the next.
 */
#include "engine/anim/figure.h"

#include <utility>

#include "engine/anim/rig.h"

namespace ember {
namespace {

constexpr float kSwayPerSpeed = 0.07f;  // Degrees for each pixel a second, at a sway of 1.
constexpr float kWidestSway = 34;
constexpr float kSwayStiffness = 260;
constexpr float kSwayDamping = 13;
constexpr float kLongestSpringStep = 1.f / 30;  // Beyond this the springs would not be stable.
constexpr float kSweepLinger = 1;               // Seconds; longer than any ribbon lives.

}  // namespace

Figure::Figure(const Rig& rig)
    : rig_(&rig),
      skin_(&rig.skins.front()),
      channels_(rig.setup),
      slotTints_(rig.slots.size()),
      shown_(rig.LookAt()),
      offset_(rig.LookAt()) {
    for (int slot = 0; slot < std::ssize(rig.slots); ++slot) {
        if (rig.slots[slot].kind != SlotKind::Cloth) continue;
        // Cloths are stored in the order of their slots, but the painter fetches them by the
        // slot's `shape`. The two numberings therefore have to agree.
        cloths_.emplace_back(rig.cloths[rig.slots[slot].shape]);
        clothSlots_.push_back(slot);
    }
    for (int bone = 0; bone < std::ssize(rig.bones); ++bone) {
        if (rig.bones[bone].sway != 0) sways_.push_back({bone});
    }
    // `Settle` hangs the cloth from solved bones, so `Solve` has to come first.
    Solve();
    Settle();
}

void Figure::Key(const Tracks& tracks, float seconds) {
    // Runs even with no track playing, so that ribbons left behind go on fading.
    FollowSweeps(tracks, seconds);
    if (tracks.Empty()) return;
    // Starting from the setup each time returns channels that no track keys to their defaults, and
    // keeps the last frame's blend offset from piling up.
    channels_ = rig_->setup;
    tracks.Apply(channels_);
    Blend(seconds);
}

void Figure::Hold(const Animation& animation, float time) {
    channels_ = rig_->setup;
    animation.Apply(time, channels_);
    Solve();
    Settle();
    // Set after `Settle`, which clears the sweeps. A rate of 0 keeps the ribbons at this moment.
    sweeps_[0] = {&animation, time, 0, time};
}

void Figure::BeginBlend(float seconds) {
    blendBegins_ = true;
    blendTime_ = 0;
    blendLength_ = seconds;
}

// The new animation plays at full strength from its first frame, and only its distance from the old pose melts away.
// So nothing is late, and the old animation need not be kept running.
void Figure::Blend(float seconds) {
    if (blendTime_ >= blendLength_) return;
    if (std::exchange(blendBegins_, false)) {
        for (size_t i = 0; i < offset_.size(); ++i) {
            const bool isAngle = rig_->channelKinds[i] == ChannelKind::Angle;
            // Only channels before the look have offsets; look and slots switch at once. For
            // angles shown at 170 and now keyed at -170, the offset is -20, not 340.
            offset_[i] = isAngle ? DeltaAngle(channels_[i], shown_[i]) : shown_[i] - channels_[i];
        }
    }
    blendTime_ += seconds;
    const float left = 1 - Clamp01(blendTime_ / blendLength_);
    // Eases at both ends: a quarter of the way through, `left` is 0.75 and the weight about 0.84;
    // halfway it is 0.5.
    const float weight = left * left * (3 - 2 * left);
    for (size_t i = 0; i < offset_.size(); ++i) channels_[i] += offset_[i] * weight;
}

void Figure::FollowSweeps(const Tracks& tracks, float seconds) {
    for (int track = 0; track < kTrackCount; ++track) {
        Sweep& sweep = sweeps_[track];
        const TrackEntry* entry = tracks.Current(track);
        const auto begun = [&](const TimeWindow& window) { return window.start <= entry->Time(); };
        const bool sweeping = entry && std::ranges::any_of(entry->Played().ribbons, begun);
        // A completed entry may stay on its track with its time standing still. Once that last
        // moment is recorded, the sweep runs on by itself so that the ribbons can fade.
        if (sweeping && !(entry->IsComplete() && sweep.cutOff == entry->Time())) {
            sweep = {&entry->Played(), entry->Time(), entry->timeScale, entry->Time()};
        } else if (sweep.animation) {
            sweep.time += seconds * sweep.rate;
            if (sweep.time > sweep.cutOff + kSweepLinger) sweep.animation = nullptr;
        }
    }
}

void Figure::Solve() {
    // Taken before sway is added, so a blend starts from the keyed pose. Sway goes into a copy, or
    // it would add up whenever `Key` keeps the old channels.
    std::copy_n(channels_.begin(), shown_.size(), shown_.begin());
    scratch_ = channels_;
    for (const Sway& sway : sways_) scratch_[rig_->BoneAt(sway.bone) + BoneChannel::Turn] += sway.angle;
    SolvePose(*rig_, scratch_, pins_, bones_);
    pins_.clear();
}

void Figure::StepSprings(Vec2 travel, float seconds) {
    if (seconds <= 0) return;
    for (size_t i = 0; i < cloths_.size(); ++i) cloths_[i].Step(ClothRoot(clothSlots_[i]), travel, seconds);

    const float step = std::min(seconds, kLongestSpringStep);
    for (Sway& sway : sways_) {
        const float x = bones_[sway.bone].origin.x;
        // Motion within the figure and of the whole figure both count. Moving 5 pixels in 1/60
        // second is 300 pixels a second, a goal of -21 degrees at a sway of 1: the bone lags
        // behind.
        const float speed = (x - std::exchange(sway.lastX, x) + travel.x) / seconds;
        const float goal = std::clamp(-speed * kSwayPerSpeed, -kWidestSway, kWidestSway) * rig_->bones[sway.bone].sway;
        sway.speed += ((goal - sway.angle) * kSwayStiffness - sway.speed * kSwayDamping) * step;
        sway.angle += sway.speed * step;
    }
}

void Figure::Settle() {
    for (size_t i = 0; i < cloths_.size(); ++i) cloths_[i].Settle(ClothRoot(clothSlots_[i]));
    // Angle and speed return to 0, and the present x is remembered so that the next step sees no
    // jump.
    for (Sway& sway : sways_) sway = {sway.bone, bones_[sway.bone].origin.x};
    sweeps_ = {};
    blendLength_ = 0;
}

Vec2 Figure::ClothRoot(int slot) const {
    return BuiltFrame(*rig_, bones_, rig_->slots[slot].bone).Point(rig_->slots[slot].placement.origin);
}

void Figure::ResetBones() { std::copy_n(rig_->setup.begin(), rig_->LookAt(), channels_.begin()); }

// The tints are not channels and outlast every `Key`, so they need clearing separately.
void Figure::ResetSlots() {
    std::copy(rig_->setup.begin() + rig_->LookAt(), rig_->setup.end(), channels_.begin() + rig_->LookAt());
    std::ranges::fill(slotTints_, kWhite);
}

}  // namespace ember

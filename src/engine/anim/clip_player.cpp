/*
 * Plays one clip at a time by writing its curves straight into the objects, then calling the
 * listeners of the events passed. `Play` sets the clip, the time and the next event together;
 * `Animate` advances them, poses first and fires events second. A listener may call `Play`, `Stop`
 * or hide the object, so after each event `FireEventsUpTo` checks that the same play is still on,
 * and `Animate` drops its own work if not.
 */
#include "engine/anim/clip_player.h"

#include "engine/anim/clip.h"
#include "engine/base/fatal.h"
#include "engine/ui/widget.h"

namespace ember {
namespace {

void Move(Object& target, const ClipTrack& track, float time) {
    if (track.x.keys.empty() && track.y.keys.empty()) return;
    // An axis without keys gets its present value back, so a clip that keys only x leaves y as it
    // is.
    const auto keyed = [&](Vec2 now) { return Vec2{track.x.At(time, now.x), track.y.At(time, now.y)}; };
    if (auto* widget = target.Find<Widget>()) return widget->SetAnchoredPosition(keyed(widget->AnchoredPosition()));
    target.SetLocalPosition(keyed(target.LocalPosition()));
}

void Tint(Object& target, const ClipTrack& track, float time) {
    for (Component* component : target.Components()) {
        auto* drawable = dynamic_cast<Drawable*>(component);
        if (!drawable) continue;
        // Colour goes first, so that on a drawable that is no widget the alpha curve has the last
        // word over the colour's own alpha. A widget keeps the two apart, with alpha going to its
        // opacity.
        drawable->color = track.color.At(time, drawable->color);
        auto* widget = dynamic_cast<Widget*>(drawable);
        float& alpha = widget ? widget->opacity : drawable->color.a;
        alpha = Clamp01(track.alpha.At(time, alpha));
    }
}

void Apply(const ClipTrack& track, Object& target, float time) {
    const Vec2 scale = target.LocalScale();
    Move(target, track, time);
    target.SetLocalRotation(track.angle.At(time, target.LocalRotation()));
    target.SetLocalScale({track.scaleX.At(time, scale.x), track.scaleY.At(time, scale.y)});
    Tint(target, track, time);
    if (!track.shown.empty()) {
        // An odd number of changes passed means shown. With times 0.2 and 0.5, the object is
        // hidden at 0.1, shown at 0.3 and hidden again from 0.5 on.
        target.SetActive(std::ranges::count_if(track.shown, [time](float change) { return change <= time; }) % 2 == 1);
    }
}

}  // namespace

ClipPlayer::ClipPlayer(std::string_view file, std::string_view firstClip) : ClipPlayer(FindClips(file), firstClip) {}

ClipPlayer::ClipPlayer(const ClipSet& clips, std::string_view firstClip)
    : clips_(clips), firstClip_(firstClip.empty() ? nullptr : &clips.Find(firstClip)) {}

ClipPlayer& ClipPlayer::On(std::string_view event, std::function<void()> listener) {
    const auto fires = [event](const Clip& clip) {
        return std::ranges::count(clip.events, event, &ClipEvent::name) > 0;
    };
    // A name that no clip of the set uses could never fire, so it is refused here rather than
    // silently ignored.
    if (std::ranges::none_of(clips_.clips, fires)) Fatal("{}: no clip has the event \"{}\"", clips_.source, event);
    listeners_.push_back({std::string(event), std::move(listener)});
    return *this;
}

void ClipPlayer::OnEnable() {
    if (firstClip_) Play(firstClip_->name);
}

void ClipPlayer::Play(std::string_view clip, float normalizedTime) {
    clip_ = &clips_.Find(clip);
    time_ = Clamp01(normalizedTime) * clip_->length;
    // Events before the starting point are skipped, while one exactly on it still fires, at the
    // next `Animate`. Starting halfway through a clip of length 2 with events at 0.5, 1 and 1.5
    // makes the one at 1 next.
    nextEvent_ = std::ranges::lower_bound(clip_->events, time_, {}, &ClipEvent::time) - clip_->events.begin();
    ++plays_;
    Pose(*clip_, time_);
}

void ClipPlayer::Animate() {
    const float elapsed = DeltaTime() * speed;
    if (!clip_ || elapsed <= 0) return;
    const Clip& clip = *clip_;
    time_ += elapsed;
    // Each lap finishes its remaining events before time wraps. With length 1, going from 0.9 to
    // 2.2 takes two laps and leaves 0.2. The early return skips the wrap, since `time_` and
    // `nextEvent_` may by then belong to another play.
    for (; clip.loop && time_ >= clip.length; time_ -= clip.length, nextEvent_ = 0) {
        if (!FireEventsUpTo(clip.length)) return;
    }
    Pose(clip, std::min(time_, clip.length));
    // Stops only if no listener has interfered; otherwise this would end the clip that a listener
    // has just started.
    if (FireEventsUpTo(time_) && time_ >= clip.length) Stop();
}

void ClipPlayer::Pose(const Clip& clip, float time) {
    for (const ClipTrack& track : clip.tracks) {
        Object* target = track.target.empty() ? &object : object.FindChild(track.target);
        if (!target) Fatal("{}: \"{}\" has no child \"{}\" to animate", clips_.source, object.name, track.target);
        Apply(track, *target, time);
    }
}

bool ClipPlayer::FireEventsUpTo(float time) {
    const unsigned play = plays_;
    while (clip_ && plays_ == play && IsRunning()) {
        if (nextEvent_ == clip_->events.size() || clip_->events[nextEvent_].time > time) return true;
        // The index moves on before the listeners run, so that a `Play` among them can set it
        // without being overwritten. The remaining listeners of this event are still called.
        const std::string& event = clip_->events[nextEvent_++].name;
        for (const Listener& listener : listeners_) {
            if (listener.event == event) listener.call();
        }
    }
    return false;
}

}  // namespace ember

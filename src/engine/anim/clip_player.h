#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace ember {

struct Clip;
struct ClipSet;

/// Plays the keyed clips of a `*.clips.json` file (see docs/clips.md) on its object and that object's descendants.
/// Clips move, turn, scale, tint, show and hide whole objects; figures have skeletons instead.
///
///     banner.Add<ClipPlayer>("modes/banner", "wave").On("end", [&banner] { banner.Hide(); });
class ClipPlayer : public Component {
public:
    float speed = 1;

    /// `firstClip`, if any, starts again whenever the object is shown.
    explicit ClipPlayer(std::string_view file, std::string_view firstClip = {});
    explicit ClipPlayer(const ClipSet& clips, std::string_view firstClip = {});

    /// Poses the objects at once, at that share of the clip's length, and plays on from there at `speed`.
    void Play(std::string_view clip, float normalizedTime = 0);
    void Stop() { clip_ = nullptr; }

    /// False once a clip that does not loop has ended.
    bool IsPlaying() const { return clip_ != nullptr; }

    /// Calls `listener` at every event of that name. It may play another clip or hide the object.
    ClipPlayer& On(std::string_view event, std::function<void()> listener);

protected:
    void OnEnable() override;
    void Animate() override;

private:
    struct Listener {
        std::string event;
        std::function<void()> call;
    };

    void Pose(const Clip& clip, float time);
    /// False when a listener has ended, replaced or hidden the clip.
    bool FireEventsUpTo(float time);

    const ClipSet& clips_;
    const Clip* firstClip_;
    std::vector<Listener> listeners_;
    const Clip* clip_ = nullptr;
    float time_ = 0;
    size_t nextEvent_ = 0;
    unsigned plays_ = 0;  ///< Tells whether a listener has started something else.
};

}  // namespace ember

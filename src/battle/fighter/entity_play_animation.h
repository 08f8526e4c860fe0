#pragma once

#include <string>

#include "battle/fighter/entity.h"
#include "engine/anim/skeleton.h"
#include "engine/physics/body.h"

namespace ember {

/// The three hops of a juggle, as ranges to draw from.
struct JuggleHops {
    struct Range {
        float min, max;
    };
    Range first{0.3f, 0.6f};   ///< Right and up alike.
    Range second{0.3f, 0.6f};  ///< Up.
    Range lastLeft{0.5f, 1};
    Range lastUp{0.4f, 0.7f};
};

/// Drives a fighter's skeleton: hears its starts, events and completions, and plays the reactions that all
/// fighters share (stun, freeze, throw, juggle). It knows when those hold the fighter, and tells the subclass.
class EntityPlayAnimation : public Component {
public:
    static constexpr int backgroundTrack = 0, subTrack = 1, mainTrack = 2, topTrack = 4;

    // Found on the same object at creation.
    Ref<Skeleton> skeleAnim;
    Ref<Body> rb;
    Ref<Entity> entity;

    std::string idleAnim = "idle", getHitAnim = "getHit", stunAnim = "stun", dieAnim = "die";
    float speed = 1;  ///< The time scale of most animations.
    float speedScaler = 1;
    float throwRise = 3;
    JuggleHops hops;
    bool isStun = false;

    virtual void PlayIdle();
    virtual void PlayGetHit(float /*time*/) {}
    /// Ends every reaction and holds the fighter. Subclasses go on to play the death.
    virtual void PlayDie();
    /// A new stun replaces the running one's end.
    virtual void PlayStun(float second, bool isLoop);
    /// Freezes the figure, and a running stun with it.
    virtual void Silent(float time);
    virtual void ThrowAway(float time);
    /// Pauses a throw for three hops.
    virtual void KeepAway(float time);
    /// Forgets the reactions and timers of the life before, and idles.
    virtual void ResetLife();
    /// Ends a stun, a freeze, a throw or a juggle at once, as for a fighter who leaves the field.
    void StopReactions();

    /// Stunned, frozen, thrown or dead.
    bool IsHeld() const { return isStun || isFrozen_ || entity->isThrownAway || entity->isDeath; }
    bool IsFrozen() const { return isFrozen_; }

    /// Replaces what the main track plays. Without a time scale it plays at `speed`.
    TrackEntry& Play(std::string_view animation) { return Play(animation, speed); }
    TrackEntry& Play(std::string_view animation, float timeScale) {
        return PlayOn(mainTrack, animation, false, timeScale);
    }
    TrackEntry& Loop(std::string_view animation) { return Loop(animation, speed); }
    TrackEntry& Loop(std::string_view animation, float timeScale) {
        return PlayOn(mainTrack, animation, true, timeScale);
    }
    virtual TrackEntry& PlayOn(int track, std::string_view animation, bool loop, float timeScale);

    void ClearMainTrackAnimation() { skeleAnim->ClearTrack(mainTrack); }
    void ClearSubTrackAnimation() { skeleAnim->ClearTrack(subTrack); }
    void ClearTopTrackAnimation() { skeleAnim->ClearTrack(topTrack); }
    void ClearSlot() { skeleAnim->SetSlotsToSetupPose(); }
    /// Also stops the body.
    void SetKinematic(bool isKinematic);
    /// Also ends any walk.
    void SetUsingSkill(bool isUse);
    void SetMoving(bool isMove);

    void OnCreate() override;

protected:
    virtual void OnStart(TrackEntry& /*entry*/) {}
    virtual void OnEvent(TrackEntry& /*entry*/, const std::string& /*event*/) {}
    virtual void OnComplete(TrackEntry& /*entry*/) {}

    /// Called whenever `IsHeld` may have changed: the place to switch the brain or the input.
    virtual void OnControlChanged(bool /*inControl*/) {}
    /// Cuts whatever is playing, for a stun, a throw or the death.
    virtual void ClearOnThrowAway();
    /// A stun begins on a fighter who was not stunned.
    virtual void OnStun() {}
    virtual void StunComplete();
    /// A throw has ended with the fighter alive.
    virtual void OnCompleteThrowAway() {}
    /// Where a throw that begins now will set the fighter down.
    virtual float LandingHeight() const { return object.Position().y; }

    /// Ends a running stun ahead of its time.
    void EndStun() { stunEnd_.Complete(); }

private:
    void RefreshControl() { OnControlChanged(!IsHeld()); }
    void Land();

    Tween stunEnd_;
    Tween thaw_;
    Tween throwTween_;
    Tween keepTween_;
    bool isFrozen_ = false;
};

}  // namespace ember

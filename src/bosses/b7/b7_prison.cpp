/*
 * Holds a hero who touches a formed prison and gives the old speeds back once the last prison lets
 * go. Each prison keeps its own list of held heroes, while a component added to the hero counts
 * the prisons around that hero, so overlapping prisons share one saved dash speed. The forming
 * animation ends in Hold, which turns the trigger on, and after the holding time turns it off and
 * fades the picture. Each Enter must be matched by one Leave, which the list of held heroes
 * ensures.
 */
#include "bosses/b7/b7_prison.h"

#include <algorithm>

#include "battle/fighter/contacts.h"
#include "battle/hero/player.h"
#include "engine/anim/skeleton.h"
#include "engine/physics/collider.h"

namespace ember {
namespace {

constexpr std::string_view s1 = "s1", kHold = "hold";
constexpr float kFadeSeconds = 0.3f;
constexpr Vec2 kInside{1.5f, 2.2f};
constexpr std::string_view kPrisoned = "B7_NgucPhep";

/// What the prisons around one hero share: how many hold it, and its dash speed from before the first.
class B7_Captive final : public Component {
public:
    void Enter(Player& hero) {
        // Only the first prison saves the dash speed. A second one would read the 0 set below, and
        // the hero would get 0 back at the end.
        if (count_++ > 0) return;
        maxMoveSpeed_ = hero.status.moveOnSkill;
        hero.status.isLockMove = true;
        hero.status.moveSpeed.Set(kPrisoned, 0);
        hero.status.moveOnSkill = 0;
    }

    bool IsHolding() const { return count_ > 0; }

    void Leave(Player& hero) {
        // With two prisons the count goes from 2 to 1 and returns here, then to 0 and frees the
        // hero. A call at 0 changes nothing, so the count never goes negative.
        if (count_ == 0 || --count_ > 0) return;
        hero.status.isLockMove = false;
        hero.status.moveSpeed.Clear(kPrisoned);
        hero.status.moveOnSkill = maxMoveSpeed_;
    }

private:
    int count_ = 0;
    float maxMoveSpeed_ = 0;
};

B7_Captive& CaptiveOf(Player& hero) {
    if (auto* captive = hero.object.Find<B7_Captive>()) return *captive;
    return hero.object.Add<B7_Captive>();
}

}  // namespace

bool B7_NgucPhep::Holds(const Object& hero) {
    const auto* captive = hero.Find<B7_Captive>();
    return captive && captive->IsHolding();
}

B7_NgucPhep::B7_NgucPhep() {
    skele_ = object.Add<Skeleton>("bosses/b7/prison");
    col_ = object.Add<Collider>(Collider::Trigger, Shape::Box(kInside, {0, kInside.y / 2}), Layers::kEnemyAttack,
                                Layers::kPlayer);
}

void B7_NgucPhep::OnInstance() {
    // A reused prison may still have a delay or fade pending, which would hide it early, and the
    // last fade left its alpha at 0.
    hideTween_.Kill();
    skele_->ClearTracks();
    skele_->SetToSetupPose();
    skele_->SetAlpha(1);
    col_->SetEnabled(false);
    skele_->SetAnimation(0, s1, false).onComplete = [this](TrackEntry&) { Hold(); };
}

void B7_NgucPhep::Hold() {
    col_->SetEnabled(true);
    skele_->SetAnimation(0, kHold, true);
    hideTween_ = DelayedCall(timeExist, [this] {
        col_->SetEnabled(false);
        hideTween_ = TweenField(*skele_, skele_->color.a, 0, kFadeSeconds).OnComplete([this] { object.Hide(); });
    });
}

void B7_NgucPhep::OnTriggerEnter(Collider& other) {
    if (other.object.tag != Tags::PLAYER) return;
    Player* hero = other.object.FindInParents<Player>();
    // A second report for the same hero must not raise the count twice, since Release lowers it
    // once.
    if (!hero || std::ranges::count(held_, Ref(*hero)) > 0) return;
    held_.emplace_back(*hero);
    CaptiveOf(*hero).Enter(*hero);
}

void B7_NgucPhep::OnTriggerExit(Collider& other) {
    if (Player* hero = other.object.FindInParents<Player>()) Release(*hero);
}

void B7_NgucPhep::Release(Player& hero) {
    const auto found = std::ranges::find(held_, Ref(hero));
    if (found == held_.end()) return;
    held_.erase(found);
    CaptiveOf(hero).Leave(hero);
}

// Hidden or destroyed with a hero inside, it lets go, whether or not the exit has been reported.
void B7_NgucPhep::OnDisable() {
    // Walks over a copy, because Release erases from held_ during the loop.
    for (const Ref<Player>& hero : std::vector(held_)) {
        if (hero) Release(*hero);
    }
    held_.clear();
}

}  // namespace ember

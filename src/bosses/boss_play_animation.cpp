/*
 * Drives a boss's animations from entrance to death and routes what the rig reports. A kit
 * declares its cues and answers while it is constructed, OnCreate checks the answers against the
 * rig, and from then on a rig event either shows its cue or goes to the answers. OnComplete first
 * lets the kit start the next part of a skill, and otherwise falls back to the idle. A skill that
 * waits on another object is tracked by a numbered ticket; Interrupt drops that wait and puts away
 * whatever was readied but not launched.
 */
#include "bosses/boss_play_animation.h"

#include <fmt/core.h>

#include "battle/enemy/boss.h"
#include "battle/enemy/enemy_ai.h"
#include "battle/fighter/fight.h"
#include "bosses/boss_ai.h"
#include "core/pools/enemy_obj_type.h"
#include "core/pools/poolers.h"
#include "core/services/audio_manager.h"
#include "engine/render/camera.h"
#include "engine/render/effect.h"

namespace ember {
namespace {

constexpr float kDeathPace = 0.5f;
constexpr std::string_view kEntrance = "entrance";
constexpr float kExplosionInterval = 0.2f, kExplosionShake = 0.05f;
constexpr float kExplosionSpread = 0.3f, kExplosionRise = 0.5f, kSmallestExplosion = 0.8f;

}  // namespace

bool IsBossMode() { return Fight::ins->Mode() == GameMode::BossMode; }
bool IsCampaign() { return Fight::ins->Mode() == GameMode::CampaignMode; }
float RandomSide() { return Rng().Chance(0.5f) ? -1.f : 1.f; }
void PlaySound(AudioType sound) { AudioManager::instance->PlayAudio(sound); }

// Boss must already be on the object, as its data is read here; RegisterBoss adds it before the
// driver.
BossPlayAnimation::BossPlayAnimation() : mixAnim(object.Get<Boss>().data.infor.mixAnim) {}

void BossPlayAnimation::AddCues(std::string_view effectFile, std::initializer_list<Cue> cues) {
    for (const Cue& cue : cues) {
        // The outer child follows the bone, while the inner one is mirrored, shown and hidden. The
        // inner one's name is the event by which OnEvent finds it.
        Object& child = object.AddChild(cue.event);
        skeleAnim->Attach(child, cue.bone);
        // Effects are drawn as the rig is.
        Object& shown = child.AddChild(cue.event);
        shown.SetScaleX(skeleAnim->facesLeft ? -1 : 1);
        shown.Add<Effect>(fmt::format("{}#{}", effectFile, cue.event)).hideWhenDone = true;
        shown.Hide();
        cues_.push_back({shown, cue.shake});
    }
}

void BossPlayAnimation::AddExplosionPoints(std::initializer_list<std::string_view> bones) {
    for (const std::string_view bone : bones) expPos_.emplace_back(skeleAnim->AddPoint(bone));
}

void BossPlayAnimation::AimWith(std::string_view boneName) {
    const BoneId bone = skeleAnim->FindBone(boneName);
    // Starting from where the bone is now keeps it there until targetPosition is changed.
    targetPosition = skeleAnim->BoneWorldPosition(bone);
    skeleAnim->onPlaceBones = [this, bone] { skeleAnim->PlaceBone(bone, targetPosition); };
}

float BossPlayAnimation::HeroX() const { return enemyInfor->ai->TargetPosition().x; }

float BossPlayAnimation::DamageFactor(int skillIndex) const {
    // The normal attack has no entry in the table. An entry is a plain factor: 1.5 with a damage
    // of 100 makes SkillDamage 150.
    if (skillIndex == BossAI::kNormalAttack) return 1;
    return object.Get<Boss>().data.infor.percentDmg.at(skillIndex);
}

void BossPlayAnimation::OnCreate() {
    EnemyPlayAnimation::OnCreate();
    const auto isCue = [this](auto, std::string_view event) {
        return std::ranges::any_of(cues_, [&](const ShownCue& cue) { return cue.effect->name == event; });
    };
    answers_.Check(skeleAnim->GetRig(), isCue, [](std::string_view animation) { return animation; });
}

BossWait BossPlayAnimation::Wait(std::function<void()> then) {
    EndWait();
    waitThen_ = std::move(then);
    return {*this, waitTicket_};
}

void BossPlayAnimation::EndWait() {
    ++waitTicket_;
    waitThen_ = nullptr;
}

BossWait::BossWait(BossPlayAnimation& boss, int ticket) : boss_(boss), ticket_(ticket) {}

void BossWait::Done() const {
    // A call counts only for the wait it was issued for. If the first wait got ticket 1 and a
    // second one has begun since, waitTicket_ is at least 2 and the first object's call is
    // ignored.
    if (!boss_ || boss_->waitTicket_ != ticket_ || !boss_->IsWaiting()) return;
    // The wait is closed before `then` runs, because `then` may call Wait again; closing it
    // afterwards would wipe out that new wait.
    const std::function<void()> then = std::move(boss_->waitThen_);
    boss_->EndWait();
    then();
}

void BossPlayAnimation::Launched(const Object& launched) {
    // Leases that have become empty are swept out along the way.
    std::erase_if(unlaunched_, [&](const Lease<Object>& lease) { return !lease || lease.Get() == &launched; });
}

void BossPlayAnimation::Interrupt() {
    // The wait ends first, so nothing that is put away below can still carry the skill on.
    EndWait();
    for (Lease<Object>& readied : unlaunched_) readied.Return();
    unlaunched_.clear();
    EnemyPlayAnimation::Interrupt();
}

void BossPlayAnimation::ResetLife() {
    EnemyPlayAnimation::ResetLife();
    skeleAnim->SetAlpha(0);  // Nobody sees it before its entrance.
}

void BossPlayAnimation::PlayStartAnim() {
    if (entity->isDeath) return;
    const auto setEntering = [this](bool isEntering) {
        entity->status.isImmortal.Hold(kEntrance, isEntering);
        enemyInfor->ai->Hold(BrainHold::Entrance, isEntering);
    };
    if (entranceSound) PlaySound(*entranceSound);
    skeleAnim->SetAlpha(1);
    setEntering(true);
    // OnComplete ignores the entrance, so the holds are released and the idle is started here.
    Play(startAnim).onComplete = [this, setEntering](TrackEntry&) {
        setEntering(false);
        PlayIdle();
    };
}

void BossPlayAnimation::PlayIdle() {
    EnemyPlayAnimation::PlayIdle();
    if (entity->isDeath) return;
    // The mix is left alone if it already runs, or every return to the idle would restart its
    // loop.
    if (skeleAnim->CurrentName(topTrack) != mixAnim && !mixAnim.empty()) PlayOn(topTrack, mixAnim, true, 1);
    // The idle has just ended the skill, so a boss that still waits is marked as using it again.
    if (IsWaiting()) SetUsingSkill(true);
}

void BossPlayAnimation::PlayWinAnim() {
    Interrupt();
    Play(winAnim);
}

void BossPlayAnimation::OnStart(TrackEntry& entry) {
    if (entry.Name() == moveLeft || entry.Name() == moveRight) return SetMoving(true);
    EnemyPlayAnimation::OnStart(entry);
}

void BossPlayAnimation::OnComplete(TrackEntry& entry) {
    const std::string& name = entry.Name();
    if (name == startAnim || name == winAnim || name == dieAnim || entity->isDeath) return;
    if (name == getHitAnim) rb->SetVelocity({0, 0});
    OnSkillComplete(name);
    // OnSkillComplete may have started another animation on the main track. This entry is then no
    // longer the current one, and playing the idle would cut off the new part.
    const bool isStillPlaying = skeleAnim->Current(mainTrack) == &entry;
    if (entry.Track() == mainTrack && isStillPlaying && !entry.Loops() && name != idleAnim) PlayIdle();
}

void BossPlayAnimation::OnEvent(TrackEntry& entry, const std::string& event) {
    const auto cue = std::ranges::find_if(cues_, [&](const ShownCue& shown) { return shown.effect->name == event; });
    if (cue == cues_.end()) return answers_.Raise(entry.Name(), event);
    // Hiding first makes a cue that is still showing start over.
    cue->effect->Hide();
    cue->effect->Show();
    if (cue->shake > 0) Camera::main->Shake(cue->shake);
}

void BossPlayAnimation::PlayDie() {
    PlaySound(AudioType::b_die);
    BeginDying();
    Play(dieAnim, kDeathPace).onComplete = [this](TrackEntry&) { OnCompleteDie(); };
    StartRoutine(ShowEXP());
}

Routine BossPlayAnimation::ShowEXP() {
    Random& random = Rng();
    // With 3 points and 2 extra there are 5 explosions, at 0, 0.2, 0.4, 0.6 and 0.8 seconds. Each
    // picks its point at random, so a point may get several or none.
    const auto count = std::ssize(expPos_) + random.Between(minExtraExplosions, maxExtraExplosions);
    for (int i = 0; i < count; ++i) {
        const Vec2 offset{random.Range(-kExplosionSpread, kExplosionSpread), random.Range(0, kExplosionRise)};
        const Vec2 size{random.Range(kSmallestExplosion, 1), random.Range(kSmallestExplosion, 1)};
        const Vec2 position = random.Pick(expPos_)->Position() + offset;
        EnemyObjPooler::ins->GetObject(EnemyObjType::E7_TenLuaEXP, position).SetLocalScale(size);
        Camera::main->Shake(kExplosionShake);
        co_await Seconds{kExplosionInterval};
    }
}

}  // namespace ember

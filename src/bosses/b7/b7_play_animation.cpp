/*
 * Turns the boss's choice of attack into an animation, and the events of that animation into
 * shots, prisons and pets. PlayNormalAttack and PlaySkillAnim only start animations; the
 * constructor ties their events to the methods that create things, so nothing appears before its
 * event. The normal attack needs two events in order: "call" fills normals_ with waiting meteors
 * and "attack" looses them one by one. Volleys spread over time run as routines.
 */
#include "bosses/b7/b7_play_animation.h"

#include "battle/enemy/enemy_ai.h"
#include "bosses/b7/b7_pet.h"
#include "bosses/b7/b7_prison.h"
#include "bosses/b7/b7_shots.h"
#include "bosses/boss_ai.h"
#include "bosses/boss_kit.h"
#include "core/pools/enemy_obj_type.h"
#include "core/pools/poolers.h"
#include "core/screen/resolution.h"
#include "engine/render/camera.h"

namespace ember {
namespace {

constexpr Vec2 kSize{1.6f, 2.9f};

// Seven shots 30 degrees apart, from level right through straight down to level left.
constexpr float kFanAngles[] = {0, -30, -60, -90, -120, -150, -180};
constexpr int kFansInBossMode = 3;
constexpr float kFanInterval = 0.2f;

// The meteors stand 1, 3 and 5 beside the shoot point, and fly parallel to the line from the middle one to the hero.
constexpr float kMeteorOffsets[] = {1, 3, 5};
constexpr float kMiddleMeteor = 3, kMeteorInterval = 0.15f, kMeteorInset = 0.6f;

constexpr int kExtraPrisonsInBossMode = 2;
constexpr float kPrisonEdge = 2;

constexpr int kPets = 3, kPetsInBossMode = 5;
constexpr float kPetInterval = 1.2f;

class B7_AI final : public StationaryBossAI {
public:
    using enum B7_PlayAnimation::Skill;

    B7_AI()
        : StationaryBossAI({kBulletFan, kPrison, kMagicBall, kPets}, {kNormalAttack, kBulletFan, kMagicBall, kPets}) {}
};

}  // namespace

B7_PlayAnimation::B7_PlayAnimation() {
    skeleAnim->facesLeft = false;  // It faces the player: the arm it raises is on the side of its meteors.
    skill1ShootPoint_ = skeleAnim->AddPoint("fan");
    normalShootPoint_ = skeleAnim->AddPoint("sky");
    skill3ShootPoint_ = skeleAnim->AddPoint("orb");
    AddExplosionPoints({"head", "chest", "right", "left"});
    AddCues("bosses/b7/b7", {{"gather", "chest"},
                             {"kindle_left", "left"},
                             {"kindle_right", "right"},
                             {"fan_glow", "fan"},
                             {"seal", "chest"},
                             {"orb_glow", "orb"},
                             {"whistle", "ground"},
                             {"awaken", "chest", 0.14f},
                             {"shatter", "chest", 0.2f}});

    // The left attack is played when the hero is to the left, and its meteors stand on the right,
    // so they start on the far side of the boss from him.
    When(attackLeft, "call", [this] { PlaceMeteors(1); });
    When(attackRight, "call", [this] { PlaceMeteors(-1); });
    When(attackLeft, "attack", [this] { action.StartRoutine(AttackNormal()); });
    When(attackRight, "attack", [this] { action.StartRoutine(AttackNormal()); });
    // Both arms of the conditional need the same type, hence the cast to void.
    When(skill1, "attack",
         [this] { IsBossMode() ? static_cast<void>(action.StartRoutine(ISkill1Attack())) : Skill1Attack(); });
    When(skill2, "call", [this] { InstanceNgucPhep(); });
    When(skill4, "call", [this] { action.StartRoutine(SpawnPet({object.Position().x, Resolution::Ins->groundY})); });
    When(skill3, "call", [this] { InstanceMagicBall(); });
}

void B7_PlayAnimation::PlayIdle() {
    BossPlayAnimation::PlayIdle();
    // Playing idle again while this loop is running would start it over from its first frame.
    if (skeleAnim->CurrentName(mix_MiniTrack) != mix_poligon) PlayOn(mix_MiniTrack, mix_poligon, true, 1);
}

// A hero at exactly the same x gets the right-hand attack.
void B7_PlayAnimation::PlayNormalAttack() { Play(object.Position().x - HeroX() > 0 ? attackLeft : attackRight); }

void B7_PlayAnimation::PlaySkillAnim(int i) {
    if (i == kBulletFan) Play(skill1);
    if (i == kPrison) Play(skill2);
    if (i == kMagicBall) Play(skill3);
    if (i == kPets) Play(skill4);
}

Vec2 B7_PlayAnimation::HeroPosition() const {
    const Ref<Object>& target = enemyInfor->ai->p;
    // With no target the aim falls back to the hero's x at ground level, so callers always get a
    // point to aim at.
    return target ? target->Position() : Vec2{HeroX(), Resolution::Ins->groundY};
}

void B7_PlayAnimation::Skill1Attack() {
    for (const float angle : kFanAngles) InstanceSkill1Bullet(angle);
}

Routine B7_PlayAnimation::ISkill1Attack() {
    // The fans leave at 0, 0.2 and 0.4 s, 21 bullets in all, each from where the shoot point is at
    // that moment.
    for (int i = 0; i < kFansInBossMode; ++i) {
        Skill1Attack();
        co_await Seconds{kFanInterval};
    }
}

void B7_PlayAnimation::InstanceSkill1Bullet(float angle) {
    auto& bullet = Launch<B7_Skill1Bullet>(EnemyObjType::B7_Skill1Bullet, skill1ShootPoint_->Position(), kBulletFan);
    // OnInstance is given no direction, so this rotation is all that tells the shots of a fan
    // apart, and it has to come first.
    bullet.object.SetRotation(angle);
    bullet.OnInstance();
}

/// The row is kept inside the picture, so that no meteor is loosed from where it cannot be seen.
void B7_PlayAnimation::PlaceMeteors(float side) {
    normals_.clear();
    const Resolution& field = *Resolution::Ins;
    Vec2 from = normalShootPoint_->Position();
    const float viewX = field.cam->object.Position().x, reach = field.camSize.x - kMeteorInset;
    const float farthest = from.x + side * kMeteorOffsets[std::size(kMeteorOffsets) - 1];
    // The whole row shifts by the overshoot and keeps its spacing. With the view centred on 0, a
    // reach of 8, side 1 and from.x at 5, the farthest would stand at 10; from.x becomes 3 and the
    // meteors stand at 4, 6 and 8.
    if (std::abs(farthest - viewX) > reach) from.x -= farthest - (viewX + side * reach);
    // Taken after the shift, or the middle meteor would be aimed from a place where it does not
    // stand. The outer two pass 2 to either side of the hero's spot.
    const Vec2 direction = Normalized(HeroPosition() - (from + Vec2{side * kMiddleMeteor, 0}));
    for (const float offset : kMeteorOffsets) InstanceNormalThienThach(from + Vec2{side * offset, 0}, direction);
}

void B7_PlayAnimation::InstanceNormalThienThach(Vec2 at, Vec2 direction) {
    // Ready only sets the meteor out; Launched is called for it later, in AttackNormal, when it is
    // loosed.
    auto& meteor = Ready<B7_NormalThienThach>(EnemyObjType::B7_NormalThienThach, at, BossAI::kNormalAttack);
    meteor.object.SetRotation(AngleOf(direction));
    normals_.emplace_back(meteor);
}

Routine B7_PlayAnimation::AttackNormal() {
    // Counting by index and reading the size each time stays valid if PlaceMeteors refills the
    // list during a wait, which would break an iterator.
    for (size_t i = 0; i < normals_.size(); ++i) {
        // A meteor that is gone by its turn is skipped, but its 0.15 s is still waited out.
        if (const Ref<B7_NormalThienThach> meteor = normals_[i]) {
            Launched(meteor->object);
            meteor->Attack();
        }
        co_await Seconds{kMeteorInterval};
    }
}

void B7_PlayAnimation::InstanceNgucPhep() {
    const float groundY = Resolution::Ins->groundY, edge = Resolution::Ins->maxSizeX - kPrisonEdge;
    // One formed under a hero who is held already would hold him on, cast after cast, and he would never move again.
    const Ref<Object>& hero = enemyInfor->ai->p;
    if (!hero || !B7_NgucPhep::Holds(*hero))
        EnemyObjPooler::ins->GetObject<B7_NgucPhep>(EnemyObjType::B7_NgucPhep, {HeroX(), groundY}).OnInstance();
    if (!IsBossMode()) return;
    for (int i = 0; i < kExtraPrisonsInBossMode; ++i) {
        // With maxSizeX at 10 the spots range from -8 to 8. Each is drawn on its own, so two
        // prisons may overlap.
        const Vec2 spot{Rng().Range(-edge, edge), groundY};
        EnemyObjPooler::ins->GetObject<B7_NgucPhep>(EnemyObjType::B7_NgucPhep, spot).OnInstance();
    }
}

// The start point is taken by value because the routine outlives the call that passes it; a
// reference to that temporary would dangle after the first wait.
Routine B7_PlayAnimation::SpawnPet(Vec2 from) {
    const int count = IsBossMode() ? kPetsInBossMode : kPets;
    for (int i = 0; i < count; ++i) {
        // Chosen anew for each pet, so later ones turn toward a hero who has crossed to the other
        // side, though all leave from the same spot.
        const float direction = object.Position().x >= HeroX() ? -1.f : 1.f;
        EnemyObjPooler::ins->GetObject<B7_Pet>(EnemyObjType::B7_Pet, from).OnInstance(SkillDamage(kPets), direction);
        co_await Seconds{kPetInterval};
    }
}

void B7_PlayAnimation::InstanceMagicBall() {
    const Vec2 from = skill3ShootPoint_->Position();
    // The direction is a unit vector fixed at this moment, from the orb to the hero.
    Launch<B7_MagicBall>(EnemyObjType::B7_Magicball, from, kMagicBall)
        .OnInstance(SkillDamage(kMagicBall), Normalized(HeroPosition() - from));
}

// The blast the pets end in is not registered here; its template comes from RegisterB6Shared,
// which has to have run before a pet goes off.
void RegisterB7() {
    RegisterBoss<B7_PlayAnimation, B7_AI>("B7", kSize);
    RegisterSkillObject<B7_NormalThienThach>(EnemyObjType::B7_NormalThienThach);
    RegisterSkillObject<B7_Skill1Bullet>(EnemyObjType::B7_Skill1Bullet);
    RegisterSkillObject<B7_NgucPhep>(EnemyObjType::B7_NgucPhep);
    RegisterSkillObject<B7_MagicBall>(EnemyObjType::B7_Magicball);
    RegisterSkillObject<B7_Pet>(EnemyObjType::B7_Pet);
}

}  // namespace ember

/*
 * Runs the sphere and field of Ekko's Q and W, and the blows that stack his mark. One sphere class
 * serves both casts: OnInstance sends it through Out, Linger and Back, while OnInstanceSkill2
 * starts it as Lobbed, and Update moves it by its phase. A lobbed sphere ends by fetching a field
 * from the pool and passing its owner on. The field goes from appearing to arming to vanishing on
 * timed callbacks, while its trigger callbacks keep the list of enemies that TakeEkko stuns.
 */
#include "heroes/ekko/ekko_skills.h"

#include <algorithm>

#include "battle/enemy/enemy.h"
#include "battle/fighter/contacts.h"
#include "battle/fighter/show_effect.h"
#include "core/pools/effect_type.h"
#include "core/pools/player_composite_type.h"
#include "core/screen/resolution.h"
#include "core/services/audio_manager.h"
#include "engine/render/effect.h"
#include "heroes/ekko/ekko_play_animation.h"

namespace ember {
namespace {

constexpr std::string_view kFx = "heroes/ekko/ekko#";
constexpr float kStartScale = 0.3f, kGrowSeconds = 0.3f;
constexpr float kLingerScale = 1.2f, kLingerGrowSeconds = 0.13f;
constexpr float kLingerDrift = 1.f / 20;  // Of `moveSpeed`.
constexpr float kReturnScale = 0.15f, kShrinkSeconds = 0.4f;
constexpr float kCatchDistance = 0.3f;
constexpr float kLobGravity = 20;

std::string Fx(std::string_view name) { return std::string(kFx) + std::string(name); }

}  // namespace

// The effect passed in is ignored for Ekko's own. The mark's share is taken from `damage` as it
// stands after the base attack: 100 gives 20.
void Ekko_Attack::Attack(Enemy& enemy, EffectType /*effect*/) {
    PlayerAttack::Attack(enemy, EffectType::Ekko_Impact);
    enemy.marks->AddEkkoOrVayneImprint(damage * kMarkShare, PlayerCompositeType::Ekko_DauAn, true);
}

// The sphere

void Ekko_Skill1::OnInstance(Player& hero, Object& home) {
    SkillObject::OnInstance(hero);
    home_ = home;
    // Cleared because the same instance may have served a W cast before.
    owner_ = nullptr;
    enemies_.clear();
    phase_ = Phase::Out;
    elapsed_ = 0;
    col->SetEnabled(true);
    object.Get<Effect>().Play(Fx("sphere"));
    baseScale_ = object.LocalScale().x;
    // x keeps its sign, the way the sphere faces, and y is made positive. From a base of -1 it
    // starts at (-0.3, 0.3) and grows to (-1, 1).
    object.SetLocalScale(Vec2{baseScale_, std::abs(baseScale_)} * kStartScale);
    ScaleTo(object, {baseScale_, std::abs(baseScale_)}, kGrowSeconds);
}

void Ekko_Skill1::OnInstanceSkill2(Ekko_PlayAnimation& owner) {
    SkillObject::OnInstance(*owner.playerInfor);
    owner_ = owner;
    home_ = nullptr;
    phase_ = Phase::Lobbed;
    col->SetEnabled(false);
    object.Get<Effect>().Play(Fx("lob"));
    // As much upward as forward: 5 each way, so under a gravity of 20 it peaks after a quarter of
    // a second.
    velocity_ = Vec2{Facing(), 1} * speedW;
}

void Ekko_Skill1::Update() {
    const float dt = DeltaTime();
    switch (phase_) {
        case Phase::Out:
            // It flies at its size, so it gathers speed as it grows.
            object.Move({moveSpeed * dt * object.LocalScale().x, 0});
            elapsed_ += dt;
            if (elapsed_ > timeMove) Linger();
            return;
        case Phase::Linger: object.Move({moveSpeed * kLingerDrift * dt * object.LocalScale().x, 0}); return;
        case Phase::Back: {
            // It comes back to Ekko alone, and is lost with him.
            if (!p || !home_ || !home_->IsActive()) return object.Hide();
            const Vec2 to = home_->Position() - object.Position();
            // The step below covers a share of the gap and so would never quite close it; this
            // distance ends the flight.
            if (glm::length(to) < kCatchDistance) return object.Hide();
            // At 60 frames a second it covers a quarter of the remaining gap per frame. The cap of
            // 1 keeps a long frame from carrying it past him.
            object.Move(to * std::min(returnSpeed * dt, 1.f));
            return;
        }
        case Phase::Lobbed:
            velocity_.y -= kLobGravity * dt;
            object.Move(velocity_ * dt);
            if (object.Position().y <= Resolution::Ins->groundY) Land();
            return;
    }
}

void Ekko_Skill1::Burst() const { ShowEffect(Fx("sphere_burst"), object.Position(), Facing()); }

void Ekko_Skill1::Linger() {
    phase_ = Phase::Linger;
    Burst();
    // The growth takes 0.3 s and the flight 0.5 s, so the scale multiplied here is already the
    // full one.
    ScaleTo(object, object.LocalScale() * kLingerScale, kLingerGrowSeconds);
    Invoke(delayTime, [this] { Return(); });
}

void Ekko_Skill1::Return() {
    Burst();
    AudioManager::instance->PlayAudio(AudioType::eko_skill12);
    // Must be emptied before the collider comes on again, or Attack would turn away those struck
    // on the way out.
    enemies_.clear();
    phase_ = Phase::Back;
    // Switched off and on, it meets anew whoever it lingers over.
    col->SetEnabled(false);
    col->SetEnabled(true);
    // Dividing by the linger scale undoes that growth, so it shrinks to 0.15 of its base size, not
    // to 0.18.
    ScaleTo(object, object.LocalScale() * kReturnScale / kLingerScale, kShrinkSeconds);
}

void Ekko_Skill1::Land() {
    // The ground's own height is used, as the last step may have taken the sphere below it.
    const Vec2 spot{object.Position().x, Resolution::Ins->groundY};
    AudioManager::instance->PlayAudio(AudioType::eko_skill3_taovungchoang);
    EffectPooler::ins->GetObject(EffectType::Ekko_HitGround, spot);
    // The sound and the dust come regardless, but no field is laid for an Ekko who is gone or
    // dead.
    if (owner_ && owner_->playerInfor && !owner_->playerInfor->isDeath) {
        PlayerObjPooler::ins->GetObject<Ekko_Skill2>(PlayerCompositeType::Ekko_W, spot).OnInstance(*owner_);
    }
    object.Hide();
}

void Ekko_Skill1::Attack(Enemy& enemy, EffectType /*effect*/) {
    if (phase_ == Phase::Lobbed || std::ranges::count(enemies_, &enemy.object) > 0) return;
    enemies_.push_back(&enemy.object);
    SkillObject::Attack(enemy, EffectType::Ekko_Impact);
    enemy.marks->AddEkkoOrVayneImprint(damage * Ekko_Attack::kMarkShare, PlayerCompositeType::Ekko_DauAn, true);
}

// A lobbed sphere strikes nothing on its way down.
void Ekko_Skill1::AttackSummon(IEnemy& summon, EffectType /*effect*/) {
    if (phase_ != Phase::Lobbed) SkillObject::AttackSummon(summon, EffectType::Ekko_Impact);
}

// The field

void Ekko_Skill2::OnCreate() {
    col_ = object.Get<Collider>();
    look_ = object.Get<Effect>();
}

void Ekko_Skill2::OnInstance(Ekko_PlayAnimation& owner) {
    owner_ = owner;
    col_->SetEnabled(false);
    isTakeYet_ = false;
    enemies_.clear();
    look_->Play(Fx("field_appear"));
    Invoke(appearSeconds, [this] { look_->Play(Fx("field_arm")); });
    // Armed at 0.6 s, it switches off at 3.6 s and goes back to the pool at 3.95 s.
    Invoke(appearSeconds + armSeconds, [this] { Arm(); });
}

// The collider is the only record of this, so it also turns false once Ekko has been taken in.
bool Ekko_Skill2::IsArmed() const { return col_->Enabled(); }

void Ekko_Skill2::Arm() {
    look_->Play(Fx("field"));
    col_->SetEnabled(true);
    Invoke(activeSeconds, [this] {
        col_->SetEnabled(false);
        AudioManager::instance->PlayAudio(AudioType::eko_skill3_novungchoang);
        look_->Play(Fx("field_vanish"));
        ReturnPool(object, vanishSeconds);
    });
}

void Ekko_Skill2::OnTriggerEnter(Collider& other) {
    if (other.object.tag == Tags::ENEMY) {
        Enemy* enemy = other.object.FindInParents<Enemy>();
        // Bosses are never listed, so they are neither slowed nor stunned.
        if (!enemy || enemy->kind == EnemyKind::Boss || enemy->isDeath) return;
        if (std::ranges::count(enemies_, enemy, &Ref<Enemy>::Get) == 0) enemies_.emplace_back(*enemy);
        enemy->AbateSpeed(slowSeconds, slowShare);
    } else if (owner_ && &other.object == &owner_->object && !isTakeYet_) {
        // Only Ekko himself: not a turret, nor his partner.
        TakeEkko();
    }
}

void Ekko_Skill2::OnTriggerExit(Collider& other) {
    if (other.object.tag != Tags::ENEMY) return;
    const Enemy* enemy = other.object.FindInParents<Enemy>();
    // Sweeps out references to enemies that no longer exist along with the one leaving.
    std::erase_if(enemies_, [enemy](const Ref<Enemy>& inside) { return !inside || inside.Get() == enemy; });
}

void Ekko_Skill2::TakeEkko() {
    // Set at once, so that a second entry before the delayed stun gives no second shield.
    isTakeYet_ = true;
    owner_->PlaySkill2_Shield();
    // A frame later, so that those who enter with him are caught too.
    Invoke(0, [this] {
        for (const Ref<Enemy>& enemy : enemies_) {
            if (enemy && !enemy->isDeath) enemy->Stun(stunSeconds);
        }
        // Ends the slowing early, while the look stays until the timer begun in Arm runs out.
        col_->SetEnabled(false);
    });
}

}  // namespace ember

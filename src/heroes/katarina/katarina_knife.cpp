#include "heroes/katarina/katarina_knife.h"

#include "battle/enemy/enemy.h"
#include "battle/enemy/enemy_manager.h"
#include "battle/fighter/contacts.h"
#include "core/pools/effect_type.h"
#include "core/screen/resolution.h"
#include "core/services/audio_manager.h"
#include "engine/render/effect.h"
#include "heroes/katarina/katarina_play_animation.h"

namespace ember {
namespace {

constexpr float kGravity = 9.81f;
constexpr float kFallGravityScale = 2;
constexpr float kPopSpeed = 10;
constexpr float kPopLeanMin = 0.05f, kPopLeanMax = 0.15f;  // Of the pop's direction, ahead, to one of up.
constexpr float kPopRiseMin = 0.8f, kPopRiseMax = 1;
constexpr float kSpinDegrees = -1080;  // A second, while it flies.
constexpr float kSunk = 0.05f;         // How deep its point goes into the ground.
constexpr float kLyingTilt = -70;      // Point down, leaning the way it came.
constexpr float kPointFromMiddle = 0.28f;
constexpr float kFadeShare = 0.8f;  // Of its time on the ground, when its glow begins to fade.
constexpr std::string_view kGlow = "heroes/katarina/katarina#dagger_glow";
constexpr std::string_view kFading = "heroes/katarina/katarina#dagger_fading";

constexpr float kRainDepth = 0.11f;
constexpr float kRainStuckSeconds = 0.5f;

}  // namespace

// The dagger

void Katarina_Knife::Launch(Katarina_PlayAnimation& kata, Vec2 velocity, float gravityScale) {
    kata_ = kata;
    ignoreEnemies_.clear();
    checkCount = 0;
    velocity_ = velocity;
    gravity_ = kGravity * gravityScale;
    col_HitGround->SetEnabled(true);
    col_HitPlayer->SetEnabled(false);
    blade->SetLocalRotation(0);
    blade->SetLocalPosition({0, 0});
    glow->Hide();
    trail->Show();
    flight_.Kill();
}

void Katarina_Knife::OnPlayQ(Katarina_PlayAnimation& kata, float direction) {
    direction_ = direction;
    Launch(kata, {onQSpeed * direction, 0}, 0);
    col_HitEnemy->SetEnabled(true);
    StartFlightLimit();
}

void Katarina_Knife::OnThrowNewKnife(Katarina_PlayAnimation& kata) {
    direction_ = Facing();
    Launch(kata, {0, onWSpeed}, 1);
    col_HitEnemy->SetEnabled(false);
}

// A dagger that finds nobody to hit is gone once its time is up. Every hit starts the time again, so one that flies
// on toward an enemy who walks away does not fly for ever.
void Katarina_Knife::StartFlightLimit() {
    flight_.Kill();
    flight_ = Invoke(timeOnPassive, [this] { HideKnife(); });
}

void Katarina_Knife::Update() {
    if (velocity_ == Vec2(0) && gravity_ == 0) return;
    const float dt = DeltaTime();
    velocity_.y -= gravity_ * dt;
    object.Move(velocity_ * dt);
    blade->SetLocalRotation(blade->LocalRotation() + kSpinDegrees * dt);
}

void Katarina_Knife::Attack(Enemy& enemy, EffectType effect) {
    const Ref<Enemy> hit = enemy;
    if (checkCount >= kMostHits || std::ranges::find(ignoreEnemies_, hit) != ignoreEnemies_.end()) return;
    flight_.Kill();
    ++checkCount;
    AudioManager::instance->PlayAudio(AudioType::kata_skill1);
    SkillObject::Attack(enemy, effect);
    if (checkCount == kMostHits) return FallOver();

    ignoreEnemies_.push_back(hit);
    const Enemy* next = GetNearestEnemy(EnemyManager::ins->enemies, object, ignoreEnemies_);
    const float ahead = next ? (next->object.Position().x - object.Position().x) * direction_ : -1;
    if (ahead < 0 || ahead > kReachToNext) return FallOver();
    StartFlightLimit();
}

void Katarina_Knife::FallOver() {
    col_HitEnemy->SetEnabled(false);
    Random& random = Rng();
    const Vec2 pop{random.Range(kPopLeanMin, kPopLeanMax) * direction_, random.Range(kPopRiseMin, kPopRiseMax)};
    velocity_ = glm::normalize(pop) * kPopSpeed;
    gravity_ = kGravity * kFallGravityScale;
}

void Katarina_Knife::OnHitGround() {
    if (IsOnTheGround()) return;
    // Her daggers go with a fallen hero.
    if (!kata_) return HideKnife();
    velocity_ = Vec2(0);
    gravity_ = 0;
    col_HitEnemy->SetEnabled(false);
    col_HitGround->SetEnabled(false);
    object.SetPosition({object.Position().x, Resolution::Ins->groundY - kSunk});
    // Stuck by its point, which is where the dagger stands.
    blade->SetLocalRotation(kLyingTilt);
    blade->SetLocalPosition(-Direction(kLyingTilt) * kPointFromMiddle);
    trail->Hide();
    glow->Show();
    glow->Get<Effect>().Play(kGlow);
    Invoke(timeOnPassive * kFadeShare, [this] { glow->Get<Effect>().Play(kFading); });
    Invoke(timeOnPassive, [this] { HideKnife(); });
    EffectPooler::ins->GetObject(EffectType::Kata_knifeHitGround, {object.Position().x, Resolution::Ins->groundY});
    col_HitPlayer->SetEnabled(true);
    kata_->AddKinfes(*this);
}

void Katarina_Knife::HideKnife() {
    col_HitGround->SetEnabled(false);
    col_HitPlayer->SetEnabled(false);
    col_HitEnemy->SetEnabled(false);
    if (kata_) kata_->SubKnife(*this);
    object.Hide();
}

void Katarina_Knife::OnTriggerEnter(Collider& other) {
    if (other.object.tag == Tags::PLAYER) return TryPickUp(other);
    SkillObject::OnTriggerEnter(other);
}

// One that lands under her while she is held is taken as soon as she is free.
void Katarina_Knife::OnTriggerStay(Collider& other) {
    if (other.object.tag == Tags::PLAYER) TryPickUp(other);
}

// The partner and the turrets stand on the same layer as she does, and leave her daggers where they lie.
void Katarina_Knife::TryPickUp(const Collider& feet) {
    if (!IsOnTheGround() || !p || &feet.object != &p->object || !kata_ || !kata_->CanPickUp()) return;
    Katarina_PlayAnimation& kata = *kata_;
    HideKnife();
    kata.ShowPassive();
}

// The rain

void Katarina_Missle::OnInstance(Player& hero) {
    Projectile::OnInstance(hero);
    speed = kSpeed;
    pierces = true;
    col->SetEnabled(true);
}

void Katarina_Missle::OnHitGround() {
    const float ground = Resolution::Ins->groundY;
    EffectPooler::ins->GetObject(EffectType::Kata_knifeHitGround, {object.Position().x, ground});
    col->SetEnabled(false);
    speed = 0;
    object.SetPosition({object.Position().x, ground + kRainDepth});
    ReturnPool(object, kRainStuckSeconds);
}

}  // namespace ember

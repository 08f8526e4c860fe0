/*
 * Builds an enemy's parts from its figure and stores them in the `Enemy` fields through which
 * other code reaches them. The order matters: the anchors must exist before the markers and the
 * bar that hang from them, and the skeleton before the bar that is given it.
 */
#include "battle/enemy/enemy_template.h"

#include "battle/enemy/enemy.h"
#include "battle/enemy/enemy_health_bar.h"
#include "battle/fighter/contacts.h"
#include "battle/fighter/draw_order.h"
#include "core/screen/resolution.h"
#include "engine/anim/skeleton.h"
#include "engine/physics/body.h"
#include "engine/render/effect.h"

namespace ember {
namespace {

constexpr float kGravityScale = 3;
constexpr Vec2 kFeetSize{0.3f, 0.3f};
constexpr float kChestShare = 0.6f;
constexpr float kHeadClearance = 0.35f;
constexpr float kHumanHeight = 1.5f;
constexpr Vec2 kBarSize{0.6f, 0.05f}, kMiniBossBarSize{0.95f, 0.07f};

Object& AddMarker(Object& parent, std::string name, std::string_view effect) {
    Object& marker = parent.AddChild(std::move(name));
    marker.Add<Effect>(effect).sortingOrder = DrawOrder::kHealthBar;
    marker.Hide();
    return marker;
}

// This small box at the feet meets only the ground. It is centred at half its height, so its lower
// edge lies on the object's origin. A flying enemy gets no gravity and a kinematic body.
void AddBody(Object& object, bool flies) {
    object.Add<Body>(flies ? 0 : kGravityScale).SetKinematic(flies);
    object.Add<Collider>(Collider::Solid, Shape::Box(kFeetSize, {0, kFeetSize.y / 2}), Layers::kFeet, Layers::kGround);
}

}  // namespace

void AssembleEnemy(Enemy& enemy, const EnemyFigure& figure) {
    Object& object = enemy.object;
    // The heights below follow from this scaled size. The default 0.6 by 1.5 at scale 2 becomes
    // 1.2 by 3, with `hitPoint` at 1.8, `topPos` at 3.35 and `iceScaler` at 2.
    const Vec2 size = figure.size * figure.scale;
    const bool isBoss = enemy.kind == EnemyKind::Boss, isMiniBoss = enemy.kind == EnemyKind::MiniBoss;

    auto& skeleton = object.Add<Skeleton>(figure.rig);
    skeleton.scale = figure.scale;
    skeleton.facesLeft = true;
    skeleton.groundY = Resolution::Ins->groundY;
    skeleton.sortingOrder = isBoss ? DrawOrder::kBoss : isMiniBoss ? DrawOrder::kMiniBoss : DrawOrder::kEnemy;
    AddBody(object, figure.flies);

    // What heroes hit is a separate child with its own tag and layer, so it can grow with the
    // figure while the feet keep their fixed size.
    enemy.col_obj = object.AddChild("body");
    enemy.col_obj->tag = Tags::ENEMY;
    enemy.col_obj->Add<Collider>(Collider::Trigger, Shape::Box(size, {0, size.y / 2}), Layers::kEnemy);

    enemy.downPos = object.AddChild("DownPos");
    enemy.hitPoint = object.AddChild("hitPoint", {0, size.y * kChestShare});
    enemy.topPos = object.AddChild("TopPos", {0, size.y + kHeadClearance});
    enemy.flames = AddMarker(*enemy.topPos, "flames", "effects/spells#Burning");
    enemy.rays = AddMarker(*enemy.hitPoint, "rays", "effects/spells#Exhausted");
    enemy.iceScaler = size.y / kHumanHeight;
    enemy.marks = object.Add<EnemyMarks>(enemy);

    // A boss leaves here without a bar, so `healthBar` is not set for it by this function.
    if (isBoss) return;
    Object& bar = enemy.topPos->AddChild("healthBar");
    enemy.healthBar = bar.Add<EnemyHealthBar>(isMiniBoss ? kMiniBossBarSize : kBarSize, skeleton);
    enemy.healthBar->sortingOrder = DrawOrder::kHealthBar;
}

}  // namespace ember

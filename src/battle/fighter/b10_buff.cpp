/*
 * Takes an icon from the enemy pool, plays it over a target and moves it along in LateUpdate, at
 * the offset measured when it was shown.
 */
#include "battle/fighter/b10_buff.h"

#include "core/pools/enemy_obj_type.h"
#include "core/pools/poolers.h"
#include "engine/render/effect.h"

namespace ember {
namespace {

constexpr float kIconHeight = 0.3f;

}  // namespace

B10_Buff::B10_Buff() {
    look_ = object.Add<Effect>(kDamageIcon);
    look_->hideWhenDone = true;
}

void B10_Buff::OnInstance(std::string_view icon) { look_->Play(icon); }

void B10_Buff::Show(Object& target, Vec2 at, std::string_view icon) {
    auto& buff = EnemyObjPooler::ins->GetObject<B10_Buff>(EnemyObjType::B10_BuffOther, at + Vec2{0, kIconHeight});
    buff.target_ = target;
    buff.offset_ = buff.object.Position() - target.Position();
    buff.OnInstance(icon);
}

void B10_Buff::LateUpdate() {
    // When the target is gone or inactive, the icon stays at its last place until its effect ends.
    if (target_ && target_->IsActive()) object.SetPosition(target_->Position() + offset_);
}

}  // namespace ember

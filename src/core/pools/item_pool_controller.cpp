#include "core/pools/item_pool_controller.h"

namespace ember {

void ItemPoolController::BeginUse(Object* parent) {
    object.Hide();
    // Again, because code may have started a timer after hiding the object.
    EndUse();
    if (parent || object.Parent()) object.SetParent(parent, /*keepWorldPose=*/!parent);
    object.SetLocalScale(templateScale_);
}

void ItemPoolController::OnDisable() {
    if (object.ActiveSelf() && outlastsHiddenParent_) return;
    // A mark on a fighter who leaves must not come back with that fighter.
    object.Hide();
    EndUse();
}

void ItemPoolController::EndUse() {
    ++use_;
    object.CancelTimers();
    KillTweensOf(object);
}

void ReturnPool(Object& pooled, float seconds) {
    if (seconds <= 0) return pooled.Hide();
    pooled.Get<ItemPoolController>().Invoke(seconds, [&pooled] { pooled.Hide(); });
}

void ReturnPoolRealTime(Object& pooled, float seconds) {
    pooled.Get<ItemPoolController>().DelayedCall(seconds, [&pooled] { pooled.Hide(); });
}

}  // namespace ember

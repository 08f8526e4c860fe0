/*
 * Recycles the objects of one template. A request first goes to `Reuse`, which restarts a hidden
 * object, and only when that gives null does `Pooler::Take` call `Grow` to build another. Nothing
 * here removes an entry from the list, so hiding an object is what frees it.
 */
#include "core/pools/object_pool.h"

#include "core/pools/pool_growth.h"

namespace ember {
namespace {

void Place(Object& object, const ObjectPool::Placement& placement) {
    // A rotation without a position is ignored.
    if (!placement.position) return;
    object.SetPosition(*placement.position);
    object.SetRotation(placement.rotation);
}

}  // namespace

Object* ObjectPool::Reuse(const Placement& placement) {
    for (const auto& item : items_) {
        // An object attached to a fighter is destroyed with that fighter.
        if (!item || item->object.IsDestroyed() || item->object.IsActive()) continue;
        Object& object = item->object;
        item->BeginUse(placement.parent);
        // Placed after `BeginUse` has set the parent and before the object shows, so it never
        // appears at its old spot.
        Place(object, placement);
        object.Show();
        return &object;
    }
    return nullptr;
}

Object& ObjectPool::Grow(const TemplateKey& key, const Placement& placement) {
    const Template& build = Templates::Get(key);
    PoolGrowth::Count(key);
    const auto buildPooled = [&](Object& object) {
        items_.push_back(object.Add<ItemPoolController>(placement.parent != nullptr));
        build(object);
        Place(object, placement);
    };
    return Instantiate(key.name, buildPooled, placement.parent);
}

void ObjectPool::Fill(const TemplateKey& key, int count) {
    const auto exists = [](const Ref<ItemPoolController>& item) { return item && !item->object.IsDestroyed(); };
    // `Grow` leaves its object showing, hence the `Hide`: with 3 held and a count of 5, two are
    // made.
    for (auto held = std::ranges::count_if(items_, exists); held < count; ++held) Grow(key, {}).Hide();
}

void ObjectPool::HideAll() {
    // By index: an object that is being hidden may ask for another.
    for (size_t i = 0; i < items_.size(); ++i) {
        if (items_[i]) items_[i]->object.Hide();
    }
}

}  // namespace ember

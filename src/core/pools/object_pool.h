#pragma once

#include <optional>
#include <vector>

#include "core/pools/item_pool_controller.h"
#include "core/pools/templates.h"

namespace ember {

/// The objects made from one template. It hands out the first that is not showing, and grows when all are.
class ObjectPool {
public:
    /// Where a request wants its object. Without a position it stays where it last was.
    struct Placement {
        std::optional<Vec2> position;
        float rotation = 0;
        Object* parent = nullptr;
    };

    /// Null when every object is in use.
    Object* Reuse(const Placement& placement);
    Object& Grow(const TemplateKey& key, const Placement& placement);
    /// Makes hidden objects until the pool holds `count` that still exist.
    void Fill(const TemplateKey& key, int count);
    void HideAll();

private:
    std::vector<Ref<ItemPoolController>> items_;
};

/// One `ObjectPool` for each value of `Key`, as the singleton `Self`. An object returns by being hidden. `Key` may be
/// declared by name only where the pool is used; where it is made, its values must be known.
template <class Self, class Key>
requires std::is_enum_v<Key>
class Pooler : public Component {
public:
    static inline Ref<Self> ins;

    /// A shown object at the size its template gave it, or with `GetObject<T>` that component of it.
    template <class T = Object>
    T& GetObject(Key key, Vec2 position, float rotation = 0) {
        return Take<T>(key, {position, rotation});
    }

    template <class T = Object>
    T& GetObject(Key key) {
        return Take<T>(key, {});
    }

    /// Warms the key's pool to `count` objects, making only those it lacks.
    void Fill(Key key, int count) { PoolOf(key).Fill(key, count); }

    static void ReturnPool(Object& pooled, float seconds) { ember::ReturnPool(pooled, seconds); }

    void HideAll() {
        for (ObjectPool& pool : pools_) pool.HideAll();
    }

    void OnCreate() override { ins = static_cast<Self*>(this); }

protected:
    /// Only the pool's own source needs to know the values of `Key`: how many there are, and the template of each.
    using TemplateOf = TemplateKey (*)(Key);
    Pooler(int keys, TemplateOf templateOf) : pools_(static_cast<size_t>(keys)), templateOf_(templateOf) {}

    ObjectPool& PoolOf(Key key) { return pools_[static_cast<size_t>(key)]; }

    template <class T>
    T& Take(Key key, const ObjectPool::Placement& placement) {
        Object* reused = PoolOf(key).Reuse(placement);
        Object& taken = reused ? *reused : PoolOf(key).Grow(templateOf_(key), placement);
        if constexpr (std::is_same_v<T, Object>) {
            return taken;
        } else {
            return taken.Get<T>();
        }
    }

private:
    std::vector<ObjectPool> pools_;
    TemplateOf templateOf_;
};

}  // namespace ember

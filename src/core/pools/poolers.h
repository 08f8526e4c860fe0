#pragma once

#include "core/pools/object_pool.h"
#include "core/pools/pool_key_types.h"

namespace ember {

/// Hit sparks, spell effects and floating texts.
class EffectPooler final : public Pooler<EffectPooler, EffectType> {
public:
    EffectPooler();
    void OnCreate() override;
};

/// The projectiles and hazards of enemies and bosses.
class EnemyObjPooler final : public Pooler<EnemyObjPooler, EnemyObjType> {
public:
    EnemyObjPooler();
    void OnCreate() override;
};

/// The projectiles, marks and clones of heroes.
class PlayerObjPooler final : public Pooler<PlayerObjPooler, PlayerCompositeType> {
public:
    PlayerObjPooler();
    void OnCreate() override;
};

/// The cells of menu lists and reward panels. A cell under a hidden parent counts as free, so show a list before
/// filling it.
class UIItemPooller final : public Pooler<UIItemPooller, UiItemType> {
public:
    UIItemPooller();
    /// A cell as the last child of `parent`, or with `GetObject<T>` that component of it.
    template <class T = Object>
    T& GetObject(UiItemType key, Object& parent) {
        return Take<T>(key, {.parent = &parent});
    }

    void HideAllItem(UiItemType key) { PoolOf(key).HideAll(); }
};

/// Adds the four pools above.
void AddPoolers(Object& object);

}  // namespace ember

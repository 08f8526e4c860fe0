#pragma once

#include "core/pools/item_pool_controller.h"
#include "core/pools/pool_key_types.h"

namespace ember {

class Enemy;

/// A mark object that shows how many stacks it has: 0, 1 or 2.
class IStackedMark {
public:
    virtual void SetUp(int index) = 0;

protected:
    virtual ~IStackedMark() = default;
};

/// A mark object that ends by calling `DamageZedmark` on the marks of its enemy.
class IDeathMark {
public:
    virtual void OnInstance(Enemy& enemy) = 0;

protected:
    virtual ~IDeathMark() = default;
};

/// The marks that heroes put on one enemy. It wears one mark object at a time, whichever hero's came last.
class EnemyMarks final : public Component {
public:
    explicit EnemyMarks(Enemy& enemy) : enemy_(enemy) {}

    int imprint = 0;            ///< Ekko's or Vayne's stacks; 3 while the burst is pending.
    bool isHasImprint = false;  ///< Fiora's or Leona's.
    bool isHasZedMark = false;
    bool isHasIreDauAn = false;
    float zedMarkDamage = 0;

    /// The third stack bursts for `damage`. The template of `type` has an `IStackedMark`.
    void AddEkkoOrVayneImprint(float damage, PlayerCompositeType type, bool isEkko);

    void AddFioraImprint();
    /// Marks one unmarked enemy in five.
    void CheckFioraImprint();
    void DelFioraImprint() { DeleteImprint(); }
    void AddLeonaImprint();
    void DeleteLeonaImprint() { DeleteImprint(); }

    /// Banks half of every hit until `DamageZedmark` deals it again. The template `Zed_Mark` has an `IDeathMark`.
    void AddZedMark();
    void BankForZed(float damage);
    void DamageZedmark();

    void AddIreImprint();
    void Clear_IreImprint();

    /// Hides the mark object if it is a stacked one.
    void HideImprint();
    /// Hides the mark object.
    void ClearOnDead() { p1_.Return(); }
    /// Forgets every mark and what it had pending.
    void DisableImprint();

private:
    Object& Wear(PlayerCompositeType type, Vec2 position);
    void AddImprint(PlayerCompositeType type);
    void DeleteImprint();
    void Burst(float damage, EffectType effect);

    Enemy& enemy_;
    Lease<Object> p1_;
    Tween ire_ImprintCT_;
};

}  // namespace ember

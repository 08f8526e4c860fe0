#include "battle/fighter/hit_feedback.h"

#include <algorithm>
#include <vector>

#include "battle/fighter/damage_text.h"
#include "core/pools/effect_type.h"
#include "core/pools/poolers.h"
#include "core/services/audio_manager.h"
#include "engine/render/effect.h"

namespace ember {
namespace {

constexpr float kHitEffectSeconds = 0.6f;
constexpr float kScatter = 0.2f;
constexpr float kTextRiseMin = 0.2f, kTextRiseMax = 0.5f;

float Scatter() { return Rng().Range(-kScatter, kScatter); }

/// Blows of one kind that land on one spot within a few frames share its mark. On a crowd dozens of them would
/// otherwise pile their glows on one another, which costs the frame much and shows nothing more. For the same reason
/// a kind shows no more than eight marks at once: a sweep through a crowd marks eight foes, and the rest of them still
/// take its blow and show its number. Past eight, a sweep's sparks are one glare over the foes they strike.
class SharedMarks : public System {
public:
    static constexpr uint64_t kFrames = 6;
    static constexpr float kReach = 0.6f;
    static constexpr uint64_t kShowingFrames = 18;  // About as long as a spark's glow lasts.
    static constexpr int kMostShowing = 8;

    /// Whether a new mark is wanted there, and if so it is counted as shown.
    bool Wants(std::string_view kind, Vec2 at) {
        const uint64_t now = World::Current().Frame();
        std::erase_if(marks_, [now](const Mark& mark) { return now - mark.frame >= kShowingFrames; });
        const auto near = [&](const Mark& mark) {
            return mark.kind == kind && now - mark.frame < kFrames && Distance(mark.at, at) < kReach;
        };
        if (std::ranges::any_of(marks_, near)) return false;
        if (std::ranges::count(marks_, kind, &Mark::kind) >= kMostShowing) return false;
        marks_.push_back({kind, at, now});
        return true;
    }

private:
    struct Mark {
        std::string_view kind;
        Vec2 at;
        uint64_t frame;
    };
    std::vector<Mark> marks_;
};

/// A held effect wanted where one of its kind, at least its size, already holds would look as one block with it, but
/// cost the frame its area again.
class SharedHolds : public System {
public:
    static constexpr float kReach = 0.6f;
    static constexpr float kLargerScale = 1.1f;

    /// One already holding there, if any.
    Effect* Near(EffectType type, Vec2 at, Vec2 scale) {
        std::erase_if(holds_, [](const Hold& hold) {
            return !hold.effect || !hold.effect->object.IsActive() || !hold.effect->Holding();
        });
        for (const Hold& hold : holds_) {
            const Object& shown = hold.effect->object;
            if (hold.type == type && Distance(shown.Position(), at) < kReach &&
                std::abs(scale.y) <= std::abs(shown.LocalScale().y) * kLargerScale)
                return hold.effect.Get();
        }
        return nullptr;
    }

    void Add(EffectType type, Effect& effect) { holds_.push_back({type, effect}); }

private:
    struct Hold {
        EffectType type;
        Ref<Effect> effect;
    };
    std::vector<Hold> holds_;
};

}  // namespace

bool FirstMarkOnSpot(std::string_view kind, Vec2 at) { return World::Current().Use<SharedMarks>().Wants(kind, at); }

void HoldEffect(EffectType type, Vec2 at, Vec2 scale, float seconds) {
    SharedHolds& holds = World::Current().Use<SharedHolds>();
    if (Effect* held = holds.Near(type, at, scale)) return held->StopNoSoonerThan(seconds);
    auto& effect = EffectPooler::ins->GetObject<Effect>(type, at);
    effect.object.SetLocalScale(scale);
    effect.StopAfter(seconds);
    holds.Add(type, effect);
}

void ShowHitEffect(Vec2 hitPoint, EffectType type, float directionEffect) {
    if (type == EffectType::None) return AudioManager::instance->PlayAudio("hit");
    const Vec2 at = hitPoint + Vec2{Scatter(), Scatter()};
    if (!FirstMarkOnSpot(NameOf(type), hitPoint)) return;
    Object& effect = EffectPooler::ins->GetObject(type, at);
    effect.SetLocalScale({directionEffect, 1});
    EffectPooler::ins->ReturnPool(effect, kHitEffectSeconds);
}

void ShowDamageNumber(Object& target, Vec2 hitPoint, float damage, bool isCrit, Color tint) {
    if (damage == 0) return;
    if (isCrit) AudioManager::instance->PlayAudio("hit_crit");
    if (DamageText* young = DamageText::Joinable(target, isCrit, tint)) return young->Join(damage);
    auto& number =
        ShowFloatingText(hitPoint, isCrit ? EffectType::CritDamageText : EffectType::DamageTxt).Get<DamageText>();
    number.SetUp(damage, tint);
    number.Claim(target, isCrit);
}

Object& ShowFloatingText(Vec2 hitPoint, EffectType type) {
    const Vec2 offset{Scatter(), Rng().Range(kTextRiseMin, kTextRiseMax)};
    DamageText::MakeRoom();
    return EffectPooler::ins->GetObject(type, DamageText::ClearSpot(hitPoint + offset));
}

}  // namespace ember

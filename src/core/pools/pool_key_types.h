#pragma once

namespace ember {

// The keys of the five pools, by name only. A header that merely names a key's type includes this, and a source that
// names a key includes that pool's own header, so that a new key rebuilds only what uses its pool.
enum class EffectType;
enum class EnemyObjType;
enum class EnemyType;
enum class PlayerCompositeType;
enum class UiItemType;

/// `EffectType::None`, for the defaults of headers that know the effects by name only.
inline constexpr auto kNoEffect = static_cast<EffectType>(9);

}  // namespace ember

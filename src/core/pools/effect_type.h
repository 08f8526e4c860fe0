#pragma once

#include "core/pools/pool_key_types.h"
#include "engine/base/enum.h"

namespace ember {

/// Hit sparks, spell effects and floating texts: the keys of `EffectPooler`.
EMBER_ENUM(EffectType, Ashe_Impact, Ekko_Impact, Fiora_Impact, Kata_Impact, Leona_Impact, Lucian_Impact, Yasuo_Impact,
           Yi_Impact, Zed_Impact, None, FlashFx, HealthFx, CleanseFx, SmiteFx, IgniteFx, B4_SawImpact, B5_Smoke,
           B5_Skill1Impact, B2_Skill1Impact, B2_Skill4Impact, DashFX, E_Punch, E_Slash, E_SlashSkill, E_StoneBreak,
           E_SmallHammerFX, E_Slash2, E_HitBig, E_Slash3_Big, E_Slash3_Small, E_Exp, E_NormalExp, E11_NormalImpact,
           SmokeGround, E16_FlameHit, Ashe_HitGround, Ashe_FreezeIce, Ekko_HitGround, Ekko_PassiveEXP,
           Fiora_SkillEImpact, DamageTxt, E_SpawnFx, E_RingExpOrange, Kata_knifeHitGround, Zed_HitGround, Jhin_Impact,
           Vi_Impact, Vayne_Impact, Vayne_DauAnExp, CritDamageText, Jinx_NormalImpact, Jinx_Skill1Exp, Jinx_Skill4Exp,
           Akali_Impact, WW_Impact1, WW_Impact2, Miss_txt, AnhTrang_Clone, B10_Skill1Impact)
static_assert(EffectType::None == kNoEffect);

}  // namespace ember

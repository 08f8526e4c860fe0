#pragma once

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

/// Projectiles, hazards and warnings of enemies and bosses: the keys of `EnemyObjPooler`.
EMBER_ENUM(EnemyObjType, E5_Spear, E6_Knife, E7_Arrow, E8_Normalbullet, E8_UltBullet, E9_Bullet, E10_Boom, E10_Exp,
           E11_Bullet, E13_Nomarl, E13_ThunderBall, E14_Scrythe, E15_Beam, E15_LightBeam, E17_Bullet, E17_Rocket,
           E17_Bi, B1_Sword, B1_MagicBall, B1_YellowSword, B1_Warning, B2_Bullet, B2_Rear, B3_BeamEnd, B3_Bullet,
           B4_Boom, B4_Bullet, B4_Saw, B4_Xich, WarningVfx, B5_Hand, B5_ThunderBall, B5_Raven, E15_Exp,
           B1_WarningSkill2, B1_CollisionGround, B1_Skill2Impact, B1_NormalImpact, B1_Skill3Impact, B2_Skill2Collision,
           B2_Warning, B2_BulletImpact, B2_NormalBullet, B2_NormalImpact, B3_NormalImpact, B3_Explosion, B3_FirstBullet,
           B3_SecondBullet, B3_Skill3Impact, B4_NormalImpact, B4_Exp, B4_Skill4Bullet, B4_Skill4Impact,
           B5_SongNangLuong, B5_NormalImpact, B5_NormalImpactLeft, B5_Thunder, E_BreakStone, E9_SkillBullet, E9_RingExp,
           E9_NormalExp, GiamDamageGround, ThieuDotGround, E11_UltBall, E7_TenLua, E7_TenLuaEXP, E13_Thunder,
           E13_MagicBall, E16_BlastFlame, B6_NormalBoom, B6_Mine, B6_skill1Exp, B6_BigTenLua, B6_LockSkill,
           B6_Skill2Boom, B7_Skill1Bullet, B7_NormalThienThach, B7_Skill1Impact, B7_NormalImpact, B7_NgucPhep, B7_Pet,
           B7_Magicball, B7_Turret, B7_BallImpact, B8_NormalBullet, B8_KhoaSkillBall, B8_Skill3Ball, B8_Skill1Ball,
           B8_Skill2Ice, B8_Skill4Ice, B8_Skill2Impact, B6_Skill1Exp2, B9_U_Skill1, B9_Skill1Bullet, B9_Boom, B9_Laser,
           B9_Skill4, B9_Bullet, B10_AnhTrang, B10_SaoBang, B10_Ult, B10_Ball, B10_MSB, B10_BuffHealth, B10_BuffOther)

/// The variants of the regular enemies, as family and variant number: the keys of `EnemyPooler`.
EMBER_ENUM(EnemyType, E1_1, E1_2, E1_3, E2_1, E2_2, E3_1, E3_2, E4_1, E4_2, E5_1, E5_2, E6_1, E6_2, E7_1, E7_2, E8_1,
           E8_2, E9_1, E9_2, E10_1, E10_2, E11_1, E11_2, E12_1, E12_2, E13_1, E13_2, E14_1, E14_2, E15_1, E15_2, E16_1,
           E16_2, E17_1, E17_2, E18_1, E18_2, E19_1, E19_2)

/// Heroes' projectiles, marks and clones, and the turrets' shots: the keys of `PlayerObjPooler`.
EMBER_ENUM(PlayerCompositeType, Ashe_NormalMissle, Ashe_Ult, Ashe_BuleBird, Ekko_Q, Ekko_W, Fiora_Ult, Kata_Q_Missle,
           Kata_Knife, Leona_Ult, Lucian_Missle, Lucian_W, ys_WinWall, ys_Tornado, Zed_Shadow, Zed_PhiTieu,
           Ashe_SmallIce, Ashe_BigIce, Ekko_DauAn, Fiora_DauAn, Leona_DauAn, Leona_Exp, Zed_Mark, Fiora_Slash,
           Ekko_Skill4, LevelUpTxt, Vayne_Arrow, Vayne_ShadowClone, Jhin_Bullet, Jhin_LuuDan, Jhin_LuuDanExp,
           Jhin_Skill3, Jhin_Skill2Bullet, Jhin_Skill4Bullet, Jhin_Skill3Exp, Jhin_Skill4Exp, Vayne_DauAn, Vayne_Skill3,
           TurretBullet, Turret_Impact, JinX_Rocket, JinX_Bullet, JinX_MegaRocket, JinX_Trap, JinX_Skill2Bullet,
           Akali_PhiTieu, Akali_Knife, Akali_Knife_Eff, Akali_DauAn, Akali_Kunai, Ire_Ult, Ire_DauAn, Ire_Blade,
           Pyke_Skill3Luot, Pyke_Snake, Jinx_TrapExp, Jinx_Decor, Akali_Ult_Impact, Pyke_Spear, Pyke_Skill4, Ire_Skill2,
           Decor, Akali_Kunai_Part, Expert)

/// The cells of menu lists and reward panels: the keys of `UIItemPooller`.
EMBER_ENUM(UiItemType, QuestItem, InvenItem, HeroItem, ShopItem, DropItem, OtherItem, CommonShardItem)

}  // namespace ember

#pragma once

#include "engine/base/enum.h"

namespace ember {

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

}  // namespace ember

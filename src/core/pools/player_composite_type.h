#pragma once

#include "engine/base/enum.h"

namespace ember {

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

}  // namespace ember

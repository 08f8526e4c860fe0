#pragma once

#include "engine/base/enum.h"

namespace ember {

/// Each is the score of the same name in assets/audio/.
EMBER_ENUM(MusicType, HomeMusic, CampaignMusic, BossModeMusic)

// clang-format off
/// Each is the recipe of the same name in a .sounds file.
EMBER_ENUM(AudioType,
    BtnClick, JumpSFX,
    Ashe_AT1, Ashe_AT2, Ashe_AT3, Ashe_Skill31, Ashe_Skill32, Ashe_skill4, Ashe_Skill2,
    fio_atk1, fio_atk2, fio_atk3, fio_skill31, fio_skill32, fio_skill41, fio_skill42, fio_skill43, fio_skill2tungra,
    fio_skill2cash, fio_Skill1,
    eko_atk1, eko_atk2, eko_atk3, eko_skill3_novungchoang, eko_skill3_taovungchoang, eko_skill11, eko_skill12, dash,
    eko_skill3, eko_skill41, eko_skill42,
    yi_atk1, yi_atk2, yi_atk3, yi_skill4, yi_skill2, yi_skill3, yi_skill1,
    zed_atk1, zed_atk2, zed_atk3, zed_skill1, zed_tao_doibong, zed_skill3, zed_skill4, zed_nodameskill4,
    luci_atk1, luci_atk2, luci_atk3, luci_skill1, luci_skill2,
    leo_atk1, leo_atk2, leo_atk3, leo_skill1, leo_skill21, leo_skill22, leo_skill3, leo_skill4,
    kata_atk1, kata_atk2, kata_atk3, kata_skill1, kata_skill2, kata_skill3, kata_skill4, kata_xoaydao,
    ya_atk1, ya_atk3, ya_skill1, ya_skill2, ya_skill31, ya_skill32, ya_skill4, ya_skill121, ya_skill122, ya_1skill4,
    e1_dam1, e1_dam2, e_da1, e_da2, e_nhaydamda1, e_nhaydamda2, e_skillluot1, e_skillluot2, e1_nhaydap, phunlua,
    b_goiskill, b_die,
    b1_atk1, b1_atk2, b1_skill12, b1_skill21, b1_skill22, b1_skill31, b1_skill32,
    b2_atk, b2_skill11, b2_skill12, b2_skill2, b2_skill3, b2_skill4,
    b3_atk, b3_skill11, b3_skill3, b3_skill41, b3_skill42,
    b4_skill1, b4_skill2, b4_skill31, b4_skill32, b4_skill4,
    b3_skill12, canhbao_boss,
    Chest_Opening, upgrade_completed, Battle_Defeat, Battle_Victory, Equip_Item, Heal_1, claim,
    vi_atk1, vi_atk2, vi_atk3, vi_skill11, vi_skill12, vi_skill2, vi_skill3, vi_skill4,
    vayne_atk1, vayne_atk2, vayne_atk3, vayne_skill11, vayne_skill12, vayne_skill3, vayne_skill4,
    jhin_atk123, jhin_atk4, jhin_skill1, jhin_skill21, jhin_skill3, jhin_skill4, jhin_thaydan1, jhin_skill22,
    jhin_thaydan2,
    b5_skill1, b5_skill4,
    b6_atk, b6_skill12, b6_skill2, b6_skill3, b6_skill4)
// clang-format on

}  // namespace ember

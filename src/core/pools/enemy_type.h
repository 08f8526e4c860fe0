#pragma once

#include "engine/base/enum.h"

namespace ember {

/// The variants of the regular enemies, as family and variant number: the keys of `EnemyPooler`.
EMBER_ENUM(EnemyType, E1_1, E1_2, E1_3, E2_1, E2_2, E3_1, E3_2, E4_1, E4_2, E5_1, E5_2, E6_1, E6_2, E7_1, E7_2, E8_1,
           E8_2, E9_1, E9_2, E10_1, E10_2, E11_1, E11_2, E12_1, E12_2, E13_1, E13_2, E14_1, E14_2, E15_1, E15_2, E16_1,
           E16_2, E17_1, E17_2, E18_1, E18_2, E19_1, E19_2)

}  // namespace ember

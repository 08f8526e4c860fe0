/*
 * Holds the table of how the families differ, and looks up a row by family number.
 */
#include "enemies/kit_traits.h"

#include <array>

#include "engine/base/fatal.h"

namespace ember {
namespace {

// Position alone ties a row to its family; the labels do not count. A field left out keeps its
// default, and `miniBossDustScale` then follows the row's own `dustScale`, so family 16 has 2 for
// both. A row too few would still compile and leave the last family with defaults.
const std::array<KitTraits, kEnemyFamilies> kTraits{{
    /* E1  */ {.miniBossSkill = 0, .miniBossDustScale = 1.3f},
    /* E2  */ {.hitCutsSkill = true, .miniBossSkill = 1, .miniBossDustScale = 1.3f},
    /* E3  */ {.miniBossSkill = 0},
    /* E4  */ {.miniBossSkill = 1, .miniBossDustScale = 1.4f},
    /* E5  */ {.miniBossSkill = 0, .miniBossDustScale = 1.3f},
    /* E6  */ {.hasTwoAttacks = true},
    /* E7  */ {.landsKinematic = true, .hitCutsAttack = false},
    /* E8  */ {.throwRise = 2.5f, .landsKinematic = true},
    /* E9  */ {.throwRise = 2.5f, .landsKinematic = true},
    /* E10 */ {.throwRise = 2.5f, .smallHops = true, .landsKinematic = true},
    /* E11 */ {.throwRise = 2.5f, .smallHops = true, .landsKinematic = true, .hitCutsAttack = false},
    /* E12 */ {.landsKinematic = true, .hitCutsAttack = false, .hasTwoAttacks = true},
    /* E13 */ {.landsKinematic = true},
    /* E14 */ {.landsKinematic = true, .landingClearance = 1.3f, .hitCutsAttack = false, .hasTwoAttacks = true},
    /* E15 */ {.landsKinematic = true},
    /* E16 */ {.landsKinematic = true, .hitCutsAttack = false, .hasTwoAttacks = true, .dustScale = 2},
    /* E17 */ {.landsKinematic = true},
    /* E18 */ {},
    /* E19 */ {},
}};

}  // namespace

const KitTraits& TraitsOf(int family) {
    // Family 9 reads element 8, while 0 and 20 end up here.
    if (family < 1 || family > std::ssize(kTraits)) {
        Fatal("Enemy family {} has no row in kit_traits.cpp, which knows families 1 to {}", family, kTraits.size());
    }
    return kTraits[static_cast<size_t>(family - 1)];
}

}  // namespace ember

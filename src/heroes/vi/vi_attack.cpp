/*
 * Lets a blow through to the base class once for each enemy until the list is cleared.
 */
#include "heroes/vi/vi_attack.h"

#include <algorithm>

#include "battle/enemy/enemy.h"
#include "battle/fighter/contacts.h"

namespace ember {

void Vi_Attack::OnTriggerEnter(Collider& other) {
    if (other.object.tag == Tags::ENEMY) {
        Enemy* enemy = other.object.FindInParents<Enemy>();
        // Several colliders of one enemy lead to the same Enemy and count once.
        if (!enemy || std::ranges::find(enemies_, enemy) != enemies_.end()) return;
        enemies_.emplace_back(enemy);
    }
    PlayerAttack::OnTriggerEnter(other);
}

}  // namespace ember

/*
 * Takes a marker from the enemy pool, sets its sprite and makes it the fighter's child, so it
 * moves with him.
 */
#include "battle/fighter/buff_marker.h"

#include "core/pools/poolers.h"
#include "engine/render/sprite_renderer.h"

namespace ember {

void ShowBuffMarker(Object& fighter, Vec2 position, std::string_view icon) {
    Object& marker = EnemyObjPooler::ins->GetObject(EnemyObjType::B10_BuffOther, position);
    marker.FindInChildren<SpriteRenderer>()->SetSprite(icon);
    marker.SetParent(&fighter);
}

}  // namespace ember

#pragma once

#include "engine/scene/component.h"

namespace ember {

/// The developers' panel, whose buttons grant currencies and items or clear the save. Only a game built with
/// `EMBERWAKE_DEBUG_PANEL` has it.
class testUI : public Component {
public:
    void AddCoin();
    void AddOtherItem();
    void AddItem();
    void ClearCoin();
    void ClearData();
    void HideAll() { object.Hide(); }
};

void BuildTestUI(Object& root);

}  // namespace ember

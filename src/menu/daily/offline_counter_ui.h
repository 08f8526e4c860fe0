#pragma once

#include "core/screen/widgets.h"

namespace ember {

/// Offers the coins earned while the game was closed, for a rewarded video.
class OfflineCounterUI final : public Component {
public:
    static inline Ref<OfflineCounterUI> ins;

    /// Once the popup has faded out, whether the coins were taken or not.
    Action onClosed;

    explicit OfflineCounterUI(Popup& popup);

    void OnShow();

private:
    void GetReward();
    void Close();

    Popup& popup_;
    Ref<Text> valueTxt_;
};

void BuildOfflineCounter(Object& menu);

}  // namespace ember

#pragma once

#include <vector>

#include "core/screen/widgets.h"

namespace ember {

class EliteTag;

/// The pause button and its panel, which stops time and offers resume, restart and the way home. A fight that is
/// decided cannot be paused, and stops being so.
class PauseManager final : public Widget {
public:
    explicit PauseManager(const Place& place);

    void Pause();
    void Resume();
    void Restart();
    void ReturnMainMenu();
    /// Only hides the panel.
    void Dismiss();
    /// The touch controls, which the key legend takes the place of while a keyboard player's fight waits.
    void GiveWayTo(Widget& controls) { controls_ = &controls; }

    void Update() override;

    /// One cell of the strip that says what each key does.
    struct KeyUse {
        Ref<Widget> cell;
        std::vector<Key> keys;
    };

private:
    Ref<ButtonVfx> pauseBtn_;
    Ref<Popup> pausePanel_;
    Ref<Text> stageText_;
    Ref<EliteTag> eliteTag_;
    Ref<Widget> keyLegend_;
    Ref<Widget> controls_;
    std::vector<KeyUse> keyUses_;
};

}  // namespace ember

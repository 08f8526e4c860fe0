#pragma once

#include <span>

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace ember {

/// A picture and a progress bar. It serves once as the first scene, while the main one loads, and from then on as the
/// overlay that covers the change to a fight.
class LoadingScreen : public Component {
public:
    /// The main scene's overlay, set by the start-up sequence.
    static inline Ref<LoadingScreen> ins;

    std::vector<Ref<Object>> screenIms;
    Ref<Image> loadImage;
    Ref<Text> valueTxt;
    Ref<Text> versionAppTxt;

    /// Makes this the first scene's loader. After a moment it calls `loadSome` once a step, which reports the
    /// load's progress, and `onLoaded` when that has reached 1.
    void SetUpOnLoadMainPageScreen(std::function<float()> loadSome, Action onLoaded);

    /// Covers the screen. `middleCallBack` runs at 85 percent, `callback` once the overlay is gone; either may be
    /// empty.
    void SetUpOnLoadCampaign(Action callback, Action middleCallBack);

private:
    Routine LoadMainScene(std::function<float()> loadSome, Action onLoaded);
    void ShowPicture(size_t index);
    void ShowProgress(float progress);
    Tween RunBar(float from, float to, float seconds);
};

/// Makes `root` a hidden loading screen. Each template paints one picture into a widget that covers the screen.
LoadingScreen& BuildLoadingScreen(Object& root, std::span<const Template> pictures);

}  // namespace ember

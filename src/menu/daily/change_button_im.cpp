/*
 * Swaps an image's picture in an endless routine until it is stopped.
 */
#include "menu/daily/change_button_im.h"

#include "engine/ui/image.h"

namespace ember {

void ChangeButtonIm::StartChangeIm() {
    isSpin_ = true;
    // Without this a second start would leave two routines changing the same image.
    ct_.Stop();
    ct_ = StartRoutine(Blink());
}

void ChangeButtonIm::StopChangeIm() {
    isSpin_ = false;
    ct_.Stop();
    object.Get<Image>().SetPicture(noHasSpin_);
}

Routine ChangeButtonIm::Blink() {
    for (bool isLit = true;; isLit = !isLit) {
        object.Get<Image>().SetPicture(isLit ? hasSpin_ : noHasSpin_);
        co_await Seconds{timeWaitChange};
    }
}

}  // namespace ember

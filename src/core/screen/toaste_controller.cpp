#include "core/screen/toaste_controller.h"

#include "core/screen/canvas_layer.h"
#include "core/services/audio_manager.h"

namespace ember {

ToasteController::ToasteController() : toast_(AddToast(MakeCanvas(object, CanvasLayer::Toast), "toatse")) {}

void ToasteController::Toatse(const std::string& text) {
    // A damaged save is reported before there is any sound.
    if (AudioManager::instance) AudioManager::instance->PlayAudio("toast");
    toast_.Announce(text);
}

}  // namespace ember

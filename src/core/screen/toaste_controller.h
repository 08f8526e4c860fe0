#pragma once

#include "core/save/save_views.h"
#include "core/screen/toast.h"

namespace ember {

/// The toast of `DataConfig::Toatse`, on a canvas of its own in front of everything.
class ToasteController : public Component, public ToastView {
public:
    ToasteController();

    void Toatse(const std::string& text) override;

private:
    Toast& toast_;
};

}  // namespace ember

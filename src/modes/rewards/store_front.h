#pragma once

#include "engine/scene/ref.h"

namespace ember {

/// The way from a mode's screens into the menu's store.
class IStoreFront {
public:
    static inline Ref<IStoreFront> current;

    virtual void ShowStore() = 0;
    virtual void ShowHerosShop() = 0;

protected:
    virtual ~IStoreFront() = default;
};

}  // namespace ember

#pragma once

#include <string>

namespace ember {

/// Base of an interface through which the save reaches the screen. Whoever implements it is found by existing.
template <class Interface>
class SaveView {
public:
    SaveView(const SaveView&) = delete;
    SaveView& operator=(const SaveView&) = delete;

    /// Null while nothing implements the interface.
    static Interface* Current() { return static_cast<Interface*>(current_); }

protected:
    SaveView() { current_ = this; }
    ~SaveView() {
        if (current_ == this) current_ = nullptr;
    }

private:
    static inline SaveView* current_ = nullptr;
};

/// Shows the player's coins and gems. Told whenever either is set.
class WalletView : public SaveView<WalletView> {
public:
    virtual void UpdateCoin() = 0;
    virtual void UpdateGem() = 0;
};

/// Shows a short notice over whatever is on screen.
class ToastView : public SaveView<ToastView> {
public:
    virtual void Toatse(const std::string& text) = 0;
};

/// Shows the free gem chest's badge and what the chest paid.
class FreeChestView : public SaveView<FreeChestView> {
public:
    virtual void ShowFreeChestBadge(bool isReady) = 0;
    virtual void ShowFreeChestReward(int gems) = 0;
};

}  // namespace ember

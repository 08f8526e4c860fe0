#pragma once

namespace ember {

// What the shell asks of a page beyond showing it. The page's controller, on the page's object, implements it.

class IStorePage {
public:
    virtual void ShowPackShop() = 0;
    virtual void ShowHerosShop() = 0;
    virtual void ShowCurrenciesShop() = 0;
    /// 0 is the list's start, 1 its end.
    virtual void MoveScroller(float position) = 0;

protected:
    ~IStorePage() = default;
};

class IGearPage {
public:
    virtual void ShowGearUpPage() = 0;

protected:
    ~IGearPage() = default;
};

}  // namespace ember

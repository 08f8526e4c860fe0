#pragma once

namespace ember {

/// A key by its place on the keyboard, whatever the layout prints on it. The values are USB scancodes.
enum class Key {
    // clang-format off
    A = 4, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9, Digit0,
    Return, Escape, Backspace, Tab, Space,
    Right = 79, Left, Down, Up,
    // clang-format on
};

}  // namespace ember

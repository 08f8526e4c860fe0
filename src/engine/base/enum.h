/*
 * Gives enums their names at run time by keeping the text of their declaration. A name's place in
 * that text serves as the enum's value, so the list must hold plain names without "= value".
 */
#pragma once

#include <optional>
#include <string_view>
#include <vector>

/// Declares, at namespace scope, an enum numbered from 0 whose values know their names.
#define EMBER_ENUM(Name, ...)        \
    enum class Name { __VA_ARGS__ }; \
    [[maybe_unused]] constexpr std::string_view EnumSpelling(Name) { return #__VA_ARGS__; }

namespace ember {

template <class E>
concept NamedEnum = requires(E value) {
    EnumSpelling(value);
};

std::vector<std::string_view> SplitEnumSpelling(std::string_view spelling);

template <NamedEnum E>
const std::vector<std::string_view>& EnumNames() {
    // Split once for each enum, on first use. The views stay valid because they point into a
    // string literal.
    static const std::vector<std::string_view> names = SplitEnumSpelling(EnumSpelling(E{}));
    return names;
}

template <NamedEnum E>
constexpr int EnumCount() {
    int count = 1;
    // "A, B" has one comma and two names, hence the start at 1; a trailing comma adds no name.
    for (const char c : EnumSpelling(E{})) count += c == ',';
    return EnumSpelling(E{}).ends_with(',') ? count - 1 : count;
}

template <NamedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (int i = 0; i < EnumCount<E>(); ++i) values.push_back(static_cast<E>(i));
    return values;
}

template <NamedEnum E>
std::string_view NameOf(E value) {
    // A value outside the list makes at() throw std::out_of_range.
    return EnumNames<E>().at(static_cast<size_t>(value));
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
    const auto& names = EnumNames<E>();
    for (size_t i = 0; i < names.size(); ++i) {
        if (names[i] == name) return static_cast<E>(i);
    }
    return std::nullopt;
}

}  // namespace ember

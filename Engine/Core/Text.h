#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace varnel {

/// Only ASCII letters change, whatever the locale.
[[nodiscard]] std::string ToLower(std::string_view text);
[[nodiscard]] std::string_view Trim(std::string_view text);
/// Empty pieces are kept. The pieces point into `text`.
[[nodiscard]] std::vector<std::string_view> Split(std::string_view text, char separator);
/// Takes the first character off UTF-8 text, which must not be empty. A bad sequence gives U+FFFD.
[[nodiscard]] char32_t TakeCharacter(std::string_view& text);

/// Empty unless the whole text is a number that fits.
template <class Number>
[[nodiscard]] std::optional<Number> ParseNumber(std::string_view text) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

} // namespace varnel

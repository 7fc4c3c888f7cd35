/*
 * Reads two hexadecimal digits per channel and scales them to 0..1, returning nothing for
 * malformed text.
 */
#include "Engine/Math/Color.h"

#include <array>
#include <charconv>

namespace varnel {

std::optional<Color> Color::FromHex(std::string_view text) {
    constexpr int kHexadecimal = 16;
    constexpr float kChannelMax = 255;
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9))
        return std::nullopt;

    // Alpha stays 1 when only six digits are given.
    std::array<float, 4> channels{1, 1, 1, 1};
    // Integer division discounts the '#': 7 characters give 3 channels, 9 give 4.
    for (std::size_t i = 0; i < text.size() / 2; ++i) {
        const char* digits = text.data() + 1 + 2 * i;
        unsigned value = 0;
        // Parsing stops at the first bad character, so "1g" fails here.
        if (std::from_chars(digits, digits + 2, value, kHexadecimal).ptr != digits + 2)
            return std::nullopt;
        channels[i] = static_cast<float>(value) / kChannelMax;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

} // namespace varnel

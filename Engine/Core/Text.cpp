/*
 * Locale-independent helpers that lower, trim and split text and decode UTF-8. Trim and Split
 * return views, so the caller's characters must outlive the results.
 */
#include "Engine/Core/Text.h"

#include <bit>
#include <utility>

namespace varnel {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

} // namespace

std::string ToLower(std::string_view text) {
    std::string lower(text);
    for (char& letter : lower)
        if (letter >= 'A' && letter <= 'Z')
            letter = static_cast<char>(letter - 'A' + 'a');
    return lower;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(kBlanks);
    return first == std::string_view::npos ? "" : text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    // What follows the last separator is a piece too: "a,,b" gives "a", "" and "b", and empty text
    // gives one empty piece.
    pieces.push_back(text);
    return pieces;
}

char32_t TakeCharacter(std::string_view& text) {
    const auto takeByte = [&] { return static_cast<unsigned char>(std::exchange(text, text.substr(1)).front()); };
    const unsigned char lead = takeByte();
    // The count of leading one bits gives the sequence's length; 0 is ASCII, and 1 marks a
    // continuation byte, which cannot start a character.
    const int length = std::countl_one(lead);
    if (length == 0)
        return lead;
    if (length == 1 || length > 4)
        return kReplacement;
    // Keeps the lead byte's payload bits. For E2 82 AC the mask is 0x0F, and the value grows from
    // 0x2 over 0x82 to 0x20AC.
    char32_t character = lead & (0x7Fu >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that breaks the sequence stays in the text, so the next call starts with it.
        if (text.empty() || std::countl_one(static_cast<unsigned char>(text.front())) != 1)
            return kReplacement;
        character = character << 6 | (takeByte() & 0x3Fu);
    }
    return character;
}

} // namespace varnel

/*
 * Turns tagged text into letters with glyphs, advances and colours, and breaks them into lines.
 * Shape comes first and forgets the last wrapping; Wrap then rebuilds the lines, which refer to
 * letters by index. Until Wrap has run again, the lines still belong to the earlier text.
 */
#include "Engine/UI/Graphics/TextBlock.h"

#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Core/Text.h"

namespace varnel {
namespace {

constexpr std::string_view kColorTag = "<color=";
constexpr std::string_view kColorEndTag = "</color>";
/// Keeps a text that was given exactly its own width on its lines.
constexpr float kRoundingSlack = 0.01f;

// Takes a tag off the front of the text. On false, text and colour are unchanged, and the caller
// reads the "<" as an ordinary character. Tags do not nest: an end tag drops the colour
// altogether.
bool TakeTag(std::string_view& text, std::optional<Color>& color) {
    if (text.starts_with(kColorEndTag)) {
        color.reset();
    } else if (text.starts_with(kColorTag) && text.find('>') != std::string_view::npos) {
        const std::string_view name = text.substr(kColorTag.size(), text.find('>') - kColorTag.size());
        const std::optional<Color> named = name.starts_with('#') ? Color::FromHex(name) : Assets().FindColor(name);
        if (!named)
            return false;
        color = named;
    } else {
        return false;
    }
    text.remove_prefix(text.find('>') + 1);
    return true;
}

/// For the letters of ASCII and Latin-1.
char32_t ToUpper(char32_t c) {
    const bool isLower = (c >= U'a' && c <= U'z') || (c >= U'à' && c <= U'þ' && c != U'÷');
    return isLower ? c - (U'a' - U'A') : c;
}

} // namespace

void TextBlock::Shape(std::string_view text, FontStyle style, bool isUpperCase) {
    const Font& font = Font::Of(style);
    _letters.clear();
    _wrappedAt.reset();
    std::optional<Color> color;
    while (!text.empty()) {
        if (TakeTag(text, color))
            continue;
        const char32_t character = TakeCharacter(text);
        // Control characters such as line feeds borrow the blank's glyph, while the letter keeps
        // its own character for AddLine.
        const int glyph = font.GlyphOf(std::max(isUpperCase ? ToUpper(character) : character, U' '));
        // Kerning goes into the previous advance, so a line's width is a plain sum.
        if (!_letters.empty())
            _letters.back().advance += font.Kerning(_letters.back().glyph, glyph);
        _letters.push_back({character, glyph, font.Advance(glyph), color});
    }
}

void TextBlock::Wrap(float maxWidth) {
    if (std::exchange(_wrappedAt, maxWidth) == maxWidth)
        return;
    _lines.clear();
    _width = 0;
    _splitsAWord = false;
    for (std::size_t first = 0; first < _letters.size();) {
        first = AddLine(first, maxWidth);
        _width = std::max(_width, _lines.back().width);
    }
}

// With letters and blanks 1 wide and room for 4, "ab cd" overflows at "d": the line falls back to
// "ab" and the next starts at "c", dropping the blank. Without a blank it breaks before the
// letter, but takes at least one, so Wrap moves on.
std::size_t TextBlock::AddLine(std::size_t first, float maxWidth) {
    Line& line = _lines.emplace_back(first, first, 0.0f);
    std::optional<Line> upToBlank;
    for (; line.end < _letters.size(); line.width += _letters[line.end++].advance) {
        const Letter& letter = _letters[line.end];
        if (letter.character == U'\n')
            return line.end + 1;
        if (letter.character == U' ') {
            upToBlank = line;
        } else if (line.end > first && line.width + letter.advance > maxWidth + kRoundingSlack) {
            _splitsAWord |= !upToBlank;
            line = upToBlank.value_or(line);
            return upToBlank ? line.end + 1 : line.end;
        }
    }
    return line.end;
}

std::string TextBlock::Plain(std::string_view text) {
    std::string plain;
    std::optional<Color> color;
    // Copying by bytes keeps UTF-8 whole, as no byte inside a longer character equals "<".
    while (!text.empty())
        if (!TakeTag(text, color))
            plain += std::exchange(text, text.substr(1)).front();
    return plain;
}

} // namespace varnel

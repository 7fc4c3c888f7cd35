#pragma once

#include "Engine/UI/Graphics/Font.h"

namespace varnel {

/// A text turned into glyphs and broken into lines. Lengths are in ems.
class TextBlock {
public:
    struct Letter {
        char32_t character;
        int glyph;
        /// To the next letter's pen.
        float advance;
        std::optional<Color> color;
    };

    struct Line {
        std::size_t first;
        std::size_t end;
        float width;
    };

    /// Reads UTF-8 with <color=NAME> ... </color> tags. Bad bytes become U+FFFD; unknown tags stay as they are.
    void Shape(std::string_view text, FontStyle style, bool isUpperCase);
    /// Breaks at line feeds and blanks, and inside a word only when it is too long for a line of its own.
    void Wrap(float maxWidth);

    [[nodiscard]] std::span<const Letter> Letters() const { return _letters; }
    [[nodiscard]] std::span<const Line> Lines() const { return _lines; }
    [[nodiscard]] float Width() const { return _width; }
    [[nodiscard]] bool SplitsAWord() const { return _splitsAWord; }

    /// The text without its tags.
    [[nodiscard]] static std::string Plain(std::string_view text);

private:
    /// Returns where the next line starts.
    std::size_t AddLine(std::size_t first, float maxWidth);

    std::vector<Letter> _letters;
    std::vector<Line> _lines;
    std::optional<float> _wrappedAt;
    float _width = 0;
    bool _splitsAWord = false;
};

} // namespace varnel

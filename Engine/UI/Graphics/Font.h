#pragma once

#include "Engine/Core/Enums.h"
#include "Engine/UI/Graphics/Sprite.h"

struct stbtt_fontinfo;

namespace varnel {

/// Bold condensed for reading, and black italic for headings and buttons.
VARNEL_DEFINE_ENUM(FontStyle, Body, Heading)

/// A typeface. Lengths are in ems. If its file is missing it logs an error and has no glyphs.
class Font {
public:
    /// How far a glyph's distance field reaches beyond its edge, which is the limit for outlines.
    static constexpr float kFieldReach = 0.2f;
    static constexpr float kCapHeight = 0.711f;

    struct Field {
        /// Every channel is a half on the glyph's edge, and falls to 0 at kFieldReach outside it.
        Bitmap bitmap;
        /// Against the pen on the baseline, y up.
        Rect bounds;
    };

    /// Loaded once for the process, and never changed.
    [[nodiscard]] static const Font& Of(FontStyle style);
    ~Font();

    /// A character that the font lacks gives its empty box.
    [[nodiscard]] int GlyphOf(char32_t character) const;
    [[nodiscard]] float Advance(int glyph) const;
    [[nodiscard]] float Kerning(int glyph, int next) const;
    [[nodiscard]] Field DistanceField(int glyph, int pixelsPerEm) const;

private:
    explicit Font(std::string_view file);

    std::string _bytes;
    std::unique_ptr<stbtt_fontinfo> _info;
    float _emsPerUnit = 0;
};

} // namespace varnel

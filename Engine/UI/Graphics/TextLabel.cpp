/*
 * Lays out and draws a text at the largest tried font size that fits its room. Shaped refreshes
 * the glyphs when text, font or case has changed, SizeAt wraps them for one size, and
 * FittedFontSize repeats that while shrinking. Paint then draws one to three coats from the block.
 * They share its current wrapping, so fitting must come before PaintCoat.
 */
#include "Engine/UI/Graphics/TextLabel.h"

#include "Engine/UI/Drawing/DrawList.h"

namespace varnel {
namespace {

constexpr float kLineHeight = 1.2f;
constexpr float kShrinkStep = 0.94f;
constexpr float kSmallestFontSize = 1;

} // namespace

/// One pass over the letters: the shadow, the outline or the face.
struct TextLabel::Coat {
    Vec2 offset;
    float spread;
    // Absent for the face, whose letters take their tag's colour or the label's.
    std::optional<Color> color;
};

VARNEL_REGISTER(TextLabel)

void TextLabel::SetText(std::string_view newText) {
    if (newText == text)
        return;
    text = newText;
    // Shaped compares font and case but not the text, so a new text has to clear this.
    _shapedAs.reset();
}

int TextLabel::CharacterCount() {
    return static_cast<int>(Shaped().Letters().size());
}

TextBlock& TextLabel::Shaped() {
    const std::pair style(font, isUpperCase);
    if (std::exchange(_shapedAs, style) != style)
        _block.Shape(text, font, isUpperCase);
    return _block;
}

// Wrapping works in ems: a width of 280 at size 28 gives 10. The block stays wrapped for this
// size.
Vec2 TextLabel::SizeAt(float size, float maxWidth) {
    Shaped().Wrap(wraps ? maxWidth / size : kUnlimited);
    return Vec2(_block.Width(), static_cast<float>(_block.Lines().size()) * kLineHeight) * size;
}

Vec2 TextLabel::PreferredSize(float maxWidth) {
    const Vec2 size = SizeAt(std::max(fontSize, kSmallestFontSize), maxWidth - padding.Total().x) + padding.Total();
    // A text that may shrink asks for no more than the width on offer.
    return {minFontSize > 0 ? std::min(size.x, maxWidth) : size.x, size.y};
}

// From 28 down to a minimum of 25 it tries 28, 26.32 and 25, and takes the last whether it fits or
// not. Without a minimum the first try is final. A size that splits a word counts as too big.
float TextLabel::FittedFontSize(Vec2 room) {
    constexpr float kRoundingSlack = 0.5f;
    const float smallest = std::max(minFontSize > 0 ? minFontSize : fontSize, kSmallestFontSize);
    for (float size = std::max(fontSize, smallest);; size = std::max(size * kShrinkStep, smallest)) {
        const Vec2 excess = SizeAt(size, room.x) - room;
        if (size <= smallest || (std::max(excess.x, excess.y) <= kRoundingSlack && !_block.SplitsAWord()))
            return size;
    }
}

void TextLabel::Paint(DrawList& list) {
    if (color.a <= 0)
        return;
    const Rect room = padding.Inside(Placed().size);
    Placement inner = Placed();
    inner.origin = inner.ToScreen(room.min);
    list.Place(inner);
    const float size = FittedFontSize(room.size);
    // The ink lies under the face, so it must fade faster or it would darken a fading text.
    const Color fadedInk = ink.WithAlpha(ink.a * Square(color.a) * Placed().tint.a);
    // Spread by the outline too, so that the shadow matches the outlined text.
    if (shadow != Vec2(0))
        PaintCoat(list, size, {shadow, outline, fadedInk});
    if (outline > 0)
        PaintCoat(list, size, {Vec2(0), outline, fadedInk});
    PaintCoat(list, size, {Vec2(0), 0, std::nullopt});
}

void TextLabel::PaintCoat(DrawList& list, float size, const Coat& coat) const {
    const Vec2 room = padding.Inside(Placed().size).size / size;
    const Vec2 gather = PointOf(alignment);
    const float height = static_cast<float>(_block.Lines().size()) * kLineHeight;
    const DrawList::Edge edge = DrawList::Edge::OfGlyph(size * Length(Placed().right), coat.spread);
    // A negative limit would become a huge unsigned number and show everything.
    const auto visibleEnd = static_cast<std::size_t>(std::max(maxVisibleCharacters, 0));

    // The first baseline, placed so that capitals sit midway in the line: 1.2 high with capitals
    // of 0.711 leaves 0.2445 above and below.
    Vec2 pen(0, (room.y - height) * gather.y + height - (kLineHeight + Font::kCapHeight) / 2);
    for (const TextBlock::Line& line : _block.Lines()) {
        pen.x = (room.x - line.width) * gather.x;
        for (std::size_t i = line.first; i < std::min(line.end, visibleEnd); ++i) {
            const TextBlock::Letter& letter = _block.Letters()[i];
            const Atlas::Glyph glyph = list.Pictures().Find(font, letter.glyph, size * Placed().resolution);
            // Blanks have no quad but still move the pen.
            if (glyph.bounds.size.x > 0)
                list.AddQuad({(pen + coat.offset + glyph.bounds.min) * size, glyph.bounds.size * size}, glyph.texels,
                             coat.color.value_or(letter.color.value_or(color).WithAlpha(color.a)), edge);
            pen.x += letter.advance;
        }
        pen.y -= kLineHeight;
    }
}

} // namespace varnel

#pragma once

#include "Engine/UI/Graphics/Graphic.h"
#include "Engine/UI/Graphics/TextBlock.h"

namespace varnel {

/// UTF-8 text. "<color=yellow>" or "<color=#rrggbb>" colours it up to "</color>".
class TextLabel : public Graphic {
public:
    static constexpr int kAllCharacters = std::numeric_limits<int>::max();

    FontStyle font = FontStyle::Body;
    float fontSize = 28;
    /// Above 0, a text too big for its rectangle shrinks as far as this.
    float minFontSize = 0;
    Anchor alignment = Anchor::Center;
    Insets padding;
    bool wraps = true;
    /// Only the look: the text stays as it was set.
    bool isUpperCase = false;
    /// As a share of the font size, up to Font::kFieldReach.
    float outline = 0;
    /// Where a hard shadow falls, as a share of the font size.
    Vec2 shadow{0, 0};
    /// Of outline and shadow.
    Color ink = Colors::kBlack;
    /// Later characters keep their room but are not drawn.
    int maxVisibleCharacters = kAllCharacters;

    [[nodiscard]] const std::string& Text() const { return text; }
    void SetText(std::string_view newText);
    /// Without tags.
    [[nodiscard]] std::string PlainText() const { return TextBlock::Plain(text); }
    [[nodiscard]] int CharacterCount();

    [[nodiscard]] Vec2 PreferredSize(float maxWidth) override;
    /// The font size that the text gets in that much room.
    [[nodiscard]] float FittedFontSize(Vec2 room);
    void Paint(DrawList& list) override;

private:
    struct Coat;

    TextBlock& Shaped();
    Vec2 SizeAt(float size, float maxWidth);
    void PaintCoat(DrawList& list, float size, const Coat& coat) const;

    std::string text;
    TextBlock _block;
    std::optional<std::pair<FontStyle, bool>> _shapedAs;

    VARNEL_CLASS(TextLabel, Graphic, text, font, fontSize, minFontSize, alignment, padding, wraps, isUpperCase, outline,
                 shadow, ink)
};

} // namespace varnel

/*
 * Draws a sprite or a plain coloured rectangle, cut down to the share that is filled. Paint works
 * out the fitted rectangle, the fill limit and the texels, then hands them to an ImagePainter,
 * which draws stretched borders, repeated tiles, a radial fan or one quad. Tiles and border pieces
 * also go through Quad, so the horizontal and vertical fill is clipped in one place.
 */
#include "Engine/UI/Graphics/Image.h"

#include "Engine/UI/Drawing/DrawList.h"

namespace varnel {
namespace {

Rect Part(const Rect& whole, Vec2 from, Vec2 to) {
    return {whole.min + whole.size * from, whole.size * (to - from)};
}

/// Cuts the pieces of an image down to its filled share.
struct ImagePainter {
    DrawList& list;
    Color color;
    Vec2 filledUpTo;

    // Clips at the right and top, and cuts the texels by the same share: a piece from x 50 to 150
    // with a limit of 100 shows the left half of its texels. Empty pieces drop out before the
    // division by their size.
    void Quad(const Rect& rect, const Rect& texels) const {
        const Vec2 shown = glm::min(rect.Max(), filledUpTo) - rect.min;
        if (shown.x > 0 && shown.y > 0)
            list.AddQuad({rect.min, shown}, {texels.min, texels.size * shown / rect.size}, color);
    }

    void Sliced(const Sprite& sprite, Vec2 size, const Rect& texels) const {
        const Vec2 low(sprite.border.left, sprite.border.bottom);
        const Vec2 high(sprite.border.right, sprite.border.top);
        // One factor for both axes keeps the corners in proportion.
        const float shrink = std::min(Progress(size.x, low.x + high.x), Progress(size.y, low.y + high.y));
        const std::array<Vec2, 4> cuts{Vec2(0), low * shrink, size - high * shrink, size};
        // The same cuts as shares of the sprite: borders of 20 in a width of 100 give 0, 0.2, 0.8
        // and 1.
        const std::array<Vec2, 4> shares{Vec2(0), low / sprite.size, 1.0f - high / sprite.size, Vec2(1)};
        for (std::size_t y = 0; y < 3; ++y)
            for (std::size_t x = 0; x < 3; ++x) {
                const Vec2 min(cuts[x].x, cuts[y].y);
                Quad({min, Vec2(cuts[x + 1].x, cuts[y + 1].y) - min},
                     Part(texels, {shares[x].x, shares[y].y}, {shares[x + 1].x, shares[y + 1].y}));
            }
    }

    // The tile's sides must be above 0, or the loops would not advance.
    void Tiled(Vec2 tile, const Rect& texels) const {
        for (float y = 0; y < filledUpTo.y; y += tile.y)
            for (float x = 0; x < filledUpTo.x; x += tile.x)
                Quad({{x, y}, tile}, texels);
    }

    /// A fan of eighths, so that each triangle ends on one side of the rectangle.
    void Radial(const Rect& rect, const Rect& texels, float amount) const {
        constexpr float kEighth = 0.125f;
        const auto corner = [&](Vec2 share) {
            return DrawList::Corner{rect.min + rect.size * share, texels.min + texels.size * share};
        };
        // Dividing by the longer component pushes the point from a circle onto the rectangle's
        // rim: an eighth of a turn lands on the corner (1, 1).
        const auto rim = [&](float turn) {
            const Vec2 direction(std::sin(2 * kPi * turn), std::cos(2 * kPi * turn));
            return corner(0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y)));
        };
        for (float turn = 0; turn < amount; turn += kEighth)
            list.AddTriangle({corner(Vec2(0.5f)), rim(turn), rim(std::min(turn + kEighth, amount))}, color);
    }
};

} // namespace

VARNEL_REGISTER(Image)

Vec2 Image::PreferredSize(float) {
    return sprite && !sprite->IsSliced() && !isTiled ? sprite->size : Vec2(0);
}

void Image::Paint(DrawList& list) {
    const Vec2 size = Placed().size;
    const float amount = Clamp01(fillAmount);
    if (color.a <= 0 || amount <= 0)
        return;
    Placement leaning = Placed();
    // Half the lean goes to the left at the bottom, so the middle stays put: slant 0.2 at height
    // 100 moves the bottom 10 left and the top 10 right.
    leaning.origin -= leaning.right * (slant * size.y / 2);
    leaning.up += leaning.right * slant;
    list.Place(leaning);

    const bool isFitted = sprite && !sprite->IsSliced() && !isTiled;
    const float scale = isFitted ? std::min(size.x / sprite->size.x, size.y / sprite->size.y) : 1;
    const Vec2 drawnSize = isFitted ? sprite->size * scale : size;
    const Rect rect{(size - drawnSize) * 0.5f, drawnSize};
    const Vec2 filled(fillMethod == FillMethod::Horizontal ? amount : 1,
                      fillMethod == FillMethod::Vertical ? amount : 1);
    const ImagePainter painter{list, color, rect.min + rect.size * filled};
    const Rect texels = sprite ? list.Pictures().Find(*sprite, scale * Placed().resolution) : Atlas::White();

    if (sprite && isTiled)
        painter.Tiled(sprite->size, texels);
    else if (sprite && sprite->IsSliced())
        painter.Sliced(*sprite, size, texels);
    else if (fillMethod == FillMethod::Radial)
        painter.Radial(rect, texels, amount);
    else
        painter.Quad(rect, texels);
}

} // namespace varnel

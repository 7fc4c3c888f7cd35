/*
 * Turns a drawing of shapes into a bitmap by measuring how far a pixel's centre lies from a
 * shape's edge. Rasterize visits the pixels within a shape's reach, and ShapePainter lays shadow,
 * outline, fill, dots and stroke over what is already there. Later shapes therefore cover earlier
 * ones. The distances are in the sprite's units, negative inside, and become soft coverage about
 * one pixel wide.
 */
#include "Engine/UI/Graphics/Sprite.h"

namespace varnel {
namespace {

Rect BoundsOf(const SpriteShape& shape) {
    if (shape.circle)
        return {Vec2(*shape.circle) - shape.circle->z, Vec2(2 * shape.circle->z)};
    if (shape.box)
        return {Vec2(*shape.box), {shape.box->z, shape.box->w}};
    return shape.path.Bounds();
}

/// Negative inside. A path that is only stroked has no inside.
float SignedDistance(const SpriteShape& shape, Vec2 point) {
    if (shape.circle)
        return Distance(Vec2(*shape.circle), point) - shape.circle->z;
    if (shape.box) {
        const Rect box = BoundsOf(shape);
        // Measures to a box shrunk by the corner radius, then takes the radius off again, which
        // rounds the corners. For a 100 by 60 box with radius 10, the middle of the right side
        // gives beyond = (10, -20), and so 10 - 10 = 0.
        const Vec2 beyond = glm::abs(point - box.Center()) - box.size * 0.5f + shape.cornerRadius;
        return Length(glm::max(beyond, Vec2(0))) + std::min(std::max(beyond.x, beyond.y), 0.0f) - shape.cornerRadius;
    }
    const bool isInside = (shape.fill || shape.dots) && shape.path.Encloses(point);
    return shape.path.DistanceToEdge(point) * (isInside ? -1.0f : 1.0f);
}

/// The dots stand like the five of a die, so that a square of `spacing` tiles.
float DistanceToDot(const Halftone& dots, Vec2 point) {
    const Vec2 cell = point / dots.spacing;
    const Vec2 onCorner = glm::round(cell);
    const Vec2 inMiddle = glm::floor(cell) + 0.5f;
    // With a spacing of 8, the point (5, 5) is nearer to the middle dot at (4, 4) than to the
    // corner dot at (8, 8).
    const Vec2 center = (Distance(cell, onCorner) < Distance(cell, inMiddle) ? onCorner : inMiddle) * dots.spacing;
    const float share = Progress(Dot(center - dots.from, dots.to - dots.from), SquaredLength(dots.to - dots.from));
    const float radius = Lerp(dots.radius.x, dots.radius.y, share) * dots.spacing;
    // At distance 0 a dot without a radius would still half cover a pixel, so it is put out of
    // reach.
    return radius > 0 ? Distance(center, point) - radius : kUnlimited;
}

// Keeps a reference to the shape, which must outlive it.
class ShapePainter {
public:
    ShapePainter(const SpriteShape& shape, Color ink, float pixelSize)
        : _shape(shape), _ink(ink), _pixelSize(pixelSize) {}

    // Generous, since whatever lies outside is never painted: shadow (3, -5), outline 2, width 4
    // and a pixel of 1 give a rim of (10, 12).
    [[nodiscard]] Rect Reach() const {
        const Rect bounds = BoundsOf(_shape);
        const Vec2 rim = glm::abs(_shape.shadow.value_or(Vec2(0))) + _shape.outline + _shape.width + _pixelSize;
        return {bounds.min - rim, bounds.size + 2.0f * rim};
    }

    void Paint(Vec4& pixel, Vec2 point) const {
        const float distance = SignedDistance(_shape, point);
        if (_shape.shadow)
            Cover(pixel, _ink, Silhouette(SignedDistance(_shape, point - *_shape.shadow)));
        if (_shape.outline > 0)
            Cover(pixel, _ink, Silhouette(distance));
        if (_shape.fill)
            Cover(pixel, *_shape.fill, distance);
        // The larger distance keeps the part of a dot that lies inside the shape.
        if (_shape.dots)
            Cover(pixel, _shape.dots->color, std::max(distance, DistanceToDot(*_shape.dots, point)));
        if (_shape.stroke)
            Cover(pixel, *_shape.stroke, std::abs(distance) - _shape.width / 2);
    }

private:
    // Without a fill, the ink follows the line on both sides. A stroke of width 4 and an outline
    // of 3 reach 5 beyond the edge.
    [[nodiscard]] float Silhouette(float distance) const {
        return (_shape.fill ? distance : std::abs(distance)) - (_shape.stroke ? _shape.width / 2 : 0) - _shape.outline;
    }

    // Half a pixel inside covers fully, the edge itself by half, and half a pixel outside not at
    // all. The result has its alpha multiplied in.
    void Cover(Vec4& pixel, Color color, float distance) const {
        const float alpha = color.a * Clamp01(0.5f - distance / _pixelSize);
        if (alpha > 0)
            pixel = Vec4(color.Rgb(), 1) * alpha + pixel * (1 - alpha);
    }

    const SpriteShape& _shape;
    Color _ink;
    float _pixelSize;
};

} // namespace

VARNEL_REGISTER(Sprite)

Bitmap Sprite::Rasterize(glm::ivec2 pixels) const {
    const Vec2 pixelSize = size / Vec2(pixels);
    std::vector<Vec4> paint(static_cast<std::size_t>(pixels.x * pixels.y));
    for (const SpriteShape& shape : shapes) {
        const ShapePainter painter(shape, ink, pixelSize.x);
        const glm::ivec2 first = glm::clamp(painter.Reach().min / pixelSize, Vec2(0), Vec2(pixels));
        // One more pixel, because the conversion to whole numbers cuts off the fraction.
        const glm::ivec2 end = glm::clamp(painter.Reach().Max() / pixelSize + 1.0f, Vec2(0), Vec2(pixels));
        for (int y = first.y; y < end.y; ++y)
            for (int x = first.x; x < end.x; ++x)
                painter.Paint(paint[static_cast<std::size_t>(y) * static_cast<std::size_t>(pixels.x) +
                                    static_cast<std::size_t>(x)],
                              (Vec2(x, y) + 0.5f) * pixelSize);
    }
    Bitmap bitmap{pixels, std::vector<glm::u8vec4>(paint.size())};
    std::ranges::transform(paint, bitmap.pixels.begin(),
                           [](Vec4 pixel) { return glm::u8vec4(glm::clamp(pixel, 0.0f, 1.0f) * 255.0f + 0.5f); });
    return bitmap;
}

void Sprite::OnLoaded(ContentReader& reader) {
    if (size.x <= 0 || size.y <= 0) {
        // Rasterize and the tiling of images divide or step by the size, so a bad one is replaced
        // as well as reported.
        reader.Error("size", "must be above 0");
        size = {1, 1};
    }
    if (border.Total().x >= size.x || border.Total().y >= size.y)
        reader.Error("border", "leaves no middle");
    for (const SpriteShape& shape : shapes) {
        if (!shape.path.segments.empty() + shape.circle.has_value() + shape.box.has_value() != 1)
            reader.Error("shapes", "each needs one of path, circle and box");
        if (shape.dots && shape.dots->spacing <= 0)
            reader.Error("shapes", "the spacing of dots must be above 0");
    }
}

} // namespace varnel

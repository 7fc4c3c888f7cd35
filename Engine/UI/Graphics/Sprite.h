#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/UI/Graphics/VectorPath.h"
#include "Engine/UI/Layout/RectTransform.h"

namespace varnel {

/// A screen of dots whose radius, as a share of their spacing, changes from one point of the drawing to another.
struct Halftone {
    Color color;
    float spacing = 8;
    Vec2 from{0, 0};
    Vec2 to{0, 0};
    Vec2 radius{0.25f, 0.25f};

    VARNEL_RECORD(Halftone, color, spacing, from, to, radius)
};

/// A path, a circle or a box, painted in this order: shadow, outline, fill, dots, stroke.
struct SpriteShape {
    VectorPath path;
    /// [x, y, radius]
    std::optional<Vec3> circle;
    /// [x, y, width, height]
    std::optional<Vec4> box;
    float cornerRadius = 0;

    std::optional<Color> fill;
    std::optional<Halftone> dots;
    /// A line `width` wide along the edge.
    std::optional<Color> stroke;
    float width = 4;
    /// How far the sprite's ink shows around the whole shape.
    float outline = 0;
    /// Where a hard shadow of ink falls.
    std::optional<Vec2> shadow;

    VARNEL_RECORD(SpriteShape, path, circle, box, cornerRadius, fill, dots, stroke, width, outline, shadow)
};

/// Rows from the top, four bytes a pixel, with the alpha multiplied in.
struct Bitmap {
    glm::ivec2 size{0, 0};
    std::vector<glm::u8vec4> pixels;
};

/// A vector drawing. Its coordinates run from (0, 0) at the top left to `size`, y down as in drawing programs.
class Sprite : public Asset {
public:
    Vec2 size{100, 100};
    /// The rim that keeps its size when an image is stretched; the middle takes up the rest.
    Insets border;
    Color ink = Colors::kBlack;
    std::vector<SpriteShape> shapes;

    [[nodiscard]] bool IsSliced() const { return border.Total() != Vec2(0); }
    [[nodiscard]] Bitmap Rasterize(glm::ivec2 pixels) const;
    void OnLoaded(ContentReader& reader) override;

    VARNEL_CLASS(Sprite, Asset, size, border, ink, shapes)
};

} // namespace varnel

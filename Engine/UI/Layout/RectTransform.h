#pragma once

#include "Engine/Core/Enums.h"
#include "Engine/UI/Widget.h"

namespace varnel {

/// A point of a rectangle; or, from Fill on, a band that stretches along it.
VARNEL_DEFINE_ENUM(Anchor, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight, Fill, TopEdge,
                   MiddleRow, BottomEdge, LeftEdge, MiddleColumn, RightEdge)

/// From (0, 0) at the bottom left to (1, 1).
[[nodiscard]] Vec2 PointOf(Anchor anchor);

/// Written as one number, as [horizontal, vertical] or as [left, top, right, bottom].
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    [[nodiscard]] Vec2 Total() const { return {left + right, top + bottom}; }
    [[nodiscard]] Rect Inside(Vec2 size) const { return {{left, bottom}, glm::max(size - Total(), Vec2(0))}; }
    void ReadJson(const Json& json, ContentReader& reader);

    VARNEL_RECORD(Insets, left, top, right, bottom)
};

/// An object's rectangle within its parent's, in canvas units with y up. An object without one fills its parent.
/// The object's own local position, roll and scale come on top and move no neighbour: they are for tilting and tweens.
class RectTransform : public Widget {
public:
    /// This point of the rectangle meets the same point of the parent.
    Anchor anchor = Anchor::Center;
    Vec2 offset{0, 0};
    /// 0 takes what the content needs. Along an axis that stretches, the parent decides.
    Vec2 size{0, 0};
    /// Kept free inside the parent.
    Insets margin;
    /// What the object turns and scales about.
    Anchor pivot = Anchor::Center;
    /// Its share of the room left over in a row or column.
    float grow = 0;
    /// Keeps to its anchor even in a layout group.
    bool ignoresLayout = false;

    /// Where `object` goes by its anchor, in a parent of that size.
    [[nodiscard]] static Rect Arrange(const SceneObject& object, Vec2 parentSize);
    /// The size that `object` asks for when it may be at most that wide.
    [[nodiscard]] static Vec2 Measure(const SceneObject& object, float maxWidth);

    VARNEL_CLASS(RectTransform, Widget, anchor, offset, size, margin, pivot, grow, ignoresLayout)
};

} // namespace varnel

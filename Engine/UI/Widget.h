#pragma once

#include "Engine/Math/Bounds.h"
#include "Engine/Scene/SceneObject.h"

#include <limits>

namespace varnel {

class DrawList;

inline constexpr float kUnlimited = std::numeric_limits<float>::max();

/// Where an object of a canvas stands on the screen, and what it inherits from those above it.
/// Its local space is in canvas units, from (0, 0) at its bottom left to `size`.
struct Placement {
    Vec2 size{0, 0};
    Vec2 origin{0, 0};
    Vec2 right{1, 0};
    Vec2 up{0, 1};
    /// In screen pixels.
    Rect clip;
    /// Pixels to a unit, leaving out animated scale: what pictures are drawn for.
    float resolution = 1;
    Color tint;
    bool isGreyedOut = false;
    bool takesPointers = true;

    [[nodiscard]] Vec2 ToScreen(Vec2 local) const { return origin + right * local.x + up * local.y; }
    /// Nothing when the object is scaled flat.
    [[nodiscard]] std::optional<Vec2> ToLocal(Vec2 screenPoint) const;
    [[nodiscard]] bool Contains(Vec2 screenPoint) const;
    [[nodiscard]] Vec2 Center() const { return ToScreen(size * 0.5f); }
    [[nodiscard]] Rect ScreenBounds() const;
    [[nodiscard]] bool IsVisible() const;

    /// Scales, then turns anticlockwise, about a local point.
    void Turn(Vec2 pivot, Vec2 scale, float degrees);
};

/// Base of the components that take part in a canvas. Layout happens on demand, for a drawn frame, a pointer or a
/// query, so changing a widget is cheap and an interface that nobody looks at costs nothing.
class Widget : public Component {
public:
    /// As of the last layout; Canvases().Layout() makes a new one.
    [[nodiscard]] const Placement& Placed() const { return _placed; }

    /// What its content needs, in canvas units, when it may be at most that wide.
    [[nodiscard]] virtual Vec2 PreferredSize(float /*maxWidth*/) { return {0, 0}; }
    /// Changes the placement of its object, and so of everything below it.
    virtual void Affect(Placement&) const {}
    virtual void Paint(DrawList&) {}
    /// Whether a pointer stops here, so that it reaches neither what lies beneath nor the game.
    [[nodiscard]] virtual bool BlocksPointers() const { return false; }

private:
    friend class CanvasSystem;

    Placement _placed;

    VARNEL_CLASS(Widget, Component)
};

/// Fades or locks an object with all below it.
class CanvasGroup : public Widget {
public:
    float alpha = 1;
    /// When false, pointers pass through the whole group.
    bool takesPointers = true;

    [[nodiscard]] float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = value; }
    void Affect(Placement& placement) const override;

    VARNEL_CLASS(CanvasGroup, Widget, alpha, takesPointers)
};

/// Hides whatever reaches outside its object's rectangle.
class ClipRect : public Widget {
public:
    void Affect(Placement& placement) const override { ClipToSelf(placement); }
    static void ClipToSelf(Placement& placement);

    VARNEL_CLASS(ClipRect, Widget)
};

} // namespace varnel

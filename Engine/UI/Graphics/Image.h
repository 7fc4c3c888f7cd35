#pragma once

#include "Engine/UI/Graphics/Graphic.h"
#include "Engine/UI/Graphics/Sprite.h"

namespace varnel {

/// From the left, from the bottom, or clockwise from the top.
VARNEL_DEFINE_ENUM(FillMethod, Horizontal, Vertical, Radial)

/// A sprite multiplied by `color`, or a plain rectangle without one. A sprite with a border stretches over the whole
/// rectangle; any other keeps its proportions in the middle of it.
class Image : public Graphic {
public:
    Handle<Sprite> sprite;
    /// The share that is shown, 0..1. Radial fill is for plain sprites, neither sliced nor tiled.
    float fillAmount = 1;
    FillMethod fillMethod = FillMethod::Horizontal;
    /// Units that it leans to the right for each unit up.
    float slant = 0;
    /// Repeats the sprite at its own size.
    bool isTiled = false;

    [[nodiscard]] Vec2 PreferredSize(float maxWidth) override;
    void Paint(DrawList& list) override;

    VARNEL_CLASS(Image, Graphic, sprite, fillAmount, fillMethod, slant, isTiled)
};

} // namespace varnel

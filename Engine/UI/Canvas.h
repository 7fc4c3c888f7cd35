#pragma once

#include "Engine/UI/Widget.h"

namespace varnel {

/// The root of an interface, drawn over the picture. It covers the screen, scaled so that at least `referenceSize`
/// units fit; a wider or taller screen gives it more.
class Canvas : public Component {
public:
    static constexpr Vec2 kReferenceSize{1280, 720};

    /// Higher ones are drawn later and touched first. docs/content.md lists the game's.
    int sortOrder = 0;
    Vec2 referenceSize = kReferenceSize;

    /// Nothing while it is out of sight.
    [[nodiscard]] virtual std::optional<Placement> Place() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

    VARNEL_CLASS(Canvas, Component, sortOrder, referenceSize)
};

/// A canvas of `referenceSize` units centred on its object in the world, such as a health bar. It faces the camera,
/// shrinks with distance, is hidden by nothing and takes no pointers.
class WorldCanvas : public Canvas {
public:
    float metresPerUnit = 0.01f;
    float maxDistance = 40;
    /// Limits on its size, against that of a screen canvas, which keep it readable.
    float minScale = 0.4f;
    float maxScale = 1.2f;

    WorldCanvas() { sortOrder = -1; }
    [[nodiscard]] std::optional<Placement> Place() const override;

    VARNEL_CLASS(WorldCanvas, Canvas, metresPerUnit, maxDistance, minScale, maxScale)
};

} // namespace varnel

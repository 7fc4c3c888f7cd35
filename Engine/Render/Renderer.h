#pragma once

#include "Engine/Render/Material.h"
#include "Engine/Scene/Running.h"

namespace varnel {

class DrawQueue;

/// Something in the scene that is drawn.
class Renderer : public Running<Renderer> {
public:
    static constexpr int kNoLightmap = -1;

    /// Shared with others. When absent, plain lit vertex colours.
    Handle<Material> material;
    /// Multiplies the colours without ending instancing, as a material of its own would.
    Color tint;
    bool castsShadows = true;
    /// Not drawn when its bounds are farther from the camera than this, times the quality level's detail scale.
    /// 0 is no limit.
    float drawDistance = 0;
    /// With any lightmap, the surface takes the scene's street glow (see RenderSettings).
    int lightmapIndex = kNoLightmap;
    /// Not drawn, though its shadow still is, while the camera is inside its bounds or within its near plane of them:
    /// a character that the camera passes through would otherwise fill the screen with its inside.
    bool hidesAroundCamera = false;

    [[nodiscard]] virtual Bounds WorldBounds() const = 0;
    /// Makes `material` a copy that only this renderer uses and that ends with it, unless it already is.
    Material& OwnMaterial();

    /// Called by the pipeline for a renderer that may be seen, or whose shadow may.
    virtual void Submit(DrawQueue& queue) const = 0;

private:
    std::unique_ptr<Material> _ownMaterial;

    VARNEL_CLASS(Renderer, Component, material, tint, castsShadows, drawDistance, lightmapIndex, hidesAroundCamera)
};

} // namespace varnel

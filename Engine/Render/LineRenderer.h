#pragma once

#include "Engine/Render/Renderer.h"

namespace varnel {

/// A ribbon through points that always faces the camera, in the colour of `tint` times its material's "_BaseColor".
/// It never gets thinner than a pixel or two.
class LineRenderer : public Renderer {
public:
    std::vector<Vec3> positions;
    /// Otherwise the positions are in the owner's space.
    bool useWorldSpace = true;
    float startWidth = 0.05f;
    float endWidth = 0.05f;
    Color startColor;
    Color endColor;
    /// Ink edges, which make a pale line read against the sky.
    bool isOutlined = false;

    [[nodiscard]] int PositionCount() const { return static_cast<int>(positions.size()); }
    /// New points are at the origin.
    void SetPositionCount(int count) { positions.resize(std::max(count, 0)); }
    /// An index out of range logs an error; reading one gives the origin.
    void SetPosition(int index, Vec3 position);
    [[nodiscard]] Vec3 GetPosition(int index) const;

    [[nodiscard]] Bounds WorldBounds() const override;
    void Submit(DrawQueue& queue) const override;

private:
    [[nodiscard]] bool CheckIndex(int index) const;
    [[nodiscard]] Vec3 WorldPoint(std::size_t index) const;

    VARNEL_CLASS(LineRenderer, Renderer, positions, useWorldSpace, startWidth, endWidth, startColor, endColor,
                 isOutlined)
};

} // namespace varnel

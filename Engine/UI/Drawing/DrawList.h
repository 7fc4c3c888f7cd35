#pragma once

#include "Engine/UI/Drawing/Atlas.h"
#include "Engine/UI/Widget.h"

namespace varnel {

/// A frame's interface as triangles over one atlas. A new batch starts only where the clip changes.
class DrawList {
public:
    /// A texel becomes clamp(texel * gain + bias): as it is for a sprite, a crisp edge for a distance field.
    struct Edge {
        float gain;
        float bias;

        /// `spread` moves the edge outwards, in ems.
        [[nodiscard]] static Edge OfGlyph(float pixelsPerEm, float spread);
    };
    static constexpr Edge kAsDrawn{1, 0};

    struct Vertex {
        /// Screen pixels.
        Vec2 position;
        Vec2 uv;
        Edge edge;
        /// With the alpha multiplied in.
        glm::u8vec4 color;
    };

    struct Batch {
        Rect clip;
        std::size_t firstVertex;
        std::size_t vertexCount;
    };

    struct Corner {
        Vec2 local;
        Vec2 texel;
    };

    /// Starts afresh and paints the visible ones among these.
    void Build(std::span<Widget* const> widgets);
    [[nodiscard]] const std::vector<Vertex>& Vertices() const { return _vertices; }
    [[nodiscard]] std::span<const Batch> Batches() const { return _batches; }
    [[nodiscard]] Atlas& Pictures() { return _atlas; }

    /// What follows is in that local space, tinted and clipped by it.
    void Place(const Placement& placement);
    void AddQuad(const Rect& local, const Rect& texels, Color color, Edge edge = kAsDrawn);
    void AddTriangle(const std::array<Corner, 3>& corners, Color color, Edge edge = kAsDrawn);

private:
    void PaintAll(std::span<Widget* const> widgets);

    Atlas _atlas;
    Placement _placement;
    std::vector<Vertex> _vertices;
    std::vector<Batch> _batches;
};

} // namespace varnel

#pragma once

#include "Engine/Render/Mesh.h"

namespace varnel {

/// A block of a building for the "Facade" shader: a box standing on its origin whose walls carry window cells of
/// about `cell` metres (see Material.h), and a plain roof.
class FacadeMesh : public Mesh {
public:
    /// Width, height and depth in metres.
    Vec3 size{12, 30, 12};
    /// Width and height of one window cell, in metres.
    Vec2 cell{3, 3.5f};
    /// 0 punched, 1 ribbon, 2 curtain wall, 3 arched, 4 paired, 5 shop front.
    int style = 0;
    /// Picks which windows are lit.
    int seed = 0;
    Color color;

private:
    [[nodiscard]] MeshData Build() const override;

    VARNEL_CLASS(FacadeMesh, Mesh, size, cell, style, seed, color)
};

} // namespace varnel

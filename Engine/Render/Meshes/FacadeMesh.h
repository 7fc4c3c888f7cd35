#pragma once

#include "Engine/Render/Meshes/Mesh.h"

namespace varnel {

/// How the "Facade" shader draws a wall's window cells.
VARNEL_DEFINE_ENUM(WindowStyle, Punched, Ribbon, CurtainWall, Arched, Paired, ShopFront)

/// The u at which a wall of the "Facade" shader starts, which packs its window style and which of its windows are lit
/// (`lightPattern`, any whole number from 0); the shader unpacks the same steps.
[[nodiscard]] float FacadeU(WindowStyle style, int lightPattern);

/// A block of a building for the "Facade" shader: a box standing on its origin whose walls carry window cells of
/// about `cell` metres (see Material.h), and a plain roof.
class FacadeMesh : public Mesh {
public:
    /// Width, height and depth in metres.
    Vec3 size{12, 30, 12};
    /// Width and height of one window cell, in metres.
    Vec2 cell{3, 3.5f};
    WindowStyle style = WindowStyle::Punched;
    /// Picks which windows are lit.
    int seed = 0;
    Color color;

private:
    [[nodiscard]] MeshData Build() const override;

    VARNEL_CLASS(FacadeMesh, Mesh, size, cell, style, seed, color)
};

} // namespace varnel

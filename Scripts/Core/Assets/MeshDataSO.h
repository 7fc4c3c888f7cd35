#pragma once

#include "Engine/Render/Meshes/Mesh.h"

namespace varnel {

/// One mesh kept as a data asset of its own, for tools that hand meshes around.
class MeshDataSO : public Asset {
public:
    Handle<varnel::Mesh> Mesh;

    VARNEL_CLASS(MeshDataSO, Asset, Mesh)
};

} // namespace varnel

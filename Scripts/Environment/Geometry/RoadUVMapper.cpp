/*
 * Edits the mesh renderer beside each component: one class rescales texture coordinates, the other
 * sets the lightmap index.
 */
#include "Scripts/Environment/Geometry/RoadUVMapper.h"

#include "Engine/Core/Log.h"
#include "Engine/Render/MeshRenderer.h"

namespace varnel {

VARNEL_REGISTER(RoadUVMapper)
VARNEL_REGISTER(SetLightMapIndexMB)

void RoadUVMapper::MapUV() {
    const Handle<MeshRenderer> renderer = GetComponent<MeshRenderer>();
    if (!renderer || !renderer->mesh)
        return Log::Warning("RoadUVMapper: {} has no mesh to map", Name());
    // A copy, so other objects with the same mesh keep their coordinates.
    MeshData data = renderer->mesh->Data();
    const float stretch = Owner().LocalScale().y;
    // At a y scale of 4, v from 0 to 1 becomes 0 to 4.
    for (Vertex& vertex : data.vertices)
        vertex.uv.y *= stretch;
    renderer->SetOwnMesh(std::move(data));
}

void SetLightMapIndexMB::SetLightMapIndex(int lightMapIndex) {
    if (const Handle<MeshRenderer> renderer = GetComponent<MeshRenderer>())
        renderer->lightmapIndex = lightMapIndex;
}

} // namespace varnel

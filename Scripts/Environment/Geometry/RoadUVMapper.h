#pragma once

#include "Engine/Scene/Component.h"

namespace varnel {

/// Makes a road piece stretched along its y axis repeat its texture instead of smearing it: MapUV multiplies the
/// v of its own mesh's texture coordinates by the object's y scale. Running it twice multiplies twice.
class RoadUVMapper : public Component {
public:
    /// Copies a shared mesh into the renderer's own first; nothing without a mesh renderer or mesh.
    void MapUV();

    VARNEL_CLASS(RoadUVMapper, Component, MapUV)
};

/// Gives its object's mesh renderer a lightmap, and with it the street glow.
class SetLightMapIndexMB : public Component {
public:
    void SetLightMapIndex(int lightMapIndex);

    VARNEL_CLASS(SetLightMapIndexMB, Component, SetLightMapIndex)
};

} // namespace varnel

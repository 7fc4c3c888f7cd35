/*
 * Swaps a renderer's shared material for a private copy when asked, and again once `material` has
 * been pointed elsewhere.
 */
#include "Engine/Render/Renderer.h"

namespace varnel {

VARNEL_REGISTER(Renderer)

Material& Renderer::OwnMaterial() {
    if (!material || material.Get() != _ownMaterial.get()) {
        _ownMaterial = material ? material->Copy() : std::make_unique<Material>();
        material = *_ownMaterial;
    }
    return *_ownMaterial;
}

} // namespace varnel

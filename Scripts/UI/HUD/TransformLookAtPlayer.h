#pragma once

#include "Engine/Scene/SceneObject.h"

namespace varnel {

/// Keeps its object facing the same way as the main camera.
class TransformLookAtPlayer : public Component {
    void Start() override;
    void LateUpdate() override;

    Handle<SceneObject> m_cam;

    VARNEL_CLASS(TransformLookAtPlayer, Component)
};

} // namespace varnel

#include "Scripts/UI/HUD/TransformLookAtPlayer.h"

#include "Engine/Render/Camera.h"

namespace varnel {

VARNEL_REGISTER(TransformLookAtPlayer)

void TransformLookAtPlayer::Start() {
    if (const Handle<Camera> camera = Camera::Main())
        _camera = camera->Owner();
}

void TransformLookAtPlayer::LateUpdate() {
    if (_camera)
        Owner().LookAlong(_camera->Forward());
}

} // namespace varnel

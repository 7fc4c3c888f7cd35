/*
 * Looks the main camera up once, in Start; if there is none then, the object is never turned.
 */
#include "Scripts/UI/HUD/TransformLookAtPlayer.h"

#include "Engine/Render/Camera.h"

namespace varnel {

VARNEL_REGISTER(TransformLookAtPlayer)

void TransformLookAtPlayer::Start() {
    if (const Handle<Camera> camera = Camera::Main())
        m_cam = camera->Owner();
}

void TransformLookAtPlayer::LateUpdate() {
    if (m_cam)
        Owner().LookAlong(m_cam->Forward());
}

} // namespace varnel

/*
 * Carries out what a timeline's clips do to their actors: start an animation, walk, frame a camera
 * shot, play a sound. OnEnter stores or sets up what the clip needs, and OnUpdate works out the
 * pose afresh from the clip's own time, so the frame rate does not bend the path. Points in the
 * stage's space are converted at each update and so follow a stage that moves.
 */
#include "Engine/Sequencer/ActionClip.h"

#include "Engine/Animation/AnimationComponent.h"
#include "Engine/Cameras/VirtualCamera.h"
#include "Engine/Math/Rotation.h"

namespace varnel {

VARNEL_REGISTER(ActionClip)
VARNEL_REGISTER(AnimatorClip)
VARNEL_REGISTER(MoveClip)
VARNEL_REGISTER(CameraShotClip)
VARNEL_REGISTER(SoundClip)

namespace {

/// 0..1 of the clip, eased in and out.
float Eased(float time, float length) {
    // A clip without length counts as finished, which also avoids a division by zero.
    if (length <= 0)
        return 1;
    const float t = std::clamp(time / length, 0.0f, 1.0f);
    // Slow at both ends: a quarter of the time gives 0.0625 * 2.5, about 0.16 of the way.
    return t * t * (3 - 2 * t);
}

} // namespace

void AnimatorClip::OnEnter() {
    const Handle<SceneObject> actor = Actor();
    if (!actor)
        return;
    if (const Handle<AnimationComponent> animation = actor->GetComponent<AnimationComponent>())
        animation->Play(this->animation);
    else
        Log::Warning("AnimatorClip: {} has no AnimationComponent", actor->Name());
}

void MoveClip::OnEnter() {
    if (const Handle<SceneObject> actor = Actor())
        _from = actor->Position();
}

void MoveClip::OnUpdate(float time, float) {
    const Handle<SceneObject> actor = Actor();
    const Handle<SceneObject> stage = Stage();
    if (!actor || !stage)
        return;
    const Vec3 target = stage->TransformPoint(to);
    const float t = Length() > 0 ? std::clamp(time / Length(), 0.0f, 1.0f) : 1.0f;
    // Height is left out so that the actor turns without tilting. With no level distance to cover
    // it keeps its rotation.
    const Vec3 heading = Vec3(target.x - _from.x, 0, target.z - _from.z);
    if (HasDirection(heading))
        actor->SetRotation(LookRotation(Normalized(heading)));
    actor->SetPosition(_from + (target - _from) * t);
}

void CameraShotClip::OnEnter() {
    const Handle<SceneObject> actor = Actor();
    if (!actor)
        return;
    if (const Handle<VirtualCamera> camera = actor->GetComponent<VirtualCamera>()) {
        camera->lookAt = lookAt;
        camera->lookAtOffset = lookAtOffset;
        camera->fieldOfView = fieldOfView;
        camera->ForgetMotion();
    }
    Place(0);
}

void CameraShotClip::OnUpdate(float time, float) {
    Place(time);
}

void CameraShotClip::Place(float time) const {
    const Handle<SceneObject> actor = Actor();
    const Handle<SceneObject> stage = Stage();
    if (!actor || !stage)
        return;
    const float t = Eased(time, Length());
    actor->SetPosition(stage->TransformPoint(from + (to - from) * t));
    if (lookAt) {
        // Measured after the move, so the camera aims from its new position.
        const Vec3 aim = lookAt->Position() + lookAtOffset - actor->Position();
        if (HasDirection(aim))
            actor->SetRotation(LookRotation(Normalized(aim)));
    }
}

void SoundClip::OnEnter() {
    const Handle<SceneObject> actor = Actor();
    const Voice voice = Sound(actor ? std::optional(actor->Position()) : std::nullopt);
    if (voice.clip)
        _voice = Audio().Play(voice);
}

void SoundClip::OnExit() {
    Audio().Stop(_voice);
    // A later OnEnter that has nothing to play leaves this field alone, so OnExit must not find
    // the old voice in it.
    _voice = {};
}

} // namespace varnel

/*
 * Pushes a body along a direction fixed at the start and borrows its gravity switch and the
 * camera's damping until Exit. Subclasses choose through two virtual hooks whether Play touches
 * the damping and whether OnUpdate pushes.
 */
#include "Scripts/Player/Skills/SwingSkillData.h"

#include "Engine/Loop/Time.h"
#include "Engine/Physics/Rigidbody.h"
#include "Scripts/Player/Camera/CameraRigManager.h"

namespace varnel {

VARNEL_REGISTER(SwingSkillData)

void SwingSkillData::Play(SceneObject& source, Handle<SceneObject> targetToAttack) {
    SkillData::Play(source, targetToAttack);
    m_rb = source.GetComponent<Rigidbody>();
    const Vec3 forward = source.Forward();
    // Flattened before normalizing, so a tilted facing still gives a full-strength horizontal
    // push.
    m_direction = Normalized(Vec3(forward.x, 0, forward.z));
    if (m_rb) {
        // Must be read before the next line overwrites it, or Exit would restore the skill's own
        // setting.
        m_cachedInitialGravityUse = m_rb->useGravity;
        m_rb->useGravity = _useGravity;
    }
    if (ChangeDampingOnPlay())
        ChangeDamping();
}

void SwingSkillData::OnUpdate(SceneObject&, Handle<SceneObject>) {
    if (AddForceOnUpdate())
        AddForce();
}

void SwingSkillData::Exit(SceneObject& source, Handle<SceneObject> targetToAttack) {
    SkillData::Exit(source, targetToAttack);
    if (m_rb)
        m_rb->useGravity = m_cachedInitialGravityUse;
    CameraRigManager::Instance().ChangeDampingMoveTowards(0, -1);
}

void SwingSkillData::AddForce() {
    AddForceOver(Time::Delta());
}

void SwingSkillData::AddForceOver(float seconds) {
    if (!m_rb)
        return;
    const float elapsed = ElapsedTime();
    // Normalized, 0.5 seconds of a 2-second skill reads the curve at 0.25; a zero duration reads
    // it at 1.
    const float t = _normalizeCurve ? (Duration() > 0 ? elapsed / Duration() : 1) : elapsed;
    const float acceleration = _accelerationCurve.Evaluate(t) * _accelerationMultiplier;
    // A curve value of 0.5 times 1000 over 0.02 seconds adds 10 metres a second.
    m_rb->AddForce(m_direction * (acceleration * seconds), ForceMode::VelocityChange);
    ClampVelocity();
}

// Caps the whole velocity, falling included, and keeps its direction: (60, 0, 80) under a cap of
// 50 becomes (30, 0, 40).
void SwingSkillData::ClampVelocity() const {
    if (m_rb && Length(m_rb->Velocity()) > _maxSpeed)
        m_rb->SetVelocity(Normalized(m_rb->Velocity()) * _maxSpeed);
}

void SwingSkillData::ChangeDamping() const {
    CameraRigManager& rig = CameraRigManager::Instance();
    if (_isLerping)
        rig.ChangeDamping(_cameraDampingValue, _cameraDampingSpeed);
    else
        rig.ChangeDampingMoveTowards(_cameraDampingValue, _cameraDampingSpeed);
}

} // namespace varnel

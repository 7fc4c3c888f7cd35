#include "Engine/Cameras/CameraBrain.h"

#include "Engine/Loop/Time.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Render/Camera.h"

#include <numbers>

namespace varnel {
namespace {

/// Keeps the corners of the widest view within 0.2 m of the eye.
constexpr float kCloseQuartersNearPlane = 0.05f;
/// The vertical tremble runs at a rate unrelated to the horizontal one, so that the two never settle into a line.
constexpr float kUpRateRatio = 1.37f;
constexpr float kUpPhase = 1.1f;

Handle<VirtualCamera> Foremost() {
    Handle<VirtualCamera> foremost;
    for (const Handle<VirtualCamera>& camera : Service<RunningVirtualCameras>().cameras)
        if (!foremost || camera->priority >= foremost->priority)
            foremost = camera;
    return foremost;
}

/// Round the point that the incoming camera keeps in view, so that a blend passes round its target rather than
/// through it.
Vec3 BlendPlace(Vec3 from, Vec3 to, float t, std::optional<Vec3> focus) {
    const Vec3 away = focus ? from - *focus : kZero;
    const Vec3 towards = focus ? to - *focus : kZero;
    if (!HasDirection(away) || !HasDirection(towards))
        return Lerp(from, to, t);
    // Straight across the point, the way round is level.
    const Vec3 axis = Cross(away, towards);
    const float angle = Degrees(std::atan2(Length(axis), Dot(away, towards)));
    const Vec3 direction = AngleAxis(angle * t, HasDirection(axis) ? axis : kUp) * Normalized(away);
    return *focus + direction * Lerp(Length(away), Length(towards), t);
}

} // namespace

VARNEL_REGISTER(CameraBrain)

void CameraBrain::OnEnable() {
    if (const Handle<Camera> camera = GetComponent<Camera>(); camera && _usualNearPlane == 0)
        _usualNearPlane = camera->nearClipPlane;
    World::On(Phase::Cameras).Subscribe(this, &CameraBrain::Direct);
}

void CameraBrain::OnDisable() {
    World::On(Phase::Cameras).Unsubscribe(this);
}

void CameraBrain::Direct() {
    const Handle<VirtualCamera> foremost = Foremost();
    if (!foremost) {
        _active = nullptr;
        return;
    }
    if (foremost != _active)
        SwitchTo(*foremost);

    const View goal = Compose(*_active);
    _blendElapsed = std::min(_blendElapsed + Time::RealDelta(), _blendDuration);
    if (!IsBlending())
        return Show(goal);

    if (_outgoing && _outgoing->IsActiveAndEnabled())
        _blendStart = Compose(*_outgoing);
    const float t = SmoothStep(Progress(_blendElapsed, _blendDuration));
    Show({BlendPlace(_blendStart.position, goal.position, t, _active->Focus()),
          Slerp(_blendStart.rotation, goal.rotation, t), Lerp(_blendStart.fieldOfView, goal.fieldOfView, t)});
}

// An interrupted blend goes on from the picture it had reached.
void CameraBrain::SwitchTo(VirtualCamera& next) {
    const float leavingSeconds = _active ? _active->blendSeconds.value_or(blendSeconds) : blendSeconds;
    _outgoing = IsBlending() ? nullptr : _active;
    _blendStart = _shown.value_or(View{});
    _blendDuration = _shown ? next.blendSeconds.value_or(leavingSeconds) : 0;
    _blendElapsed = 0;
    _active = next;
    next.ForgetMotion();
}

void CameraBrain::Shake(float seconds, float amplitude, float frequency) {
    if (seconds <= 0)
        return;
    _shake = Tremble{seconds, amplitude, frequency};
}

Vec3 CameraBrain::AdvanceShake(Quat rotation) {
    if (!_shake)
        return kZero;
    _shake->elapsed += Time::RealDelta();
    if (_shake->elapsed >= _shake->seconds) {
        _shake.reset();
        return kZero;
    }
    const float fade = 1 - _shake->elapsed / _shake->seconds;
    const float phase = 2 * std::numbers::pi_v<float> * _shake->frequency * _shake->elapsed;
    const float across = std::sin(phase);
    const float up = std::sin(phase * kUpRateRatio + kUpPhase);
    return rotation * Vec3(across, up, 0) * (_shake->amplitude * fade);
}

void CameraBrain::Show(const View& view) {
    _shown = view;
    _shakeOffset = AdvanceShake(view.rotation);
    Owner().SetPositionAndRotation(view.position + _shakeOffset, view.rotation);
    const Handle<Camera> camera = GetComponent<Camera>();
    if (!camera || _usualNearPlane == 0)
        return;
    camera->fieldOfView = view.fieldOfView;
    // Beside a wall, the corners of the usual near plane would cut into it.
    const float cornerDistance = _usualNearPlane * Length(Vec3(camera->HalfExtents(), 1));
    const bool isCramped = Physics::CheckSphere(view.position, cornerDistance, LayerMask::All(), Triggers::Ignore);
    camera->nearClipPlane = isCramped ? std::min(_usualNearPlane, kCloseQuartersNearPlane) : _usualNearPlane;
}

CameraBrain::View CameraBrain::Compose(VirtualCamera& camera) {
    camera.Compose();
    return {camera.Owner().Position(), camera.Owner().Rotation(), camera.fieldOfView};
}

} // namespace varnel

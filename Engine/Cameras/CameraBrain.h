#pragma once

#include "Engine/Cameras/VirtualCamera.h"

namespace varnel {

/// Beside a Camera: gives it the view of the foremost VirtualCamera in the Cameras phase, and eases from one to the
/// next in real time. With no virtual camera running, it leaves the Camera alone.
class CameraBrain : public Component {
public:
    float blendSeconds = 0.8f;

    [[nodiscard]] Handle<VirtualCamera> ActiveCamera() const { return _active; }
    [[nodiscard]] bool IsBlending() const { return _blendElapsed < _blendDuration; }

    /// Trembles the shown view across its own right and up axes for `seconds` of real time, by up to `amplitude`
    /// metres `frequency` times a second, dying away to nothing. Replaces a shake under way. No effect without a
    /// virtual camera to show.
    void Shake(float seconds, float amplitude, float frequency);
    /// Where the shake has moved the view from the virtual camera's, in world space.
    [[nodiscard]] Vec3 ShakeOffset() const { return _shakeOffset; }

private:
    struct View {
        Vec3 position = kZero;
        Quat rotation = kIdentity;
        float fieldOfView = 0;
    };

    void OnEnable() override;
    void OnDisable() override;
    void Direct();
    void SwitchTo(VirtualCamera& next);
    void Show(const View& view);
    static View Compose(VirtualCamera& camera);

    Handle<VirtualCamera> _active;
    Handle<VirtualCamera> _outgoing;
    std::optional<View> _shown;
    View _blendStart;
    float _blendElapsed = 0;
    float _blendDuration = 0;
    float _usualNearPlane = 0;
    struct Tremble {
        float seconds = 0;
        float amplitude = 0;
        float frequency = 0;
        float elapsed = 0;
    };
    std::optional<Tremble> _shake;
    Vec3 _shakeOffset = kZero;

    [[nodiscard]] Vec3 AdvanceShake(Quat rotation);

    VARNEL_CLASS(CameraBrain, Component, blendSeconds)
};

} // namespace varnel

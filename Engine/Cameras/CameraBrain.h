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

    VARNEL_CLASS(CameraBrain, Component, blendSeconds)
};

} // namespace varnel

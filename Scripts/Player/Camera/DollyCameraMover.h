#pragma once

#include "Engine/Cameras/Spline.h"
#include "Scripts/Core/Singletons/SceneSingleton.h"
#include "Scripts/Player/Camera/CameraSplineBuilder.h"

namespace varnel {

class VirtualCamera;

/// Runs the dolly camera once along the builder's spline at a steady speed in real time, so it goes on in a pause.
/// The camera is shown only while it runs, and the mover disables itself at the end.
class DollyCameraMover : public SceneSingleton<DollyCameraMover> {
public:
    /// Hands the points to the builder (it does not rebuild the spline) and starts again from the beginning.
    void Play(Vec3 pointA, Vec3 pointB);
    [[nodiscard]] bool IsPlaying() const { return m_isPlaying; }

private:
    void Update() override;

    Handle<CameraSplineBuilder> _splineHandler;
    Handle<VirtualCamera> _camera;
    Handle<SplineDolly> _dolly;
    /// Share of the spline's length a real second.
    float _speed = 1;
    float m_position = 0;
    bool m_isPlaying = false;

    VARNEL_CLASS(DollyCameraMover, Component, _splineHandler, _camera, _dolly, _speed, Play)
};

} // namespace varnel

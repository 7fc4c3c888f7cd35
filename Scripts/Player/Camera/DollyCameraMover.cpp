/*
 * Counts a share of the spline from 0 to 1 in Update and hands it to the dolly, from Play until it
 * reaches the end.
 */
#include "Scripts/Player/Camera/DollyCameraMover.h"

#include "Engine/Cameras/VirtualCamera.h"
#include "Engine/Loop/Time.h"

namespace varnel {

VARNEL_REGISTER(DollyCameraMover)

void DollyCameraMover::Play(Vec3 pointA, Vec3 pointB) {
    if (_splineHandler) {
        _splineHandler->_pointA = pointA;
        _splineHandler->_pointB = pointB;
    }
    m_position = 0;
    m_isPlaying = true;
    SetEnabled(true);
    if (_camera)
        _camera->Owner().SetActive(true);
}

void DollyCameraMover::Update() {
    if (!m_isPlaying)
        return;
    // Clamp01 makes the end exactly 1, which the test below relies on; at _speed 0.5 a run takes
    // two real seconds.
    m_position = Clamp01(m_position + Time::RealDelta() * _speed);
    if (_dolly)
        _dolly->cameraPosition = m_position;
    if (m_position < 1)
        return;
    m_isPlaying = false;
    if (_camera)
        _camera->Owner().SetActive(false);
    SetEnabled(false);
}

} // namespace varnel

#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Math/Vector.h"

namespace varnel {

/// For tuning by hand (./tool invoke): the arc, the top speed and the starting speed that the anchor search, at its
/// default settings, would give a swing of `_radius` about `_swingPoint` from `_playerPosition`.
class WebSwingArcLengthVisualizer : public Asset {
public:
    /// Logs and keeps the three figures; returns the arc length, metres.
    float CalculateArcLength();

    [[nodiscard]] float CalculatedMaxSpeed() const { return _calculatedMaxSpeed; }
    [[nodiscard]] float CalculatedOptimalSpeed() const { return _calculatedOptimalSpeed; }

private:
    Vec3 _playerPosition = kZero;
    Vec3 _swingPoint{10, 5, 0};
    float _radius = 10;
    float _calculatedArcLength = 0;
    float _calculatedMaxSpeed = 0;
    float _calculatedOptimalSpeed = 0;

    VARNEL_CLASS(WebSwingArcLengthVisualizer, Asset, _playerPosition, _swingPoint, _radius, CalculateArcLength)
};

} // namespace varnel

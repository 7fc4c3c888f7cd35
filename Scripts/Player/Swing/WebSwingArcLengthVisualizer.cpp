/*
 * Computes an arc length from the player position, swing point and radius, derives a top and an
 * optimal speed from it, then stores and logs all three.
 */
#include "Scripts/Player/Swing/WebSwingArcLengthVisualizer.h"

#include "Engine/Core/Log.h"
#include "Engine/Math/Curve.h"
#include "Scripts/Player/Swing/WebSwingOptimalPointCalculator.h"

namespace varnel {

VARNEL_REGISTER(WebSwingArcLengthVisualizer)

namespace {

// The anchor search's defaults.
constexpr float kLeastSpeed = 5;
constexpr float kMostSpeed = 40;
constexpr float kFullSpeedArc = 50;
constexpr float kLongArc = 100;
constexpr float kTwiceGravity = 19.62f;

} // namespace

float WebSwingArcLengthVisualizer::CalculateArcLength() {
    const float arc = WebSwingOptimalPointCalculator::CalculateArcLength(_playerPosition, _swingPoint, _radius);
    const float scale = Curve::EaseInOut(0, 0, 1, 1).Evaluate(std::clamp(arc / kFullSpeedArc, 0.0f, 1.0f));
    // Height lost along the arc: radius 20 and arc 20 span 1 radian and drop about 9.2, a
    // free-fall speed of about 13.4, which the arc factor of 1.2 makes about 16.1.
    const float drop = _radius > 0 ? _radius * (1 - std::cos(arc / _radius)) : 0;
    _calculatedArcLength = arc;
    _calculatedMaxSpeed = std::clamp((arc + kLeastSpeed) * scale, kLeastSpeed, kMostSpeed);
    _calculatedOptimalSpeed =
        std::clamp((arc / kLongArc + 1) * std::sqrt(std::max(drop, 0.0f) * kTwiceGravity), kLeastSpeed, kMostSpeed);
    Log::Info("Arc Length: {:.2f}", _calculatedArcLength);
    Log::Info("Max Speed: {:.2f}", _calculatedMaxSpeed);
    Log::Info("Optimal Speed: {:.2f}", _calculatedOptimalSpeed);
    return arc;
}

} // namespace varnel

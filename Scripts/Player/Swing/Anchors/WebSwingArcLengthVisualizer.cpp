/*
 * Feeds the asset's sample positions and radius through the anchor search's own formulas, so the
 * logged figures follow any change made to them.
 */
#include "Scripts/Player/Swing/Anchors/WebSwingArcLengthVisualizer.h"

#include "Engine/Core/Log.h"
#include "Scripts/Player/Swing/Anchors/WebSwingOptimalPointCalculator.h"

namespace varnel {

VARNEL_REGISTER(WebSwingArcLengthVisualizer)

float WebSwingArcLengthVisualizer::CalculateArcLength() {
    const float arc = WebSwingOptimalPointCalculator::CalculateArcLength(_playerPosition, _swingPoint, _radius);
    // Fresh default settings serve both speeds; the arc is computed first because each speed
    // derives from it, the starting speed from the radius too.
    const SwingSpeedSettings defaults;
    _calculatedArcLength = arc;
    _calculatedMaxSpeed = WebSwingOptimalPointCalculator::CalculateDynamicMaxSpeed(arc, defaults);
    _calculatedOptimalSpeed = WebSwingOptimalPointCalculator::CalculateOptimalInitialSpeed(arc, _radius, defaults);
    Log::Info("Arc Length: {:.2f}", _calculatedArcLength);
    Log::Info("Max Speed: {:.2f}", _calculatedMaxSpeed);
    Log::Info("Optimal Speed: {:.2f}", _calculatedOptimalSpeed);
    return arc;
}

} // namespace varnel

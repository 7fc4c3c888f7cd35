#pragma once

#include "Engine/Scene/Running.h"
#include "Engine/Scene/SceneObject.h"

namespace varnel {

VARNEL_DEFINE_ENUM(OffScreenIndicatorType, Normal, PlayerDetection, Enemy, GrapplePoint)

/// While it is enabled, the OffScreenIndicator of its type points out its object.
class TargetMarker : public Running<TargetMarker> {
public:
    Color color = Colors::kRed;
    /// Shown over the object while it is in view.
    bool needsBoxIndicator = true;
    /// Shown at the screen's edge while it is not.
    bool needsArrowIndicator = true;
    bool needsDistanceText = true;
    OffScreenIndicatorType type = OffScreenIndicatorType::Normal;

    VARNEL_CLASS(TargetMarker, Component, color, needsBoxIndicator, needsArrowIndicator, needsDistanceText, type)
};

} // namespace varnel

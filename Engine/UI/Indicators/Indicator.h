#pragma once

#include "Engine/UI/Graphics/TextLabel.h"
#include "Engine/UI/Indicators/TargetMarker.h"

namespace varnel {

/// The element that an OffScreenIndicator places for one marker. All its parts are optional.
class Indicator : public Component {
public:
    /// Absent while it waits, inactive, for another marker.
    [[nodiscard]] Handle<TargetMarker> Marker() const { return _marker; }

    /// `direction` leads from the middle of the screen towards the marker; `distance` is in metres.
    void Show(TargetMarker& marker, Vec2 offset, Vec2 direction, float distance);
    void Hide();

private:
    /// Takes the marker's colour.
    Handle<Graphic> tinted;
    /// Drawn pointing right, and turned towards the marker.
    Handle<SceneObject> pointer;
    Handle<TextLabel> distanceText;

    Handle<TargetMarker> _marker;

    VARNEL_CLASS(Indicator, Component, tinted, pointer, distanceText)
};

} // namespace varnel

#pragma once

#include "Engine/Scene/Template.h"
#include "Engine/UI/Indicators/Indicator.h"

namespace varnel {

class Camera;

/// Fills a screen canvas with an indicator for every enabled marker of its type: a box over the marker while it is in
/// view, otherwise an arrow at the edge. The templates have an Indicator, anchored at the centre, on their root.
class OffScreenIndicator : public Component {
public:
    OffScreenIndicatorType type = OffScreenIndicatorType::Normal;
    Handle<Template> boxTemplate;
    Handle<Template> arrowTemplate;
    /// The arrows run on an ellipse that spans this share of the screen, clear of the controls in its corners.
    Vec2 reach{0.8f, 0.72f};

    void OnLoaded(ContentReader& reader) override;

private:
    using Pool = std::vector<Handle<Indicator>>;

    void OnEnable() override;
    void OnDisable() override;
    void Follow();
    void Point(TargetMarker& marker, const Camera& camera, Vec2 canvasSize);
    Indicator* Take(Pool& pool, Handle<Template> original, const TargetMarker& marker);
    [[nodiscard]] bool Shows(Handle<TargetMarker> marker) const;

    Pool _boxes;
    Pool _arrows;

    VARNEL_CLASS(OffScreenIndicator, Component, type, boxTemplate, arrowTemplate, reach)
};

} // namespace varnel

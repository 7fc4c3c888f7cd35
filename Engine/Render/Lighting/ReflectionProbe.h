#pragma once

#include "Engine/Scene/Layer.h"
#include "Engine/Scene/Running.h"

namespace varnel {

VARNEL_DEFINE_ENUM(ReflectionProbeTimeSlicingMode, AllFacesAtOnce, IndividualFaces, NoTimeSlicing)

/// A box of surroundings to be captured from its object's position, for shiny surfaces inside it. A render records
/// the renderers that are enabled at that moment, on the layers of `cullingMask` and within `farClipPlane`; the ones
/// switched off for it stay out. The toon shading has no shiny surfaces, so no pass draws a probe's picture yet: the
/// other fields are the author's settings for when one does.
class ReflectionProbe : public Running<ReflectionProbe> {
public:
    /// Metres, centred on the object.
    Vec3 size{10, 10, 10};
    int resolution = 128;
    float intensity = 1;
    bool boxProjection = false;
    int importance = 1;
    LayerMask cullingMask = LayerMask::All();
    float farClipPlane = 1000;
    ReflectionProbeTimeSlicingMode timeSlicingMode = ReflectionProbeTimeSlicingMode::AllFacesAtOnce;

    /// Captures now; returns the number of the render.
    int RenderProbe();
    /// The renderers of the last capture.
    [[nodiscard]] const std::vector<ObjectId>& Captured() const { return _captured; }
    [[nodiscard]] int RenderCount() const { return _renders; }

private:
    std::vector<ObjectId> _captured;
    int _renders = 0;

    VARNEL_CLASS(ReflectionProbe, Component, size, resolution, intensity, boxProjection, importance, cullingMask,
                 farClipPlane, timeSlicingMode, RenderProbe)
};

} // namespace varnel

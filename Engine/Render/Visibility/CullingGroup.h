#pragma once

#include "Engine/Render/Camera.h"

namespace varnel {

struct BoundingSphere {
    Vec3 position = kZero;
    float radius = 0;
};

struct CullingGroupEvent {
    int index = 0;
    /// Band 0 is nearer than the first limit; the last band is beyond every limit.
    int currentDistance = 0;
    bool isVisible = false;
};

/// Watches spheres once a frame, after the cameras have moved, whether or not the frame is drawn. Distances are from
/// the reference point to a sphere's surface.
class CullingGroup : public Object {
public:
    CullingGroup();

    /// Without one, every sphere counts as visible.
    Handle<Camera> targetCamera;
    /// For each sphere at first, then whenever its band or visibility changes.
    Event<const CullingGroupEvent&> onStateChanged;

    /// Every sphere is reported anew.
    void SetBoundingSpheres(std::span<const BoundingSphere> spheres);
    /// Ascending.
    void SetBoundingDistances(std::span<const float> limits) { _limits.assign(limits.begin(), limits.end()); }
    void SetDistanceReferencePoint(Vec3 point) { _reference = point; }

private:
    struct Watched {
        BoundingSphere sphere;
        int band = -1;
        bool isVisible = false;
    };

    void Refresh();

    std::vector<Watched> _watched;
    std::vector<float> _limits;
    Vec3 _reference = kZero;
};

} // namespace varnel

/*
 * Turns three scene points into one curve used in two ways: the gizmo pass samples it into
 * straight lines, and DG hands it to a path tween in cubic form.
 */
#include "Scripts/Environment/Traffic/PointCurve.h"

#include "Engine/Render/Gizmos.h"
#include "Engine/Tween/Tweens.h"
#include "Scripts/Core/Utilities/Utility.h"

namespace varnel {
namespace {

/// The pieces of the tween's path, and how far ahead along it the object looks.
constexpr int kPathResolution = 10;
constexpr float kLookAhead = 0.1f;
constexpr Color kCurveColor{1, 1, 1, 1};

} // namespace

VARNEL_REGISTER(PointCurve)

Vec3 PointCurve::GetQuadraticBezierPoint(Vec3 a, Vec3 c, Vec3 b, float t) {
    return Utility::CalculateQuadraticBezierPoint(t, a, c, b);
}

void PointCurve::DG() {
    if (!pointA || !pointB || !controlPoint)
        return;
    const Vec3 a = pointA->Position();
    const Vec3 c = controlPoint->Position();
    const Vec3 b = pointB->Position();
    Owner().SetPosition(a);
    // The cubic curve with these controls is the quadratic one that the editor draws.
    constexpr float kControlShare = 2.0f / 3;
    // Each inner control lies two thirds of the way from its end point to the control point. With
    // a at x = 0, c at 3 and b at 6, they fall at x = 2 and x = 4.
    TweenPath(Owner(),
              {.firstControl = a + (c - a) * kControlShare,
               .secondControl = b + (c - b) * kControlShare,
               .end = b,
               .resolution = kPathResolution,
               .lookAhead = kLookAhead},
              duration)
        .SetEase(Ease::InOutSine);
}

void PointCurve::OnDrawGizmos() {
    // A resolution of 0 would make the sample's parameter 0 / 0, so nothing is drawn.
    if (!pointA || !pointB || !controlPoint || resolution <= 0)
        return;
    const Vec3 a = pointA->Position();
    const Vec3 c = controlPoint->Position();
    const Vec3 b = pointB->Position();
    Vec3 previous = a;
    // Both ends are included, so 20 pieces take 21 samples, 0.05 apart in t.
    for (int i = 0; i <= resolution; ++i) {
        const Vec3 sample = GetQuadraticBezierPoint(a, c, b, static_cast<float>(i) / static_cast<float>(resolution));
        Gizmos::DrawLine(previous, sample, kCurveColor);
        previous = sample;
    }
    Gizmos::DrawLine(previous, b, kCurveColor);
}

} // namespace varnel

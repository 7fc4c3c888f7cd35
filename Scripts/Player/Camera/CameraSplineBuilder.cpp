/*
 * Lays the knots of a camera path between two points, as an arc on one side or a loop around their
 * middle. Each setup method first empties the container's spline through `Cleared`, then places
 * its knots from the side, half distance and middle that `FrameOfPoints` gives, so the last setup
 * called decides the path.
 */
#include "Scripts/Player/Camera/CameraSplineBuilder.h"

#include "Engine/Core/Log.h"

namespace varnel {
namespace {

constexpr float kLoopTangentScale = 1.65f;
/// Cubic tangents of this share of the radius make a quarter arc as round as a cubic can.
constexpr float kQuarterCircleTangent = 0.55191505f;
constexpr float kThirdPointTurn = 45;

BezierKnot Knot(Vec3 position) {
    return {.position = position};
}

} // namespace

VARNEL_REGISTER(CameraSplineBuilder)

CameraSplineBuilder::Frame CameraSplineBuilder::FrameOfPoints() const {
    // Points (0, 0, 0) and (10, 0, 0) give side (0, 0, 1), half distance 5 and middle (5, 0, 0).
    // The side has length 1 only when the line is level: on a line rising 60 degrees it is 0.5.
    const Vec3 direction = Normalized(_pointB - _pointA);
    return {Cross(direction, kUp), Distance(_pointA, _pointB) / 2, (_pointA + _pointB) / 2.0f};
}

// Null tells the caller to leave without placing knots.
Spline* CameraSplineBuilder::Cleared() {
    if (!_splineContainer) {
        Log::Warning("CameraSplineBuilder: no spline container on {}", Name());
        return nullptr;
    }
    _splineContainer->spline.knots.clear();
    return &_splineContainer->spline;
}

void CameraSplineBuilder::SetupSpline1() {
    Spline* spline = Cleared();
    if (!spline)
        return;
    const auto [side, h, middle] = FrameOfPoints();
    const Vec3 tangent{kLoopTangentScale * h};
    for (const Vec3 point : {_pointA, middle + side * h, _pointB, middle - side * h})
        spline->knots.push_back({.position = point, .tangentIn = -tangent, .tangentOut = tangent});
    spline->SetTangentMode(TangentMode::Continuous);
}

void CameraSplineBuilder::SetupSpline2() {
    Spline* spline = Cleared();
    if (!spline)
        return;
    const auto [side, h, middle] = FrameOfPoints();
    // Normalizing keeps the middle knot a full half distance out when the line slopes.
    spline->knots = {Knot(_pointA), Knot(middle + Normalized(side) * h), Knot(_pointB)};
    spline->SetTangentMode(TangentMode::AutoSmooth);
}

void CameraSplineBuilder::SetupSpline3() {
    Spline* spline = Cleared();
    if (!spline)
        return;
    const auto [side, h, middle] = FrameOfPoints();
    // Turning the side 45 degrees each way adds a knot on either flank of the middle one.
    spline->knots = {Knot(_pointA), Knot(middle + h * (AngleAxis(-kThirdPointTurn, kUp) * side)),
                     Knot(middle + h * side), Knot(middle + h * (AngleAxis(kThirdPointTurn, kUp) * side)),
                     Knot(_pointB)};
    spline->SetTangentMode(TangentMode::AutoSmooth);
}

// The knots face along their tangents, so the tangents are written in the knot's own space.
void CameraSplineBuilder::CreatePerfectCircle() {
    Spline* spline = Cleared();
    if (!spline)
        return;
    const auto [side, h, middle] = FrameOfPoints();
    const Vec3 unitSide = Normalized(side);
    const std::array points{_pointA, middle + unitSide * h, _pointB, middle - unitSide * h};
    const Vec3 tangent = kForward * (kQuarterCircleTangent * h);
    for (std::size_t i = 0; i < points.size(); ++i) {
        // The index wraps, so the last knot faces the first.
        const Vec3 heading = Normalized(points[(i + 1) % points.size()] - points[i]);
        spline->knots.push_back({.position = points[i],
                                 .tangentIn = -tangent,
                                 .tangentOut = tangent,
                                 .rotation = LookRotation(heading, Normalized(Cross(heading, kUp)))});
    }
    spline->SetTangentMode(TangentMode::Continuous);
}

} // namespace varnel

/*
 * Measures and evaluates a path of cubic Bezier curves through knots, and places a dolly's object
 * on it. Each curve is cut into straight chords whose lengths stand in for the curve's own.
 * Evaluate walks these chords until it has covered the wanted share of the length, so equal steps
 * of its parameter cover nearly equal distances, however the knots are spaced. Nothing is cached:
 * each call measures the whole spline again, and changes to the knots show at once.
 */
#include "Engine/Cameras/Spline.h"

namespace varnel {
namespace {

constexpr std::size_t kChordsPerCurve = 24;

struct Tangents {
    Vec3 in;
    Vec3 out;
};

// Both tangents are offsets from the knot's position. AutoSmooth ignores the stored tangents and
// the rotation, and heads from the previous knot to the next, reaching a third of the distance to
// each. At the end of an open spline the knot stands in for its missing neighbour, so the tangent
// on that side is zero.
Tangents TangentsAt(const Spline& spline, std::size_t index) {
    const BezierKnot& knot = spline.knots[index];
    if (knot.mode == TangentMode::AutoSmooth) {
        const std::size_t count = spline.knots.size();
        const Vec3 previous = spline.knots[index > 0 || spline.isClosed ? (index + count - 1) % count : index].position;
        const Vec3 next = spline.knots[index + 1 < count || spline.isClosed ? (index + 1) % count : index].position;
        const Vec3 heading = Normalized(next - previous);
        return {-heading * Distance(previous, knot.position) / 3.0f, heading * Distance(knot.position, next) / 3.0f};
    }
    // Continuous turns the incoming tangent to oppose the outgoing one but keeps its length, so
    // the path has no kink there.
    const Vec3 in =
        knot.mode == TangentMode::Continuous ? -Normalized(knot.tangentOut) * Length(knot.tangentIn) : knot.tangentIn;
    return {knot.rotation * in, knot.rotation * knot.tangentOut};
}

// A closed spline has one more curve, from the last knot to the first: four knots give 72 chords
// open and 96 closed.
std::size_t ChordCount(const Spline& spline) {
    return spline.knots.size() < 2 ? 0 : (spline.knots.size() - (spline.isClosed ? 0 : 1)) * kChordsPerCurve;
}

/// The point of the curve that lies `fraction` of the way through that chord.
Vec3 PointAt(const Spline& spline, std::size_t chord, float fraction) {
    const std::size_t from = chord / kChordsPerCurve;
    const std::size_t to = (from + 1) % spline.knots.size();
    const Vec3 start = spline.knots[from].position;
    const Vec3 end = spline.knots[to].position;
    // Chord 30 at fraction 0.5 lies on the second curve, at t = (6 + 0.5) / 24, about 0.27.
    const float t = (static_cast<float>(chord % kChordsPerCurve) + fraction) / kChordsPerCurve;
    const float u = 1 - t;
    return u * u * u * start + 3 * u * u * t * (start + TangentsAt(spline, from).out) +
           3 * u * t * t * (end + TangentsAt(spline, to).in) + t * t * t * end;
}

float ChordLength(const Spline& spline, std::size_t chord) {
    return Distance(PointAt(spline, chord, 0), PointAt(spline, chord, 1));
}

} // namespace

VARNEL_REGISTER(SplineContainer)
VARNEL_REGISTER(SplineDolly)

void Spline::SetTangentMode(TangentMode mode) {
    for (BezierKnot& knot : knots)
        knot.mode = mode;
}

float Spline::GetLength() const {
    float length = 0;
    for (std::size_t chord = 0; chord < ChordCount(*this); ++chord)
        length += ChordLength(*this, chord);
    return length;
}

Vec3 Spline::Evaluate(float t) const {
    if (knots.empty())
        return kZero;
    float remaining = Clamp01(t) * GetLength();
    for (std::size_t chord = 0; chord < ChordCount(*this); ++chord) {
        const float length = ChordLength(*this, chord);
        // The strict comparison passes over chords of no length, so the division is never by zero.
        if (remaining < length)
            return PointAt(*this, chord, remaining / length);
        remaining -= length;
    }
    // Reached at the end of the path, and with a single knot, which has no chords.
    return (isClosed ? knots.front() : knots.back()).position;
}

void SplineDolly::Place() {
    if (!track || track->spline.knots.empty())
        return;
    constexpr float kLookAhead = 0.01f;
    Owner().SetPosition(track->EvaluatePosition(cameraPosition));
    // Looks along the line between a point slightly behind and one slightly ahead, which
    // approximates the path's direction.
    Owner().LookAlong(track->EvaluatePosition(cameraPosition + kLookAhead) -
                      track->EvaluatePosition(cameraPosition - kLookAhead));
}

} // namespace varnel

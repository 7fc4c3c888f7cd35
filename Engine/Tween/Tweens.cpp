/*
 * Builds ready-made tweens out of a begin step, which reads where the object stands, and an apply
 * step, which turns progress into a new value. Scale and move hand both steps to TweenValue. Path
 * and shake instead make a list of points and walk it with PointAlong, so their progress is a
 * share of the distance. The lambdas hold the object by reference, which works because it is also
 * the tween's target and the tween ends with it.
 */
#include "Engine/Tween/Tweens.h"

#include "Engine/Loop/Random.h"

namespace varnel {
namespace {

// Needs at least one point. For points at 0, 3 and 10 on a line, a share of 0.5 leaves 5 to go;
// the first leg takes 3, and the result lies 2/7 along the second.
Vec3 PointAlong(std::span<const Vec3> points, float share) {
    float length = 0;
    for (std::size_t i = 1; i < points.size(); ++i)
        length += Distance(points[i - 1], points[i]);
    float remaining = share * length;
    // A share of 1 or more skips the walk, so the end is met exactly, without rounding errors.
    for (std::size_t i = 1; i < points.size() && share < 1; ++i) {
        const float leg = Distance(points[i - 1], points[i]);
        // A leg of no length is never entered, which keeps zero out of the division.
        if (remaining < leg)
            return Lerp(points[i - 1], points[i], Progress(remaining, leg));
        remaining -= leg;
    }
    return points.back();
}

// Evaluates the curve by repeated Lerp. A resolution of 10 gives 11 points; 1 or less gives a
// straight line from start to end.
std::vector<Vec3> PointsOf(const BezierPath& path, Vec3 start) {
    std::vector<Vec3> points{start};
    for (int i = 1; i < path.resolution; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(path.resolution);
        const Vec3 middle = Lerp(path.firstControl, path.secondControl, t);
        points.push_back(Lerp(Lerp(Lerp(start, path.firstControl, t), middle, t),
                              Lerp(middle, Lerp(path.secondControl, path.end, t), t), t));
    }
    points.push_back(path.end);
    return points;
}

/// Offsets that start and end at rest.
std::vector<Vec3> ShakeSwings(float seconds, const Shake& shake) {
    // At least 2, so that one swing lies between the two rests. Half a second at 10 a second gives
    // 5, hence 4 swings, fading as 1, 0.8, 0.6 and 0.4.
    const int count = std::max(2, RoundToInt(seconds * static_cast<float>(shake.vibrato)));
    std::vector<Vec3> swings{kZero};
    float angle = Random().Range(0, kFullTurn);
    for (int i = 0; i + 1 < count; ++i) {
        const float fade = shake.fadesOut ? 1 - static_cast<float>(i) / static_cast<float>(count) : 1;
        swings.push_back(AngleAxis(angle, kForward) * kRight * (shake.strength * fade));
        angle += kFullTurn / 2 + Random().Range(-shake.randomness, shake.randomness);
    }
    swings.push_back(kZero);
    return swings;
}

} // namespace

Tween TweenScale(SceneObject& object, float scale, float seconds) {
    return TweenValue(
        object, [&object] { return object.LocalScale(); }, [&object](Vec3 value) { object.SetLocalScale(value); },
        Vec3(scale), seconds);
}

Tween TweenMove(SceneObject& object, Vec3 position, float seconds) {
    return TweenValue(
        object, [&object] { return object.Position(); }, [&object](Vec3 value) { object.SetPosition(value); }, position,
        seconds);
}

Tween TweenPath(SceneObject& object, const BezierPath& path, float seconds) {
    // Shared, because begin fills the list and apply reads it from a separate closure.
    const auto points = std::make_shared<std::vector<Vec3>>();
    return Tween(
        object, seconds, [&object, points, path] { *points = PointsOf(path, object.Position()); },
        [&object, points, path](float t) {
            object.SetPosition(PointAlong(*points, t));
            if (path.lookAhead > 0)
                object.LookAt(PointAlong(*points, t + path.lookAhead));
        });
}

Tween TweenShakePosition(SceneObject& object, float seconds, Shake shake) {
    const auto rest = std::make_shared<Vec3>();
    return Tween(
        object, seconds, [&object, rest] { *rest = object.LocalPosition(); },
        [&object, rest, swings = ShakeSwings(seconds, shake)](float t) {
            object.SetLocalPosition(*rest + PointAlong(swings, t));
        });
}

} // namespace varnel

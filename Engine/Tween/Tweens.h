#pragma once

#include "Engine/Scene/SceneObject.h"
#include "Engine/Tween/Tween.h"

// Ready-made tweens. Each starts from the value that it finds when its turn comes.
namespace varnel {

/// Moves a number, vector or colour. `get` and `set` are called only while `target` exists.
template <class Get, class Set, class Value = std::invoke_result_t<Get>>
Tween TweenValue(const Object& target, Get get, Set set, const std::type_identity_t<Value>& to, float seconds) {
    const auto from = std::make_shared<Value>();
    return Tween(
        target, seconds, [from, get] { *from = get(); },
        [from, set, to](float t) { set(t == 1 ? to : static_cast<Value>(*from + (to - *from) * t)); });
}

/// For anything with Alpha and SetAlpha: images, labels and canvas groups.
template <class Target>
Tween TweenFade(Target& target, float alpha, float seconds) {
    return TweenValue(
        target, [&target] { return target.Alpha(); }, [&target](float value) { target.SetAlpha(value); }, alpha,
        seconds);
}

/// The local scale, to the same on every axis.
Tween TweenScale(SceneObject& object, float scale, float seconds);
/// The world position.
Tween TweenMove(SceneObject& object, Vec3 position, float seconds);

/// A cubic Bezier curve in the world, from wherever the object stands.
struct BezierPath {
    Vec3 firstControl;
    Vec3 secondControl;
    Vec3 end;
    /// The straight pieces that it is cut into.
    int resolution = 10;
    /// Above 0, the object faces the point that lies this share of the path ahead.
    float lookAhead = 0;
};

/// At an even pace, before easing.
Tween TweenPath(SceneObject& object, const BezierPath& path, float seconds);

struct Shake {
    /// How far it swings, in the parent's units.
    float strength = 1;
    /// Swings a second.
    int vibrato = 10;
    /// Degrees by which a swing may stray from straight back.
    float randomness = 90;
    bool fadesOut = true;
};

/// Shakes the local position in x and y, and leaves it where it was.
Tween TweenShakePosition(SceneObject& object, float seconds, Shake shake);

} // namespace varnel

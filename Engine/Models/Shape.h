#pragma once

#include "Engine/Math/Transform.h"
#include "Engine/Models/Surface.h"
#include "Engine/Objects/Reflect.h"

namespace varnel {

class Model;

/// Copies of a shape, each turned about the origin and then moved on from the one before.
struct Repetition {
    int count = 1;
    Vec3 step = kZero;
    Quat turn = kIdentity;

    VARNEL_RECORD(Repetition, count, step, turn)
};

/// One entry of a Model; docs/models.md explains the fields. What it leaves unset of its paint and bones comes from
/// the group or model that holds it.
struct Shape {
    // What it is: exactly one of these.
    std::optional<Vec3> box;
    std::optional<Vec3> ball;
    std::optional<Vec2> cylinder;
    std::optional<Vec2> torus;
    std::vector<Vec2> lathe;
    std::vector<std::vector<float>> loft;
    std::vector<Vec2> outline;
    std::vector<Shape> group;
    Handle<Model> model;

    // Its form.
    float round = 0;
    Vec2 taper{1, 1};
    float depth = 0.02f;
    int sides = 10;
    int steps = 1;
    float square = 0;
    Vec2 arc{0, kFullTurn};
    float crease = 60;
    /// Too small to see from afar or in a shadow, such as fingers and eyes: left out of the coarsest forms.
    bool fine = false;

    // Its place.
    Vec3 at = kZero;
    Quat turn = kIdentity;
    Vec3 scale = kOne;
    Repetition repeat;
    bool mirror = false;

    // Its paint and what moves it.
    std::optional<Color> color;
    std::optional<float> glow;
    std::vector<std::string> bones;
    float blend = 0.06f;

    /// Before it is placed; empty for a group or a model. Below a `detail` of 1, round shapes have that share of
    /// their sides and steps, and rounded edges fewer bevels.
    [[nodiscard]] Surface BuildSurface(float detail = 1) const;
    [[nodiscard]] std::vector<Mat4> Placements() const;

    /// A shape that makes no sense is reported and left empty.
    void ReadJson(const Json& json, ContentReader& reader);

    VARNEL_RECORD(Shape, box, ball, cylinder, torus, lathe, loft, outline, group, model, round, taper, depth, sides,
                  steps, square, arc, crease, fine, at, turn, scale, repeat, mirror, color, glow, bones, blend)
};

} // namespace varnel

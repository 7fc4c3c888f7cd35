/*
 * Reads a shape, checks it, and gives its surface and the matrices for its copies. ReadJson fills
 * the fields and lets FindFault judge them; the other functions rely on what it accepted, such as
 * the number of values in a ring. BuildSurface works in the shape's own space, and Placements
 * separately says where the copies go. The Assembler in Model.cpp combines the two.
 */
#include "Engine/Models/Shape.h"

#include "Engine/Models/Model.h"

namespace varnel {
namespace {

// These are also the JSON keys that FindFault counts, so a new kind must be listed here as well as
// built in BuildUntapered.
constexpr std::array kKinds{"box", "ball", "cylinder", "torus", "lathe", "loft", "outline", "group", "model"};
constexpr int kMostCuts = 64;
constexpr int kMostCopies = 256;
/// However low the detail, a round shape keeps this many sides, or all it has when it has fewer: enough to read as
/// round once inked. Shapes no thicker than a finger may go down to three, which nobody counts at their size.
constexpr int kLeastSimplifiedSides = 5;
constexpr int kLeastThinSides = 3;
constexpr float kThinRadius = 0.03f;

/// The largest radius around the shape's axis, as written, in metres.
float LargestRadius(const Shape& shape) {
    float radius = 0;
    if (shape.ball)
        radius = std::max({shape.ball->x, shape.ball->y, shape.ball->z});
    if (shape.cylinder)
        radius = shape.cylinder->x;
    if (shape.torus)
        radius = shape.torus->x + shape.torus->y;
    for (const Vec2 point : shape.lathe)
        radius = std::max(radius, point.x);
    // A ring has one radius or two after its centre. With four numbers `back()` is `ring[3]`
    // again, so both forms read alike.
    for (const std::vector<float>& ring : shape.loft)
        radius = std::max({radius, ring[3], ring.back()});
    // Scale counts towards thickness: a ball of radius 0.02 scaled by 2 is 0.04, over the thin
    // limit, and keeps at least five sides.
    return radius * std::max({shape.scale.x, shape.scale.y, shape.scale.z});
}

int Fewer(int count, float detail, int least) {
    // The outer min stops the floor from adding sides. At detail 0.25, 10 sides round to 2 and are
    // raised to 5, while a shape written with 4 keeps 4.
    return std::min(count, std::max(least, RoundToInt(static_cast<float>(count) * detail)));
}

std::optional<std::string> FindFault(const Shape& shape, const Json& json) {
    const auto isRing = [](const std::vector<float>& ring) { return ring.size() == 4 || ring.size() == 5; };
    // Counts keys in the JSON and not filled fields, because an empty list in the shape looks the
    // same as one never written.
    if (std::ranges::count_if(kKinds, [&](const char* kind) { return !json[kind].IsNull(); }) != 1)
        return fmt::format("a shape needs exactly one of {}", fmt::join(kKinds, ", "));
    if (shape.loft.size() == 1 || !std::ranges::all_of(shape.loft, isRing))
        return "a loft needs two or more rings of [x, y, z, radius] or [x, y, z, radius, radius]";
    if (shape.sides < 3 || shape.sides > kMostCuts || shape.steps < 1 || shape.steps > kMostCuts)
        return fmt::format("sides must be 3 to {0} and steps 1 to {0}", kMostCuts);
    if (shape.repeat.count < 1 || shape.repeat.count > kMostCopies)
        return fmt::format("a repeat count must be 1 to {}", kMostCopies);
    // The mesh builder inverts each placement to turn normals, and a flattened axis would leave no
    // inverse.
    if (shape.scale.x * shape.scale.y * shape.scale.z == 0)
        return "a scale cannot be 0";
    return std::nullopt;
}

Surface BuildUntapered(const Shape& shape, float detail) {
    const int least = LargestRadius(shape) <= kThinRadius ? kLeastThinSides : kLeastSimplifiedSides;
    const Section section{Fewer(shape.sides, detail, least), shape.square, shape.arc};
    if (shape.box)
        return BoxSurface(*shape.box, shape.round, Fewer(kBevelSteps, detail, 1));
    if (shape.ball)
        return BallSurface(*shape.ball, section);
    if (shape.cylinder)
        return LatheSurface(std::array{*shape.cylinder * Vec2(1, -0.5f), *shape.cylinder * Vec2(1, 0.5f)}, section);
    if (shape.torus)
        return TorusSurface(shape.torus->x, shape.torus->y, section);
    if (!shape.lathe.empty())
        return LatheSurface(shape.lathe, section);
    if (!shape.outline.empty())
        return OutlineSurface(shape.outline, shape.depth);
    // Groups and models end here with no surface of their own; their contents are added by the
    // Assembler.
    if (shape.loft.empty())
        return {};
    std::vector<LoftRing> rings;
    rings.reserve(shape.loft.size());
    for (const std::vector<float>& ring : shape.loft)
        rings.push_back({{ring[0], ring[1], ring[2]}, {ring[3], ring.back()}});
    return LoftSurface(rings, Fewer(shape.steps, detail, 1), shape.round, section);
}

} // namespace

Surface Shape::BuildSurface(float detail) const {
    Surface surface = BuildUntapered(*this, detail);
    Taper(surface, taper);
    return surface;
}

std::vector<Mat4> Shape::Placements() const {
    std::vector<Mat4> placements{Transform{at, turn, scale}.Matrix()};
    for (int copy = 1; copy < repeat.count; ++copy)
        placements.push_back(Transform{repeat.step, repeat.turn}.Matrix() * placements.back());
    return placements;
}

void Shape::ReadJson(const Json& json, ContentReader& reader) {
    reader.ReadRecord(*this, json);
    if (const std::optional<std::string> fault = FindFault(*this, json)) {
        // The reset also drops any group or nested model, so a rejected shape adds no triangles.
        reader.Error(*fault);
        *this = {};
    }
}

} // namespace varnel

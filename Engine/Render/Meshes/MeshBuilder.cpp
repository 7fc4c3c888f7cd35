/*
 * Makes shapes out of vertices and triangles in one growing mesh. Each shape combines `frame` with
 * its place, notes NextIndex before adding vertices, and counts its triangles' indices from there.
 * AddVertex applies the current colour, emission and bone, and AddTriangle keeps the winding right
 * in mirrored spaces.
 */
#include "Engine/Render/Meshes/MeshBuilder.h"

namespace varnel {

namespace {

constexpr int kFewestSides = 3;

float Share(int part, int whole) {
    return static_cast<float>(part) / static_cast<float>(whole);
}

Vec3 AroundY(float turns) {
    return {std::cos(turns * 2 * kPi), 0, std::sin(turns * 2 * kPi)};
}

bool IsMirrored(const Transform& space) {
    // One or three negative axes mirror a shape; two only turn it.
    return space.scale.x * space.scale.y * space.scale.z < 0;
}

// The limit keeps the normals of a shape that is scaled flat.
Vec3 TransformNormal(const Transform& space, Vec3 normal) {
    // Normals are divided by the scale to stay at right angles to the surface: at scale (2, 1, 1),
    // the direction (1, 1, 0) becomes (0.5, 1, 0) before it is normalized.
    const Vec3 signs{Sign(space.scale.x), Sign(space.scale.y), Sign(space.scale.z)};
    return space.rotation * Normalized(normal * signs / glm::max(glm::abs(space.scale), Vec3(kMinDirectionLength)));
}

Vec3 FaceNormal(Vec3 a, Vec3 b, Vec3 c) {
    // The edges are normalized first, so the cross product of a tiny triangle does not fall below
    // the limit of Normalized.
    return Normalized(Cross(Normalized(b - a), Normalized(c - a)));
}

} // namespace

void MeshBuilder::Box(const Transform& place) {
    const Transform space = frame * place;
    // The top and bottom need another up than kUp, which is parallel to their normals and would
    // give a zero cross product in AddFace.
    for (const Vec3 normal : {kRight, -kRight, kForward, -kForward, kUp, kDown})
        AddFace(space, normal * 0.5f, normal, normal.y == 0 ? kUp : kForward);
}

void MeshBuilder::Cylinder(const Transform& place, int sides, float topScale) {
    const Transform space = frame * place;
    sides = std::max(sides, kFewestSides);
    const std::uint32_t first = NextIndex();
    // The last vertex of each ring lies on the first but has u = 1, so the texture does not run
    // backwards across the seam.
    for (const float height : {0.0f, 1.0f})
        for (int side = 0; side <= sides; ++side) {
            const Vec3 out = AroundY(Share(side, sides));
            // The normal leans up as the side narrows: for a cone, the radius drops 0.5 over a
            // height of 1, so it rises 0.5 for each 1 outwards.
            AddVertex(space, out * Lerp(1.0f, topScale, height) * 0.5f + kUp * (height - 0.5f),
                      out + kUp * (1 - topScale) * 0.5f, {Share(side, sides), height});
        }
    JoinRings(space, first, sides, 1);
    // Caps have vertices of their own, which keeps the rim sharp. A cone's top has no area and
    // gets none.
    AddCap(space, sides, 0.5f, kDown);
    if (topScale > 0)
        AddCap(space, sides, topScale * 0.5f, kUp);
}

void MeshBuilder::Sphere(const Transform& place, int sides) {
    const Transform space = frame * place;
    sides = std::max(sides, kFewestSides);
    // 12 sides give 8 bands. With a single band both rings would be poles and enclose nothing.
    const int bands = std::max(2, sides * 2 / 3);
    const std::uint32_t first = NextIndex();
    for (int ring = 0; ring <= bands; ++ring)
        for (int side = 0; side <= sides; ++side) {
            const Vec2 uv{Share(side, sides), Share(ring, bands)};
            // Rings go from the bottom pole at v = 0 to the top one at v = 1, the order JoinRings
            // needs to face outwards.
            const Vec3 out = AroundY(uv.x) * std::sin(uv.y * kPi) + kDown * std::cos(uv.y * kPi);
            AddVertex(space, out * 0.5f, out, uv);
        }
    JoinRings(space, first, sides, bands);
}

void MeshBuilder::Quad(const Transform& place) {
    AddFace(frame * place, kZero, -kForward, kUp);
}

void MeshBuilder::Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Rect uv) {
    // The cross product of the diagonals gives a normal even if two neighbouring corners coincide,
    // and a middling one if the corners are not in a plane.
    const Vec3 normal = FaceNormal(kZero, c - a, d - b);
    const std::uint32_t first = NextIndex();
    AddVertex(frame, a, normal, uv.min);
    AddVertex(frame, b, normal, {uv.min.x, uv.Max().y});
    AddVertex(frame, c, normal, uv.Max());
    AddVertex(frame, d, normal, {uv.Max().x, uv.min.y});
    AddTriangle(frame, first, first + 1, first + 2);
    AddTriangle(frame, first, first + 2, first + 3);
}

void MeshBuilder::Triangle(Vec3 a, Vec3 b, Vec3 c) {
    const std::uint32_t first = NextIndex();
    for (const Vec3 corner : {a, b, c})
        AddVertex(frame, corner, FaceNormal(a, b, c), {0, 0});
    AddTriangle(frame, first, first + 1, first + 2);
}

// Vertices keep their bone indices, but the other mesh's list of bones is not added. `other` must
// not be this builder's own data, which grows during the loop.
void MeshBuilder::Append(const MeshData& other, const Transform& place) {
    const Transform space = frame * place;
    const std::uint32_t first = NextIndex();
    for (Vertex vertex : other.vertices) {
        vertex.position = space.TransformPoint(vertex.position);
        vertex.normal = TransformNormal(space, vertex.normal);
        vertex.color = vertex.color * color;
        _data.vertices.push_back(vertex);
    }
    // Indices move past what is already here: after one box of 24 vertices, index 0 becomes 24.
    for (std::size_t i = 0; i + 2 < other.indices.size(); i += 3)
        AddTriangle(space, first + other.indices[i], first + other.indices[i + 1], first + other.indices[i + 2]);
}

void MeshBuilder::AddVertex(const Transform& space, Vec3 position, Vec3 normal, Vec2 uv) {
    // Fills the first bone slot, which has the whole weight by default, so the vertex follows
    // `bone` alone.
    _data.vertices.push_back(
        {space.TransformPoint(position), TransformNormal(space, normal), color, uv, emission, {bone}});
}

void MeshBuilder::AddTriangle(const Transform& space, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    // Mirroring reverses the winding, and swapping two corners makes it clockwise from outside
    // again.
    if (IsMirrored(space))
        std::swap(b, c);
    _data.indices.insert(_data.indices.end(), {a, b, c});
}

void MeshBuilder::AddFace(const Transform& space, Vec3 center, Vec3 normal, Vec3 up) {
    const Vec3 right = Cross(normal, up);
    const std::uint32_t first = NextIndex();
    // Bottom left, top left, top right, bottom right as seen from the front, so both triangles
    // below are clockwise.
    for (const Vec2 uv : {Vec2{0, 0}, Vec2{0, 1}, Vec2{1, 1}, Vec2{1, 0}})
        AddVertex(space, center + right * (uv.x - 0.5f) + up * (uv.y - 0.5f), normal, uv);
    AddTriangle(space, first, first + 1, first + 2);
    AddTriangle(space, first, first + 2, first + 3);
}

void MeshBuilder::AddCap(const Transform& space, int sides, float radius, Vec3 normal) {
    const std::uint32_t first = NextIndex();
    // The sign of normal.y sets the direction round the rim, so either cap is clockwise seen from
    // its own outside.
    for (int side = 0; side < sides; ++side)
        AddVertex(space, AroundY(-normal.y * Share(side, sides)) * radius + normal * 0.5f, normal, {0, 0});
    // A fan from the first corner: 4 sides give the triangles 0, 1, 2 and 0, 2, 3.
    for (std::uint32_t corner = first + 2; corner < NextIndex(); ++corner)
        AddTriangle(space, first, corner - 1, corner);
}

void MeshBuilder::JoinRings(const Transform& space, std::uint32_t first, int sides, int bands) {
    const int ringSize = sides + 1;
    for (int band = 0; band < bands; ++band)
        for (int side = 0; side < sides; ++side) {
            // With 12 sides and `first` at 0, side 2 of band 1 has low 15 and high 28, making
            // triangles 15, 28, 29 and 15, 29, 16. At a pole one of the two has no area.
            const std::uint32_t low = first + band * ringSize + side;
            const std::uint32_t high = low + ringSize;
            AddTriangle(space, low, high, high + 1);
            AddTriangle(space, low, high + 1, low + 1);
        }
}

} // namespace varnel

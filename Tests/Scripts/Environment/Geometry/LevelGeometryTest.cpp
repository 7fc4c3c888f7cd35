/*
 * Generates boxes, polygon walls, road textures and reflection probes, and compares the results
 * with values worked out by hand. Components are spawned from JSON and their generators mostly
 * called directly, so meshes and child objects can be read straight after the call. Where a
 * generator changes a mesh or hides a renderer, the tests also check that the shared asset or the
 * scene is left as it was.
 */
#include "Engine/Render/MeshRenderer.h"
#include "Scripts/Environment/Geometry/CubeMeshGenerator.h"
#include "Scripts/Environment/Geometry/PolygonGridWallGenerator.h"
#include "Scripts/Environment/Geometry/PostAndBeamGridGenerator.h"
#include "Scripts/Environment/Geometry/ReflectionProbeGenerator.h"
#include "Scripts/Environment/Geometry/RoadUVMapper.h"
#include "Tests/Support/WorldTest.h"

#include <numbers>

namespace varnel {
namespace {

using testing::ElementsAre;

constexpr std::string_view kAssets = R"([
    {"$type": "Template", "$name": "Panel", "components": {"MeshRenderer": {"mesh": "Cube"}}}
])";

class LevelGeometryTest : public WorldTest {
protected:
    LevelGeometryTest() { Restart(kAssets); }
};

/// The extent of a face's texture coordinates, by its first four vertices.
Vec2 UvSpan(const MeshData& data, std::size_t face) {
    // Both start far outside the range of real coordinates, so the first vertex replaces them. The
    // face must have four vertices of its own at face * 4.
    Vec2 low(1e9f), high(-1e9f);
    for (std::size_t i = face * 4; i < face * 4 + 4; ++i) {
        low = glm::min(low, data.vertices[i].uv);
        high = glm::max(high, data.vertices[i].uv);
    }
    return high - low;
}

TEST_F(LevelGeometryTest, TextureTurnsAboutThePivot) {
    struct Case {
        Vec2 uv;
        Vec2 pivot;
        float degrees;
        Vec2 expected;
    };
    // The first case by hand: (1, 0) lies at (0.5, -0.5) from the pivot, a quarter turn
    // counter-clockwise makes that (0.5, 0.5), and adding the pivot back gives (1, 1). Zero
    // degrees must change nothing, even with a pivot far from the point.
    for (const Case& turn : {Case{{1, 0}, {0.5f, 0.5f}, 90, {1, 1}}, Case{{0.3f, 0.7f}, {2, 2}, 0, {0.3f, 0.7f}},
                             Case{{2, 0}, {0, 0}, 180, {-2, 0}}}) {
        const Vec2 turned = CubeMeshGenerator::RotateUV(turn.uv, turn.pivot, turn.degrees);
        EXPECT_NEAR(turned.x, turn.expected.x, 1e-5f);
        EXPECT_NEAR(turned.y, turn.expected.y, 1e-5f);
    }
}

TEST_F(LevelGeometryTest, TheBoxHasWorldSizedTexturesAndOutwardFaces) {
    auto& generator =
        *Spawn(R"({"components": {"CubeMeshGenerator": {"dimensions": [2, 4, 6]}}})").GetComponent<CubeMeshGenerator>();
    generator.GenerateCubeMesh();
    const Handle<MeshRenderer> renderer = generator.GetComponent<MeshRenderer>();
    ASSERT_TRUE(renderer && renderer->mesh);
    EXPECT_EQ(renderer->mesh->Name(), "CubeMesh");
    const MeshData& data = renderer->mesh->Data();
    // Six faces with four vertices each, and two triangles of three indices per face. Corners are
    // not shared between faces, which lets each face have its own normal and texture coordinates.
    EXPECT_EQ(data.vertices.size(), 24u);
    EXPECT_EQ(data.indices.size(), 36u);
    // One texture unit covers one world unit, so the spans are the face sizes of a 2 by 4 by 6
    // box, two opposite faces at a time.
    const std::array<Vec2, 6> spans{Vec2(2, 4), Vec2(2, 4), Vec2(2, 6), Vec2(2, 6), Vec2(6, 4), Vec2(6, 4)};
    for (std::size_t face = 0; face < spans.size(); ++face) {
        SCOPED_TRACE(face);
        EXPECT_EQ(UvSpan(data, face), spans[face]);
        const Vec3 normal = data.vertices[face * 4].normal;
        // Vertices 0 and 2 are opposite corners, so their sum is twice the face's centre. With the
        // origin inside the box, a normal pointing the same way as that sum faces outwards.
        const Vec3 centre = data.vertices[face * 4].position + data.vertices[face * 4 + 2].position;
        EXPECT_GT(Dot(normal, centre), 0);
    }
}

TEST_F(LevelGeometryTest, PolygonWallsFollowTheOutlineRingsAndSpokes) {
    auto& generator = *Spawn(R"({"components": {"PolygonGridWallGenerator": {"wallTemplate": "Panel"}}})")
                           .GetComponent<PolygonGridWallGenerator>();
    Step();
    const SceneObject& walls = *generator.Owner().Find("Walls");
    // Four outer walls, then three rings of four, then four spokes cut into three pieces each.
    EXPECT_EQ(walls.Children().size(), 4u + 12 + 12);
    const SceneObject& outer = *walls.Find("OuterWall_0");
    // The side runs between corners (5, 0, 0) and (0, 0, 5): its middle is (2.5, 0, 2.5), its
    // length 5√2 and its direction (-1, 0, 1).
    EXPECT_THAT(outer.LocalPosition(), IsNear(Vec3(2.5f, 0, 2.5f)));
    EXPECT_NEAR(outer.LocalScale().x, 5 * std::numbers::sqrt2_v<float>, 1e-4f);
    EXPECT_FLOAT_EQ(outer.LocalScale().y, 2);
    EXPECT_THAT(outer.LocalRotation() * kRight, IsNear(Normalized(Vec3(-1, 0, 1))));
    // Ring r has sides of 5√2 · (1 - r / 3). Ring 1 gives 10√2 / 3, and ring 3 shrinks to a point
    // at the centre, where its walls still exist with length zero. A spoke piece is a third of the
    // radius, 5 / 3.
    EXPECT_NEAR(walls.Find("ConcentricWall_1_0")->LocalScale().x, 10.0f / 3 * std::numbers::sqrt2_v<float>, 1e-4f);
    EXPECT_NEAR(walls.Find("ConcentricWall_3_2")->LocalScale().x, 0, 1e-5f);
    EXPECT_NEAR(walls.Find("RadialWall_1_2")->LocalScale().x, 5.0f / 3, 1e-4f);

    // Again without a template: the walls go, and nothing takes their place.
    generator.wallTemplate = nullptr;
    generator.GeneratePolygonGrid();
    EXPECT_THAT(log.TakeErrors(), ElementsAre("Wall template is not assigned!"));
    EXPECT_TRUE(walls.Children().empty());
}

TEST_F(LevelGeometryTest, ASingleRingHasWholeSpokes) {
    auto& generator = *Spawn(R"({"components": {"PolygonGridWallGenerator": {"wallTemplate": "Panel",
        "sides": 3, "gridDensity": 1, "generateOnStart": false}}})")
                           .GetComponent<PolygonGridWallGenerator>();
    // With generateOnStart off, this call is the only build, and its walls can be counted without
    // a step.
    generator.GeneratePolygonGrid();
    const SceneObject& walls = *generator.Owner().Find("Walls");
    EXPECT_EQ(walls.Children().size(), 3u + 3 + 3);
    // With a density of 1 the spoke is not cut up: it has a single index in its name and the full
    // radius of 5 as its length.
    EXPECT_NEAR(walls.Find("RadialWall_2")->LocalScale().x, 5, 1e-4f);
}

TEST_F(LevelGeometryTest, RoadTexturesStretchWithTheScaleAndTheGridOnlyWarns) {
    SceneObject& road = Spawn(R"({"scale": [1, 3, 1], "components": {"MeshRenderer": {"mesh": "Quad"},
        "RoadUVMapper": {}, "SetLightMapIndexMB": {}, "PostAndBeamGridGenerator": {}}})");
    const float before = road.GetComponent<MeshRenderer>()->mesh->Data().vertices[2].uv.y;
    road.GetComponent<RoadUVMapper>()->MapUV();
    // Mapping twice shows that the calls build on each other: a y scale of 3 is applied two times,
    // which makes 9. The Quad asset keeps its coordinates, so the mapper writes to a mesh of the
    // road's own.
    road.GetComponent<RoadUVMapper>()->MapUV();
    EXPECT_FLOAT_EQ(road.GetComponent<MeshRenderer>()->mesh->Data().vertices[2].uv.y, before * 9);
    EXPECT_EQ(Assets().Load<Mesh>("Quad")->Data().vertices[2].uv.y, before);

    road.GetComponent<SetLightMapIndexMB>()->SetLightMapIndex(2);
    EXPECT_EQ(road.GetComponent<MeshRenderer>()->lightmapIndex, 2);
    road.GetComponent<PostAndBeamGridGenerator>()->GenerateGrid();
    EXPECT_TRUE(log.Contains("Grid generation only works in the Editor, not at runtime."));
}

TEST_F(LevelGeometryTest, AProbeIsRenderedWithoutItsOwnBlock) {
    // The probe sits under the building, while the model is a sibling of that building. Leaving
    // out only the building's own children would therefore still capture the model.
    SceneObject& block = Spawn(R"({"name": "Block", "children": [
        {"name": "Tower", "components": {"Building": {}}, "children": [
            {"name": "Probe", "components": {"ReflectionProbe": {}}}]},
        {"name": "Model", "components": {"MeshRenderer": {"mesh": "Cube"}}}]})");
    const SceneObject& neighbour =
        Spawn(R"({"position": [20, 0, 0], "components": {"MeshRenderer": {"mesh": "Cube"}}})");
    Spawn(R"({"name": "Tools", "components": {"ReflectionProbeGenerator": {"buildingLayer": "All"}}})")
        .GetComponent<ReflectionProbeGenerator>()
        ->GenerateReflectionProbes();
    const ReflectionProbe& probe = *block.FindDescendant("Probe")->GetComponent<ReflectionProbe>();
    EXPECT_EQ(probe.RenderCount(), 1);
    // Only the neighbour is captured, although Model is enabled again afterwards: it is left out
    // for the rendering and then restored.
    EXPECT_THAT(probe.Captured(), ElementsAre(neighbour.GetComponent<MeshRenderer>()->Id()));
    EXPECT_TRUE(block.Find("Model")->GetComponent<MeshRenderer>()->IsEnabled());
    EXPECT_TRUE(log.Contains("Generated reflection probes for 1 buildings"));

    auto& tools = *Scenes().Find("Tools")->GetComponent<ReflectionProbeGenerator>();
    // The new probe is named after the first argument and placed two units above the model, with
    // 10 along each axis.
    SceneObject& made = tools.CreateProbeForBuilding(*block.Find("Model"), block);
    EXPECT_EQ(made.Name(), "ReflectionProbe_Model");
    EXPECT_THAT(made.GetComponent<ReflectionProbe>()->size, IsNear(Vec3(10)));
    EXPECT_THAT(made.Position(), IsNear(Vec3(0, 2, 0)));
}

} // namespace
} // namespace varnel

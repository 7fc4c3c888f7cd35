/*
 * Builds meshes from JSON shape lists and checks them by measurement: volume, bone weights, bounds
 * and triangle counts. Most tests create a model directly from JSON and read its mesh data, while
 * the fault test loads it by name after a restart. Simplified forms are asked for by the share of
 * detail to keep, and a form once built is handed out again.
 */
#include "Engine/Models/Model.h"

#include "Tests/Support/WorldTest.h"

namespace varnel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class ModelTest : public WorldTest {
protected:
    // The fields are placed before the shapes, so text that is passed in must end with its own
    // comma. Doubled braces in the format text stand for the braces of the JSON.
    const MeshData& Build(std::string_view shape, std::string_view fields = "") {
        return Assets().Create<Model>(Json::Parse(fmt::format(R"({{{} "shapes": [{}]}})", fields, shape)))->Data();
    }
};

// A hole, or a face that looks inwards, changes the volume of a shape that lies off the origin.
TEST_F(ModelTest, ShapesAreClosedAndFaceOutwards) {
    // The volumes follow from plain geometry. The pyramid is 2 * 3 * 2 / 3 = 4, and the second
    // loft is a ring with radii 1 and 2, so π * 1 * 2 = 2π. The torus value fits a six-sided tube:
    // 0.6495 * 4π = 8.16, where a round one would give 9.87. The group makes 3 turns * 2 sides = 6
    // unit boxes, each counted in full even where they overlap.
    const std::pair<std::string_view, float> cases[] = {
        {R"("box": [1, 2, 3])", 6},
        {R"("box": [2, 2, 2], "round": 0.1)", 7.93f},
        {R"("box": [2, 3, 2], "taper": [0, 0])", 4},
        {R"("ball": [1, 2, 1])", 8 * kPi / 3},
        {R"("cylinder": [1, 2], "square": 1)", 8},
        {R"("torus": [2, 0.5])", 8.16f},
        {R"("loft": [[0, 2, 0, 1], [0, 0, 0, 1]], "steps": 3)", 2 * kPi},
        {R"("loft": [[0, 0, 0, 1, 2], [1, 0, 0, 1, 2]])", 2 * kPi},
        {R"("outline": [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]], "depth": 1)", 3},
        {R"("group": [{"box": [1, 1, 1]}], "mirror": true, "repeat": {"count": 3, "turn": [0, 30, 0]})", 6},
    };
    for (const auto& [shape, expectedVolume] : cases) {
        SCOPED_TRACE(shape);
        // With 48 sides a circle loses about 0.3 percent of its area, well inside the tolerance of
        // two percent.
        const MeshData& mesh = Build(fmt::format(R"({{{}, "sides": 48, "at": [5, 6, 7]}})", shape));
        float volume = 0;
        for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
            const Vertex& a = mesh.vertices[mesh.indices[i]];
            const Vec3 face = Cross(mesh.vertices[mesh.indices[i + 1]].position - a.position,
                                    mesh.vertices[mesh.indices[i + 2]].position - a.position);
            // The winding of the triangle must agree with the vertex normal, or the face would be
            // lit from one side and visible from the other.
            ASSERT_GT(Dot(face, a.normal), 0);
            // Each triangle spans a tetrahedron with the origin, whose signed volume is this
            // product divided by six. Over a closed surface the parts outside the shape cancel
            // out.
            volume += Dot(a.position, face) / 6;
        }
        EXPECT_NEAR(volume, expectedVolume, expectedVolume * 0.02f);
    }
}

TEST_F(ModelTest, AMirroredLimbBendsWithTheBonesOfItsOwnSide) {
    // The limb spans x from 0.05 to 0.15, so it and its mirror image stay apart and the sign of x
    // tells the side.
    const MeshData& mesh = Build(R"({"loft": [[0.1, 0.9, 0, 0.05], [0.1, 0.5, 0, 0.05], [0.1, 0.1, 0, 0.05]],
                                     "bones": ["RightUpperLeg", "RightLowerLeg"], "mirror": true})",
                                 R"("avatar": {"kneeHeight": 0.5},)");
    for (const Vertex& vertex : mesh.vertices) {
        std::map<std::string, float> weights;
        // Both slots may name the same bone, so the weights are added up by name.
        for (int i = 0; i < 2; ++i)
            weights[mesh.bones[vertex.bones[i]].name] += vertex.weights[i];
        const std::string side = vertex.position.x < 0 ? "Left" : "Right";
        // The thigh's share falls evenly from 1 at height 0.9 to 0 at 0.1, so at the knee, 0.5,
        // both bones pull equally. A bone missing from the map reads as 0, so weights on the wrong
        // side fail too.
        const float thighShare = InverseLerp(0.1f, 0.9f, vertex.position.y);
        EXPECT_NEAR(weights[side + "UpperLeg"], thighShare, 0.001f);
        EXPECT_NEAR(weights[side + "LowerLeg"], 1 - thighShare, 0.001f);
    }
}

TEST_F(ModelTest, ASimplerFormHasFewerTrianglesOnTheSameBonesAndShape) {
    const Model& model = *Assets().Create<Model>(Json::Parse(R"({"avatar": {}, "shapes": [
        {"loft": [[0, 1.4, 0, 0.1], [0, 1, 0, 0.2], [0, 0.6, 0, 0.1]], "sides": 16, "steps": 3,
         "bones": ["Spine", "Chest"]},
        {"box": [0.3, 0.2, 0.2], "round": 0.05, "at": [0, 1.6, 0], "bones": ["Head"]}]})"));
    // Full detail is the model itself and not a copy.
    EXPECT_EQ(&model.Simplified(1), &model);
    const Mesh& simpler = model.Simplified(0.5f);
    EXPECT_EQ(&model.Simplified(0.5f), &simpler) << "built once";
    const MeshData& full = model.Data();
    const MeshData& less = simpler.Data();
    // Half the triangles are asked for; the limit of 60 percent leaves room for those that cannot
    // be removed.
    EXPECT_LT(less.indices.size(), full.indices.size() * 6 / 10);
    // The bone list keeps its length even if fewer vertices use it.
    EXPECT_EQ(less.bones.size(), full.bones.size());
    const Bounds fullBounds = full.ComputeBounds();
    const Bounds lessBounds = less.ComputeBounds();
    EXPECT_LT(Distance(fullBounds.Min(), lessBounds.Min()) + Distance(fullBounds.Max(), lessBounds.Max()), 0.05f);
    // No shape names Hips, so a vertex bound to it would have lost its own bones on the way.
    for (const Vertex& vertex : less.vertices)
        EXPECT_NE(less.bones[vertex.bones[0]].name, "Hips") << "each part keeps the bones it was given";
}

TEST_F(ModelTest, FineShapesAreLeftOutOnlyOfTheCoarsestForms) {
    const Model& model = *Assets().Create<Model>(Json::Parse(R"({"shapes": [
        {"box": [1, 1, 1]},
        {"ball": [0.1, 0.1, 0.1], "at": [0, 2, 0], "fine": true}]})"));
    // The highest point tells whether the ball is there: with it the top is 2 + 0.1 = 2.1, without
    // it the box ends at 0.5.
    const auto top = [](const Mesh& mesh) { return mesh.Data().ComputeBounds().Max().y; };
    EXPECT_NEAR(top(model), 2.1f, 0.01f);
    EXPECT_NEAR(top(model.Simplified(0.5f)), 2.1f, 0.01f);
    EXPECT_NEAR(top(model.Simplified(0.25f)), 0.5f, 0.01f);
}

TEST_F(ModelTest, FaultsAreReportedAndTheRestIsBuilt) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"({"color": "red"})", "exactly one of"},
        {R"({"loft": [[0, 0, 0], [0, 1, 0]]})", "a loft needs"},
        {R"({"ball": [1, 1, 1], "sides": 0})", "sides must be"},
        {R"({"ball": [1, 1, 1], "bones": ["Tail"]})", "no bone is named \"Tail\""},
        {R"({"model": "Broken"})", "contains itself"},
    };
    for (const auto& [shape, message] : cases) {
        // Every faulty shape is followed by a good box, which must still be built. The model is
        // registered under a name so that the last case can refer to itself.
        Restart(fmt::format(R"([{{"$type": "Model", "$name": "Broken", "avatar": {{}},
                                  "shapes": [{}, {{"box": [1, 1, 1]}}]}}])",
                            shape));
        EXPECT_FALSE(Assets().Load<Model>("Broken")->Data().indices.empty());
        // Exactly one error is expected, so a fault must not be reported again by later stages.
        EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr(message)));
    }
}

} // namespace
} // namespace varnel

#include "Engine/Render/RenderPipeline.h"

#include "Engine/Loop/Screen.h"
#include "Engine/Platform/Window.h"
#include "Engine/Render/Billboards.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Gl/Gl.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/Meshes/MeshBuilder.h"
#include "Engine/Render/Post/CustomPostProcessPass.h"
#include "Engine/Render/Visibility/QualitySettings.h"
#include "Tests/Support/WorldTest.h"

namespace varnel {
namespace {

constexpr glm::ivec2 kWindowSize{640, 360};

/// A headless window for the whole suite, and a scene in the game's look with a sun and a camera looking along +z.
class RenderPipelineTest : public WorldTest {
protected:
    static void SetUpTestSuite() {
        window = std::make_unique<Window>(WindowOptions{.size = kWindowSize, .isHeadless = true});
    }
    static void TearDownTestSuite() { window.reset(); }

    RenderPipelineTest() {
        Screen().width = kWindowSize.x;
        Screen().height = kWindowSize.y;
        Spawn(R"({"name": "Look", "components": {"Volume": {"profile": "ComicLook"}}})");
        Spawn(R"({"name": "Sun", "rotation": [50, -30, 0], "components": {"Light": {"intensity": 1.2}}})");
        eye = Spawn(R"({"name": "Eye", "tag": "MainCamera", "position": [0, 1, -8], "components": {"Camera": {}}})");
    }

    SceneObject& Box(Vec3 position, std::string_view fields = "") {
        return Spawn(fmt::format(R"({{"position": [{}, {}, {}], "components": {{"MeshRenderer":
                                   {{"mesh": "Cube", "material": "Toon" {}}}}}}})",
                                 position.x, position.y, position.z, fields));
    }

    /// Draws a frame and checks that GL reported nothing wrong.
    int Draw() {
        Service<RenderPipeline>().Draw();
        EXPECT_EQ(Gl::TakeError(), "");
        return Service<RenderPipeline>().DrawCalls();
    }

    /// Brightness of the drawn pixel, 0..255, from the bottom left.
    static float Brightness(glm::ivec2 pixel) {
        const std::vector<std::uint8_t> rgba = Gl::ReadPixels(pixel, {1, 1});
        return (rgba[0] + rgba[1] + rgba[2]) / 3.0f;
    }

    static inline std::unique_ptr<Window> window;
    Handle<SceneObject> eye;
};

TEST_F(RenderPipelineTest, CopiesOfAMeshShareADrawCallAndCulledObjectsCostNothing) {
    Box({0, 0, 0});
    const int single = Draw();
    constexpr int kBoxesARow = 6;
    for (int i = 1; i <= 30; ++i) {
        const int row = i / kBoxesARow;
        Box({static_cast<float>(i % kBoxesARow) - 3, static_cast<float>(row), 4});
    }
    EXPECT_EQ(Draw(), single);

    Box({0, 0, -600});                          // far behind the camera
    Box({0, 0, 60}, R"(, "drawDistance": 20)"); // beyond its draw distance
    Spawn(R"({"position": [0, 0, 2], "layer": "UI", "components": {"MeshRenderer": {"mesh": "Cube"}}})");
    eye->GetComponent<Camera>()->cullingMask = LayerMask::Of(Layer::Named("Default"));
    EXPECT_EQ(Draw(), single);
    EXPECT_EQ(Service<RenderPipeline>().LastFrame().culledRenderers, 3);

    // Another mesh is another draw, in the shadow and in the picture.
    Spawn(R"({"position": [2, 0, 0], "components": {"MeshRenderer": {"mesh": "Sphere", "material": "Toon"}}})");
    EXPECT_EQ(Draw(), single + 2);
}

TEST_F(RenderPipelineTest, ACharacterTheCameraIsInsideCastsItsShadowButIsNotDrawn) {
    Box({0, 0, 4});
    const int before = Draw();
    SceneObject& body = Spawn(R"({"position": [0, 1, -7.6], "components": {"MeshRenderer":
                                  {"mesh": "Sphere", "material": "Toon", "hidesAroundCamera": true}}})");
    EXPECT_EQ(Draw(), before + 1) << "only its shadow";
    body.SetPosition({0, 1, -5});
    EXPECT_EQ(Draw(), before + 2) << "its shadow and itself";
}

TEST_F(RenderPipelineTest, ALitBoxIsBrightInsideAndInkedAtItsEdge) {
    Box({0, 1, 0}, R"(, "tint": "white")").SetRotation(Euler({0, 35, 0}));
    Draw();
    const glm::ivec2 center = kWindowSize / 2;
    EXPECT_GT(Brightness(center), 150);
    // Walking right from the middle: the lit face, an ink line, then the sky.
    float darkest = 255;
    for (int x = center.x; x < center.x + kWindowSize.x / 4; ++x)
        darkest = std::min(darkest, Brightness({x, center.y}));
    EXPECT_LT(darkest, 60);
    EXPECT_GT(Brightness({kWindowSize.x - 4, kWindowSize.y - 4}), 100) << "the sky";
}

TEST_F(RenderPipelineTest, QualityLevelsDifferInWhatTheyDraw) {
    Screen().width = 1280;
    Screen().height = 720;
    // Within the far level's draw distance only: 100 m times 0.6 on Low, 1.5 on Ultra.
    Box({0, 0, 110}, R"(, "drawDistance": 100)");
    std::vector<FrameReport> reports;
    for (const int level : {0, 3}) {
        Quality().SetLevel(level);
        Draw();
        reports.push_back(Service<RenderPipeline>().LastFrame());
    }
    const FrameReport& low = reports[0];
    const FrameReport& ultra = reports[1];
    EXPECT_LT(low.sceneSize.y, ultra.sceneSize.y);
    EXPECT_LT(low.shadowResolution, ultra.shadowResolution);
    EXPECT_LT(low.bloomLevels, ultra.bloomLevels);
    EXPECT_LT(low.drawnRenderers, ultra.drawnRenderers);
}

TEST_F(RenderPipelineTest, OnLowOnlyCharactersNearTheCameraCastShadows) {
    Box({0, 0, 24});
    const auto shadowCalls = [this](int level) {
        Quality().SetLevel(level);
        Draw();
        return Service<RenderPipeline>().LastFrame().shadowDrawCalls;
    };
    const int boxOnly = shadowCalls(0);
    SceneObject& courier = Spawn(R"({"template": "CourierModel", "position": [1, 0, 24]})");
    EXPECT_EQ(shadowCalls(0), boxOnly) << "a far character on Low";
    EXPECT_GT(shadowCalls(1), boxOnly) << "the same on Medium";
    courier.SetPosition({1, 0, 0});
    EXPECT_GT(shadowCalls(0), boxOnly) << "a near character on Low";
}

TEST_F(RenderPipelineTest, OnLowCharactersAreDrawnInASimplerForm) {
    Spawn(R"({"template": "CourierModel", "position": [0, 0, -4]})");
    const auto triangles = [this](int level) {
        Quality().SetLevel(level);
        Draw();
        return Service<RenderPipeline>().Triangles();
    };
    EXPECT_LT(triangles(0), triangles(1) * 3 / 4);
}

// The skinning that most meshes need reads only two bones a vertex: one whose vertices follow a third bone alone
// must still be drawn where that bone is.
TEST_F(RenderPipelineTest, AVertexFollowsEveryBoneItIsWeighedOn) {
    MeshBuilder builder;
    builder.color = Colors::kBlack;
    builder.Box({}, Vec3(2));
    MeshData data = builder.Take();
    for (const std::string_view bone : {"A", "B", "C"})
        data.bones.push_back({std::string(bone), {}});
    for (Vertex& vertex : data.vertices) {
        vertex.bones = {0, 1, 2, 0};
        vertex.weights = {0, 0, 1, 0};
    }
    Mesh mesh(std::move(data));
    SceneObject& body = Spawn(R"({"children": [{"name": "A", "position": [0, 0, -30]}, {"name": "B",
                                  "position": [0, 0, -30]}, {"name": "C", "position": [0, 1, 0]}]})");
    body.AddComponent<SkinnedMeshRenderer>([&](SkinnedMeshRenderer& renderer) { renderer.mesh = &mesh; });
    Draw();
    EXPECT_LT(Brightness(kWindowSize / 2), 60);
}

// Characters on one mesh share its draw's program but not their poses: each is drawn where its own bones are.
TEST_F(RenderPipelineTest, CharactersOnOneMeshAreEachDrawnInTheirOwnPose) {
    MeshBuilder builder;
    builder.color = Colors::kBlack;
    builder.Box({}, Vec3(1));
    MeshData data = builder.Take();
    data.bones.push_back({"Root", {}});
    Mesh mesh(std::move(data));
    const Camera& camera = *eye->GetComponent<Camera>();
    for (const float x : {-2.0f, 0.0f, 2.0f}) {
        SceneObject& body = Spawn(fmt::format(R"({{"children": [{{"name": "Root", "position": [{}, 1, 0]}}]}})", x));
        body.AddComponent<SkinnedMeshRenderer>([&](SkinnedMeshRenderer& renderer) { renderer.mesh = &mesh; });
    }
    Draw();
    for (const float x : {-2.0f, 0.0f, 2.0f}) {
        EXPECT_LT(Brightness(glm::ivec2(camera.WorldToScreenPoint({x, 1, 0}))), 60) << "the one at " << x;
    }
    EXPECT_GT(Brightness(glm::ivec2(camera.WorldToScreenPoint({1, 1, 0}))), 60) << "between two";
}

// The shadow map moves each place a mesh has once, however many normals meet there; vertices in one place that
// follow different bones are still moved apart. Here a roof follows the bone over the floor, and a copy of it in the
// same place follows one far away: the floor is in shade.
TEST_F(RenderPipelineTest, VerticesInOnePlaceOnOtherBonesCastTheirOwnShadows) {
    Quality().SetLevel(2);
    Box({0, -0.1f, 4}, R"(, "tint": "white")").SetLocalScale({30, 0.2f, 30});
    const glm::ivec2 floor{kWindowSize.x / 2, kWindowSize.y / 8};
    Draw();
    const float lit = Brightness(floor);

    MeshBuilder builder;
    builder.Box({}, {40, 0.2f, 40});
    builder.Box({}, {40, 0.2f, 40});
    MeshData data = builder.Take();
    data.bones = {{"Away", {}}, {"Over", {}}};
    for (std::size_t i = 0; i < data.vertices.size(); ++i)
        data.vertices[i].bones = {i < data.vertices.size() / 2 ? std::uint8_t{0} : std::uint8_t{1}, 0, 0, 0};
    Mesh mesh(std::move(data));
    SceneObject& body = Spawn(R"({"children": [{"name": "Away", "position": [0, 0, -300]}, {"name": "Over",
                                  "position": [0, 5, 4]}]})");
    body.AddComponent<SkinnedMeshRenderer>([&](SkinnedMeshRenderer& renderer) { renderer.mesh = &mesh; });
    Draw();
    EXPECT_LT(Brightness(floor), lit - 20);
}

TEST_F(RenderPipelineTest, EffectsAndTransparencyDrawWithoutErrors) {
    Spawn(R"({"components": {"LineRenderer": {"positions": [[0, 0, 0], [1, 3, 2], [2, 1, 4]], "isOutlined": true}}})");
    Spawn(R"({"position": [1, 1, 0], "components": {"MeshRenderer": {"mesh": "Sphere", "material": "Glass"}}})");
    Spawn(R"({"template": "CourierModel", "position": [-1, 0, 0]})");
    Service<Billboards>().OnCollect.Subscribe(&listener, [](std::vector<Billboard>& billboards) {
        billboards.push_back({.position = {0, 2, 0}, .shape = BillboardShape::Star, .isOutlined = true});
    });
    const int calls = Draw();
    EXPECT_LE(calls, 30);
}

// Lamps hang over the street: they light the wall beneath them and leave the face above them to the night.
TEST_F(RenderPipelineTest, ALampLightsTheWallBelowItAndNotAbove) {
    Quality().SetLevel(2);
    Spawn(R"({"position": [0, 2, 2], "scale": [12, 8, 0.2],
              "components": {"MeshRenderer": {"mesh": "Cube", "material": "Toon", "tint": "slate"}}})");
    // At 10 m the wall rises about 31 pixels a metre from the camera's height of 1 m at the middle.
    const glm::ivec2 aboveTheLamp{kWindowSize.x / 2, kWindowSize.y / 2 + 125};
    const glm::ivec2 belowTheLamp{kWindowSize.x / 2, kWindowSize.y / 2 - 16};
    Draw();
    const float above = Brightness(aboveTheLamp);
    const float below = Brightness(belowTheLamp);
    Spawn(R"({"position": [0, 3, 0], "components": {"Light": {"type": "Point", "range": 16, "color": "white"}}})");
    Draw();
    EXPECT_NEAR(Brightness(aboveTheLamp), above, 1);
    EXPECT_GT(Brightness(belowTheLamp), below + 10);
}

// A fade that steps past nothing, as afterimages do, leaves the picture behind it as it was.
TEST_F(RenderPipelineTest, ASurfaceFadedBelowNothingHidesNothing) {
    Box({0, 1, 0}, R"(, "tint": "slate")");
    Draw();
    const glm::ivec2 center = kWindowSize / 2;
    const float behind = Brightness(center);
    Spawn(R"({"position": [0, 1, -4], "components": {"MeshRenderer": {"mesh": "Cube", "material": {"$type": "Material",
        "shader": "Standard", "blend": "Alpha", "colors": {"_EmissionColor": "white"}, "floats": {"_Alpha": -0.08}}}}})");
    Draw();
    EXPECT_NEAR(Brightness(center), behind, 1);
}

// Without a GL context: the pyramid's levels and the bloom's inputs.
TEST(CustomPostProcessPassTest, ThePyramidHasAtLeastOneLevelAndHalvesDown) {
    using Sizes = std::vector<Gl::Size>;
    EXPECT_EQ(CustomPostProcessPass::LevelSizes({1920, 1080}, 6),
              (Sizes{{960, 540}, {480, 270}, {240, 135}, {120, 67}, {60, 33}, {30, 16}}));
    const std::tuple<Gl::Size, int, int> cases[] = {
        {{1920, 1080}, 10, 8}, {{14, 10}, 6, 1}, {{2, 2}, 6, 1}, {{1, 1}, 6, 1}, {{1920, 1080}, 0, 1}};
    for (const auto& [size, most, levels] : cases)
        EXPECT_EQ(CustomPostProcessPass::LevelCount(size, most), levels) << size.x << "x" << size.y << " " << most;

    BenDayBloomEffectComponent bloom;
    const Vec4 params = CustomPostProcessPass::InputsOf(bloom).params;
    EXPECT_NEAR(params.x, 0.68f, 1e-4f);
    EXPECT_EQ(params.y, 65472.0f);
    EXPECT_NEAR(params.z, 0.787f, 1e-3f);
    EXPECT_NEAR(params.w, 0.394f, 1e-3f);
}

} // namespace
} // namespace varnel

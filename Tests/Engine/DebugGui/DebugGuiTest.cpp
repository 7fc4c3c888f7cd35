#include "Engine/Core/Files.h"
#include "Engine/DebugGui/DebugGuiContext.h"
#include "Engine/Render/RenderPipeline.h"
#include "Engine/Scene/SceneObject.h"
#include "Tests/Support/WorldTest.h"

namespace varnel {
namespace {

/// Draws one box while it runs.
class BoxDrawer : public Component {
    void OnGUI() override { const DebugGui::Box box({20, 20, 120, 80}, "Box", Colors::kWhite); }

    VARNEL_CLASS(BoxDrawer, Component)
};
VARNEL_REGISTER(BoxDrawer)

class DebugGuiTest : public WorldTest {
protected:
    DebugGuiTest() {
        window.PumpEvents();
        Service<DebugGuiContext>().Attach(window);
    }
    // The interface ends with the world, while the window's GL context is still there.
    ~DebugGuiTest() override { world.reset(); }

    /// The frame as a PNG file's bytes.
    std::string Picture() {
        Service<RenderPipeline>().Draw();
        Service<DebugGuiContext>().Draw();
        const std::filesystem::path file = profile.Path() / "frame.png";
        window.SaveScreenshot(file);
        return ReadFile(file).value();
    }

    Window window{{.size = {320, 240}, .isHeadless = true}};
};

TEST_F(DebugGuiTest, ABoxOfAnOnGuiHookIsDrawnOverThePicture) {
    const std::string empty = Picture();
    SceneObject& drawer = Spawn(R"({"components": {"BoxDrawer": {}}})");
    Step();
    EXPECT_NE(Picture(), empty);

    drawer.SetActive(false);
    Step();
    EXPECT_EQ(Picture(), empty);
    EXPECT_THROW(DebugGui::Box({0, 0, 10, 10}), std::logic_error);
}

} // namespace
} // namespace varnel

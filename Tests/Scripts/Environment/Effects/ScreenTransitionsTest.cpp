/*
 * Drives a full-screen fade on an Image through game time, and checks that the post-processing
 * asset picks up the scene's Volume. The fader works on its own copy of the material, so pattern
 * switches and amounts are read from CurrentMaterial while the asset must stay as it was loaded.
 */
#include "Engine/Loop/Time.h"
#include "Engine/Scene/SceneObject.h"
#include "Scripts/Environment/Effects/MaterialScreenFader.h"
#include "Scripts/Environment/Effects/PostProcessingManager.h"
#include "Tests/Support/WorldTest.h"

namespace varnel {
namespace {

using FadeType = MaterialScreenFader::FadeType;

// Wipes starts with shutters on, so a fade with another pattern has to switch them off as well as
// switch its own on.
constexpr std::string_view kAssets = R"([
    {"$type": "Material", "$name": "Wipes", "shader": "Unlit", "floats": {"_UseShutters": 1, "_FadeAmount": 0}},
    {"$type": "PostProcessingManager", "$name": "Post"}
])";

class ScreenTransitionsTest : public WorldTest {
protected:
    ScreenTransitionsTest() { Restart(kAssets); }

    MaterialScreenFader& SpawnFader() {
        return *Spawn(R"({"components": {"Image": {}, "MaterialScreenFader": {"material": "Wipes"}}})")
                    .GetComponent<MaterialScreenFader>();
    }
};

TEST_F(ScreenTransitionsTest, OnePatternIsOnAndTheAmountRunsOverTheDurationOnItsOwnCopy) {
    MaterialScreenFader& fader = SpawnFader();
    const auto value = [&](std::string_view property) { return fader.CurrentMaterial().GetFloat(property); };
    fader.FadeIn(FadeType::RadialWipe);
    EXPECT_EQ(value(MaterialScreenFader::kUseShutters), 0);
    EXPECT_EQ(value(MaterialScreenFader::kUseRadialWipe), 1);
    Run(1.1f);
    EXPECT_EQ(fader.FadeAmount(), 0);

    fader.FadeOut(FadeType::Goop);
    EXPECT_EQ(value(MaterialScreenFader::kUseRadialWipe), 0);
    EXPECT_EQ(value(MaterialScreenFader::kUseGoop), 1);
    // No step has run since FadeOut, so the amount makes its first move inside the call.
    EXPECT_GT(fader.FadeAmount(), 0);
    Run(0.5f);
    EXPECT_NEAR(fader.FadeAmount(), 0.5f, 0.05f);
    // Paused, the fade stands still.
    Time::SetScale(0);
    Run(1);
    EXPECT_NEAR(fader.FadeAmount(), 0.5f, 0.05f);
    Time::SetScale(1);
    // Only unpaused time counts: 0.5 before the pause and 0.6 after it pass the fade's length of
    // one, and the amount ends at exactly 1 instead of overshooting.
    Run(0.6f);
    EXPECT_EQ(fader.FadeAmount(), 1);
    EXPECT_EQ(fader.Owner().GetComponent<Image>()->fillAmount, 1);
    EXPECT_EQ(Assets().Load<Material>("Wipes")->GetFloat(MaterialScreenFader::kFadeAmount), 0);
}

TEST_F(ScreenTransitionsTest, AFadeWithoutDurationEndsAtOnce) {
    MaterialScreenFader& fader = SpawnFader();
    fader.FadeDuration = 0;
    // Nothing steps the world here, so FadeOut itself has to write the final amount.
    fader.FadeOut(FadeType::PlainBlack);
    EXPECT_EQ(fader.FadeAmount(), 1);
}

TEST_F(ScreenTransitionsTest, ThePostProcessingManagerFindsTheSceneVolume) {
    const SceneObject& grade = Spawn(R"({"components": {"Volume": {}}})");
    EXPECT_EQ(Assets().Load<PostProcessingManager>("Post")->mVolume, grade.GetComponent<Volume>());
}

} // namespace
} // namespace varnel

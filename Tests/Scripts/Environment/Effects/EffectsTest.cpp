/*
 * Plays visual effects, particles and mesh trails on spawned characters and checks where they
 * attach, what they do to materials and when they disappear. An aura swaps its target's material
 * and binds to a bone; a new target or a stop gives the old material back. Switching off is
 * delayed while particles live, so the tests mix calls that must act at once with runs long enough
 * for delayed work to finish.
 */
#include "Engine/Animation/Animator.h"
#include "Engine/Scene/Template.h"
#include "Scripts/Environment/Effects/CustomVFXPropertyBinder.h"
#include "Scripts/Environment/Effects/MeshTrail.h"
#include "Scripts/Environment/Effects/ParticleSystemController.h"
#include "Scripts/Environment/Effects/VisualEffectController.h"
#include "Tests/Support/WorldTest.h"

namespace varnel {
namespace {

class EffectsTest : public WorldTest {
protected:
    SceneObject& SpawnCharacter() { return Spawn(R"({"template": "CourierModel", "position": [4, 0, 0]})"); }

    // The aura starts inactive and is brought up by Play. Its offset has a 9 in x that the binding
    // leaves out: [9, 1, 2] arrives as (0, 1, 2).
    VisualEffectController& SpawnAura() {
        return *Spawn(R"({"active": false, "components": {
            "VisualEffect": {"loops": true, "vectors": {"Target_position": [0, 0, 0]},
                             "emitters": [{"rate": 20, "from": "Body"}]},
            "CustomVFXPropertyBinder": {"_vfx": ".", "_useBone": true, "_bone": "Head", "_offset": [9, 1, 2]},
            "VisualEffectController": {"_changeMaterial": true, "_material": "Beacon"}}})")
                    .GetComponent<VisualEffectController>();
    }

    static std::string MaterialOf(const SceneObject& character) {
        return character.GetComponent<SkinnedMeshRenderer>()->material->Name();
    }
};

TEST_F(EffectsTest, AStoppedEffectWaitsForItsParticlesUnlessPlayedAgain) {
    VisualEffectController& aura = SpawnAura();
    SceneObject& character = SpawnCharacter();
    aura.Play(character);
    // No frame has run, so there are no particles to wait for and the object goes inactive within
    // the call.
    aura.StopAndDisable();
    EXPECT_FALSE(aura.Owner().IsActiveSelf());

    aura.Play(character);
    Run(0.5f);
    aura.StopAndDisable();
    // Playing again has to cancel the disable that the stop left pending. Run(3) gives a leftover
    // one ample time to fire, which would fail the active check further down.
    aura.Play(character);
    Run(3);
    aura.StopAndDisable();
    // Particles are still alive after 0.5 and gone by 1.2 in all, which brackets the moment of
    // switching off.
    Run(0.5f);
    EXPECT_TRUE(aura.Owner().IsActiveSelf());
    Run(0.7f);
    EXPECT_FALSE(aura.Owner().IsActiveSelf());
}

TEST_F(EffectsTest, ANewTargetTakesTheMaterialAndTheBindingFromTheOldOne) {
    VisualEffectController& aura = SpawnAura();
    SceneObject& first = SpawnCharacter();
    SceneObject& second = SpawnCharacter();
    second.SetPosition({0, 0, 10});
    // The first character is played on twice on purpose. If the repeat took Beacon for the
    // character's own material, Beacon would be what it got back later.
    for (SceneObject* target : {&first, &first, &second})
        aura.Play(target);
    Step(2);
    EXPECT_EQ(MaterialOf(first), "Character");
    EXPECT_EQ(MaterialOf(second), "Beacon");
    EXPECT_THAT(aura.GetComponent<VisualEffect>()->GetVector3("Target_position"),
                IsNear(second.FindDescendant("Head")->Position() + Vec3(0, 1, 2)));
    aura.StopAndDisable();
    EXPECT_EQ(MaterialOf(second), "Character");
}

// An effect that covers a body learns which body from its binder; without one it streams from the character's feet.
TEST_F(EffectsTest, ShippedEffectsThatCoverABodyAreHandedIt) {
    for (const std::string_view folder : {"Effects", "Player"})
        for (const Handle<Template>& effect : Assets().LoadAll<Template>(folder)) {
            const Handle<VisualEffect> particles = effect->Root().GetComponent<VisualEffect>();
            // The handle is tested first, as a template may have no VisualEffect at all. The count
            // looks at the from member of each emitter.
            if (particles && std::ranges::count(particles->emitters, EmitterShape::Body, &ParticleEmitter::from) > 0) {
                EXPECT_TRUE(effect->Root().GetComponent<CustomVFXPropertyBinder>()) << effect->Name();
            }
        }
}

TEST_F(EffectsTest, ParticlesPlayFromTheSourcesBone) {
    SceneObject& character = SpawnCharacter();
    SceneObject& sparks = Spawn(R"({"template": "FX_Spark", "components": {"ParticleSystemController":
        {"_useBone": true, "_bone": "LeftHand", "_boneLocalPosition": [0, 0, 1]}}})");
    sparks.GetComponent<ParticleSystemController>()->Play(character, kZero);
    EXPECT_THAT(sparks.Position(), IsNear(character.FindDescendant("LeftHand")->Position() + kForward));
}

TEST_F(EffectsTest, ATrailLeavesTwentySnapshotsThatFadeAndGo) {
    Restart(R"([{"$type": "TransformVariable", "$name": "TrailPlace"}])");
    SceneObject& character = Spawn(R"({"template": "CourierModel", "components": {"MeshTrail":
        {"_targetTransform": "TrailPlace", "_mat": "Beacon", "_shaderVarRef": "_Alpha"}}})");
    // The trail reads its target through this variable, so it has to be set after the restart that
    // creates the asset and before Play.
    Assets().Load<TransformVariable>("TrailPlace")->SetValue(character);
    character.GetComponent<MeshTrail>()->Play();
    Run(1);
    // A second Play partway through adds no second set: the total is still 20 below.
    character.GetComponent<MeshTrail>()->Play();
    Run(1.8f);
    const auto snapshots = Scenes().FindComponents<MeshRenderer>();
    ASSERT_EQ(snapshots.size(), 20u);
    // The snapshot has faded out while the Beacon asset keeps its alpha, so the fade works on a
    // separate material.
    EXPECT_LE(snapshots.front()->material->GetFloat("_Alpha"), 0);
    EXPECT_GT(Assets().Load<Material>("Beacon")->GetFloat("_Alpha"), 0);
    Run(3);
    EXPECT_FALSE(Scenes().FindComponent<MeshRenderer>());
}

} // namespace
} // namespace varnel

/*
 * Defines a small probe class for each kind of singleton base and checks how an instance is found
 * or made and what happens to a second one. Data assets are looked up among the content given to
 * Restart, scene singletons are made on first access, and the two asset-and-component pairs let a
 * component in the scene pass frame hooks on to an asset. The probes count their hooks, so the
 * tests can tell which instance was driven and how often. The observable is tested without a
 * world.
 */
#include "Scripts/Core/Singletons/AssetBehaviourSingleton.h"
#include "Scripts/Core/Singletons/ManagerSO.h"
#include "Scripts/Core/Singletons/SceneSingleton.h"
#include "Scripts/Core/Singletons/SingletonAsset.h"
#include "Scripts/Core/Variables/Observable.h"
#include "Tests/Support/WorldTest.h"

namespace varnel {
namespace {

using testing::ElementsAre;

class TuningProbe : public SingletonAsset<TuningProbe> {
public:
    int number = 0;

    VARNEL_CLASS(TuningProbe, CustomAsset, number)
};

/// No content has one.
class MissingProbe : public SingletonAsset<MissingProbe> {
    VARNEL_CLASS(MissingProbe, CustomAsset)
};

class ServiceProbe : public SceneSingleton<ServiceProbe> {
    VARNEL_CLASS(ServiceProbe, Component)
};

// Differs from ServiceProbe in its base: its duplicate is removed without an error in the log.
class QuietServiceProbe : public SerializedSceneSingleton<QuietServiceProbe> {
    VARNEL_CLASS(QuietServiceProbe, Component)
};

// The manager and its behaviour refer to each other, so the behaviour is declared first and
// GenerateInstance is defined once both classes are complete.
class ManagerProbeBehaviour;

class ManagerProbe : public ManagerSO<ManagerProbe> {
public:
    void Update() override { ++updates; }

    int updates = 0;

private:
    void GenerateInstance() override;

    VARNEL_CLASS(ManagerProbe, ManagerAsset)
};

class ManagerProbeBehaviour : public ManagerBehaviourInstance<ManagerProbe> {
    VARNEL_CLASS(ManagerProbeBehaviour, Component)
};

void ManagerProbe::GenerateInstance() {
    GenerateCompanion<ManagerProbeBehaviour>();
}

class CompanionProbeBehaviour;

class CompanionProbe : public AssetBehaviourSingleton<CompanionProbe, CompanionProbeBehaviour> {
public:
    void OnBehaviourAwake() override { ++awakes; }
    void OnBehaviourUpdate() override { ++updates; }

    int awakes = 0;
    int updates = 0;

    VARNEL_CLASS(CompanionProbe, CustomAsset)
};

class CompanionProbeBehaviour : public SingletonBehaviour<CompanionProbe, CompanionProbeBehaviour> {
    VARNEL_CLASS(CompanionProbeBehaviour, Component)
};

VARNEL_REGISTER(TuningProbe)
VARNEL_REGISTER(MissingProbe)
VARNEL_REGISTER(ServiceProbe)
VARNEL_REGISTER(QuietServiceProbe)
VARNEL_REGISTER(ManagerProbe)
VARNEL_REGISTER(ManagerProbeBehaviour)
VARNEL_REGISTER(CompanionProbe)
VARNEL_REGISTER(CompanionProbeBehaviour)

using SingletonBasesTest = WorldTest;

TEST_F(SingletonBasesTest, TheFirstDataAssetWinsAndADuplicateIsReportedOnce) {
    Restart(R"([{"$type": "TuningProbe", "$name": "First", "number": 1},
                {"$type": "TuningProbe", "$name": "Second", "number": 2}])");
    EXPECT_EQ(TuningProbe::Instance().number, 1);
    EXPECT_EQ(&TuningProbe::I(), &TuningProbe::Instance());
    EXPECT_EQ(log.Count("Multiple instances of the singleton scriptable object found in Resources/Data!"), 1);
    EXPECT_EQ(log.Count("Multiple instances of the singleton scriptable object found in resources"), 1);
}

TEST_F(SingletonBasesTest, AMissingDataAssetThrowsOnEveryCall) {
    // The second round makes sure that a failed search is not remembered as a result and returned
    // quietly.
    for (int call = 0; call < 2; ++call)
        try {
            (void)MissingProbe::Instance();
            // Without this, a call that returned normally would let the test pass.
            ADD_FAILURE() << "no exception";
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), "Could not find any singleton scriptable object instance in Resources/Data!");
        }
}

TEST_F(SingletonBasesTest, AMadeSceneSingletonOutlivesItsSceneAndADuplicateTakesItsObjectAlong) {
    Restart(R"([{"$type": "Scene", "$name": "Room"}])");
    ASSERT_TRUE(Scenes().Load("Room"));
    // Room is made active before the first access, so that the new singletons would belong to it;
    // otherwise unloading it would prove nothing.
    Scenes().SetActiveScene("Room");
    ServiceProbe& service = ServiceProbe::Instance();
    (void)QuietServiceProbe::Instance();
    Scenes().Unload("Room");
    Step();
    ASSERT_EQ(ServiceProbe::Existing(), Handle<ServiceProbe>(service));
    EXPECT_EQ(service.Owner().Name(), "ServiceProbe");

    // Handles are kept because both objects are destroyed during the Step; a handle then turns
    // false where a reference would dangle. The Rigidbody shows that the whole object goes, not
    // just the duplicate component.
    const Handle<SceneObject> loud = Spawn(R"({"components": {"ServiceProbe": {}, "Rigidbody": {}}})");
    const Handle<SceneObject> quiet = Spawn(R"({"components": {"QuietServiceProbe": {}}})");
    Step();
    EXPECT_FALSE(loud || quiet);
    EXPECT_EQ(&ServiceProbe::Instance(), &service);
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre("SceneSingleton<ServiceProbe> already exists! Destroying duplicate instance."));
}

TEST_F(SingletonBasesTest, OnlyTheFirstEnabledManagerGetsACompanion) {
    // Counted before Restart, as the baseline for the number of objects at the end.
    const std::size_t emptyWorld = Scenes().ObjectCount();
    Restart(R"([{"$type": "ManagerProbe", "$name": "Idle"},
                {"$type": "ManagerProbe", "$name": "Busy", "Enabled": true},
                {"$type": "ManagerProbe", "$name": "Spare", "Enabled": true}])");
    ManagerProbe& idle = *Assets().Load<ManagerProbe>("Idle");
    ManagerProbe& busy = *Assets().Load<ManagerProbe>("Busy");
    ManagerProbe& spare = *Assets().Load<ManagerProbe>("Spare");
    Step(3);

    EXPECT_TRUE(log.Contains("Idle (ManagerProbe) is disabled"));
    // Busy and Spare both start to create a companion, hence two messages. Spare finds the
    // instance already set, reports the error and gets no updates, while Busy gets one in each of
    // the three frames.
    EXPECT_EQ(log.Count("Creating instance for ManagerProbe"), 2);
    EXPECT_EQ(ManagerProbe::Instance()->Owner().Name(), "Busy");
    EXPECT_EQ(ManagerProbe::Instance()->Manager, Handle<ManagerAsset>(&busy));
    EXPECT_EQ(busy.updates, 3);
    EXPECT_EQ(idle.updates + spare.updates, 0);
    EXPECT_THAT(log.TakeErrors(), ElementsAre("Instance is not null!"));
    // The companion's object, and none left behind by the one that came too late.
    EXPECT_EQ(Scenes().ObjectCount(), emptyWorld + 1);
}

TEST_F(SingletonBasesTest, ACompanionComesWithTheFirstAccessAndWakesItsOwnerAFrameLater) {
    Restart(R"([{"$type": "CompanionProbe", "$name": "Companion"}])");
    CompanionProbe& probe = *CompanionProbe::Instance();
    const Handle<SceneObject> host = Scenes().Find("CompanionProbeInstance");
    ASSERT_TRUE(host);
    EXPECT_EQ(probe.BehaviourInstance()->Owner().Id(), host.Id());
    // The first access makes the host object at once, but the asset's awake hook waits for a frame
    // to run.
    EXPECT_EQ(probe.awakes, 0);
    Step(2);
    EXPECT_EQ(probe.awakes, 1);
    EXPECT_EQ(probe.updates, 2);

    // Set before Restart so that the new world starts outside play mode. The asset is still found
    // there, but no companion object is made.
    options.isPlaying = false;
    Restart(R"([{"$type": "CompanionProbe", "$name": "Companion"}])");
    EXPECT_TRUE(CompanionProbe::Instance());
    EXPECT_FALSE(Scenes().Find("CompanionProbeInstance"));
}

TEST(ObservableTest, TellsOnceAfterAChangeAndNotForTheSameValue) {
    Object owner;
    ObservableVector3 spot;
    std::vector<Vec3> seen;
    spot.OnValueChanged.Subscribe(&owner, [&](Vec3 value) {
        // The new value is stored before subscribers are told, so reading it back inside the
        // callback must agree with the argument.
        EXPECT_EQ(spot.Value(), value);
        seen.push_back(value);
    });
    // A new observable already holds zero, so this call is silent, as is the repeated (1, 0, 0)
    // below. Three calls leave one entry.
    spot.SetValue(kZero);
    spot.SetValue({1, 0, 0});
    spot.SetValue({1, 0, 0});
    EXPECT_THAT(seen, ElementsAre(Vec3(1, 0, 0)));
    EXPECT_EQ(spot.CurrentValue(), Vec3(1, 0, 0));
}

} // namespace
} // namespace varnel

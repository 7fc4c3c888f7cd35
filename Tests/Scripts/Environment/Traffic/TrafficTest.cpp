/*
 * Tests lane traffic, from the arithmetic of lane offsets up to ten minutes in a whole city. An
 * agent comes from a pool, is put on a lane given by two points and an index, and holds that lane
 * in its simulator until it moves on or is released. Within one stream a lane has at most one
 * holder, and an agent that needs a held lane waits for it. The tests therefore compare three
 * views of the same state: the paths a simulator holds, the count of active agents in its pool,
 * and the agents themselves.
 */
#include "Scripts/Environment/City/CityGenerator.h"
#include "Scripts/Environment/City/TrafficGraph.h"
#include "Scripts/Environment/Traffic/PointCurve.h"
#include "Scripts/Environment/Traffic/TrafficAI.h"
#include "Scripts/Environment/Traffic/TrafficJunction.h"
#include "Scripts/Environment/Traffic/TrafficPointDetector.h"
#include "Scripts/Environment/Traffic/TrafficPoolingSystem.h"
#include "Scripts/Environment/Traffic/TrafficSimulator.h"
#include "Scripts/Environment/Traffic/WaypointFinder.h"
#include "Tests/Support/WorldTest.h"

#include <set>

namespace varnel {
namespace {

using enum AxisDirection;
using testing::ElementsAre;

// Travel along +z shifts the lane towards -x, travel back towards +x, and travel along +x towards
// +z, so the two directions of a street end up on opposite sides. Two equal points have no
// heading, and the offset must then be zero and not the result of normalising a zero vector.
TEST(TrafficPointTest, LanesKeepToTheRightOfTheirTravel) {
    const struct {
        Vec3 from, to;
        float offset;
        Vec3 expected;
    } cases[] = {
        {{0, 0, 0}, {0, 0, 10}, 5, {-5, 0, 0}},
        {{0, 0, 10}, {0, 0, 0}, 5, {5, 0, 0}},
        {{0, 0, 0}, {10, 0, 0}, 2, {0, 0, 2}},
        {{3, 0, 3}, {3, 0, 3}, 5, {0, 0, 0}},
    };
    for (const auto& lane : cases)
        EXPECT_THAT(TrafficPoint::GetLaneOffset(lane.from, lane.to, lane.offset), IsNear(lane.expected));

    // Each stream's usual lanes, mirrored against the stream.
    const Vec3 from{0, 0, 0};
    const Vec3 to{0, 0, 10};
    // Index 0 and 1 stand for 5 and 9 with cars, and the last argument picks the stream's
    // direction: false turns -5 into 5. Pedestrian lane 1 lies nearer the middle than lane 0, and
    // their creation offset of 17.5 is halfway between 16.5 and 18.5.
    EXPECT_THAT(TrafficPoint::GetCarLaneOffset(from, to, 0, true), IsNear({-5, 0, 0}));
    EXPECT_THAT(TrafficPoint::GetCarLaneOffset(from, to, 1, true), IsNear({-9, 0, 0}));
    EXPECT_THAT(TrafficPoint::GetCarLaneOffset(from, to, 0, false), IsNear({5, 0, 0}));
    EXPECT_THAT(TrafficPoint::GetPedestrianLaneOffset(from, to, 0, true), IsNear({-18.5f, 0, 0}));
    EXPECT_THAT(TrafficPoint::GetPedestrianLaneOffset(from, to, 1, true), IsNear({-16.5f, 0, 0}));
    EXPECT_THAT(TrafficPoint::GetLaneCreationOffset(from, to), IsNear({-6.916122f, 0, 0}));
    EXPECT_THAT(TrafficPoint::GetPedestrianLaneCreationOffset(from, to), IsNear({-17.5f, 0, 0}));
}

class TrafficStreamTest : public WorldTest {};

TEST_F(TrafficStreamTest, AStreamLeftAtItsDefaultsRunsOnItsOwnLanes) {
    Step();
    const struct {
        const char* type;
        Vec3 lane0, lane1;
        float lift;
    } cases[] = {{"Car", {-5, 0, 0}, {-9, 0, 0}, 0}, {"Pedestrian", {-18.5f, 0, 0}, {-16.5f, 0, 0}, 0.259f}};
    // The JSON names just the traffic type, so offsets and lift have to follow from it. A
    // pedestrian stream with the car values would walk in the car lanes.
    for (const auto& stream : cases) {
        SCOPED_TRACE(stream.type);
        const TrafficSimulator& simulator =
            *Spawn(fmt::format(R"({{"components": {{"TrafficSimulator": {{"_trafficType": "{}"}}}}}})", stream.type))
                 .GetComponent<TrafficSimulator>();
        EXPECT_THAT(simulator.LaneOffset({0, 0, 0}, {0, 0, 10}, 0), IsNear(stream.lane0));
        EXPECT_THAT(simulator.LaneOffset({0, 0, 0}, {0, 0, 10}, 1), IsNear(stream.lane1));
        EXPECT_FLOAT_EQ(simulator.SpawnLift(), stream.lift);
    }
}

/// A short street: P0 - P1 - J up +z, with J a junction whose exit E lies towards +x, where the graph ends, and a
/// way in from N above it that J keeps closed.
class TrafficAgentTest : public WorldTest {
protected:
    // The members declared below are initialised before this body runs, so the simulator and its
    // pool already exist when the points are made.
    TrafficAgentTest() {
        Step();
        for (auto [name, position] : {std::pair{"P0", Vec3(0, 0, 0)},
                                      {"P1", {0, 0, 100}},
                                      {"J", {0, 0, 200}},
                                      {"E", {100, 0, 200}},
                                      {"N", {0, 0, 300}},
                                      {"N2", {0, 0, 400}}})
            points[name] =
                Spawn(
                    fmt::format(R"({{"name": "{}", "position": [{}, 0, {}], "components": {{"TrafficPoint": {{}}}}}})",
                                name, position.x, position.z))
                    .GetComponent<TrafficPoint>();
        SceneObject& junction = points["J"]->Owner();
        junction.SetTag(std::string(kJunctionTag));
        // A side is named by where it lies seen from the junction. Traffic coming up from P1
        // enters by ZNegative and may leave by X towards E, while the Z side, where N lies, stays
        // shut.
        junction.AddComponent<TrafficJunction>().SetGreenLights({ZNegative, X});
        Link("P0", "P1", Z);
        Link("P1", "J", Z);
        Link("J", "E", X);
        Link("J", "N", Z);
        Link("N", "N2", Z);
        Step();
    }

    // Sets both ends, so that the graph can be followed either way: linking P0 to P1 along Z also
    // makes P0 the ZNegative neighbour of P1.
    void Link(const std::string& a, const std::string& b, AxisDirection direction) {
        points[a]->SetNeighbour(direction, points[b]);
        points[b]->SetNeighbour(Utility::Reversed(direction), points[a]);
    }

    // The map's operator[] adds an empty handle for a name it does not know, so a misspelt point
    // yields an unset lane instead of an error here.
    TrafficData Lane(const std::string& from, const std::string& to, int index = 0) {
        return {points[from], points[to], index};
    }

    // Follows the order an agent needs: out of the pool first, then onto a lane with the offset
    // for that lane's index. The pool must have room, which here means fewer than three agents
    // out, because the handle is used straight away.
    Handle<TrafficAI> Put(const TrafficData& lane, AxisDirection direction) {
        const Handle<TrafficAI> agent = pool.GetFromPool();
        const Vec3 from = lane.from->Owner().Position();
        const Vec3 to = lane.to->Owner().Position();
        agent->SpawnOnWaypoint(lane, direction, simulator.LaneOffset(from, to, lane.index), simulator);
        return agent;
    }

    std::map<std::string, Handle<TrafficPoint>> points;
    // The order of declaration matters: simulator and pool are references taken from traffic, so
    // traffic has to be initialised before them.
    SceneObject& traffic = Spawn(R"({"name": "Cars", "components": {
        "TrafficSimulator": {"_poolingSystem": ".", "_speed": 10, "_laneOffsets": [2, 5.5], "_turnDistance": 10,
            "_arriveDistance": 4, "_fastRotateSpeed0": 40, "_slowRotateSpeed0": 30, "_slowRotateSpeed1": 60,
            "_fastRotateSpeed1": 110},
        "TrafficPoolingSystem": {"_templates": ["RedSaloon"], "_maxActiveCars": 3}}})");
    TrafficSimulator& simulator = *traffic.GetComponent<TrafficSimulator>();
    TrafficPoolingSystem& pool = *traffic.GetComponent<TrafficPoolingSystem>();
};

TEST_F(TrafficAgentTest, JunctionsLetTrafficThroughTheirOpenSidesOnly) {
    // A reference to the live junction, so the changes of lights further down are seen through it.
    const TrafficJunction& junction = *points["J"]->Junction();
    // Travel along Z enters by the open ZNegative side and leaves by the other open side, X;
    // travel along XNegative does the reverse. The other two would enter by Z and XNegative, which
    // are shut, so they are refused and keep the direction they came with.
    const struct {
        AxisDirection travel;
        bool isAllowed;
        AxisDirection exit;
    } cases[] = {{Z, true, X}, {XNegative, true, ZNegative}, {ZNegative, false, ZNegative}, {X, false, X}};
    for (const auto& entry : cases) {
        const TrafficPoint::Passage passage =
            TrafficPoint::GetJunctionFlowControl(entry.travel, *points["J"], junction);
        EXPECT_EQ(passage.isAllowed, entry.isAllowed);
        EXPECT_EQ(passage.direction, entry.exit);
    }
    // Only the side it enters by: through, straight on, with no exit named.
    points["J"]->Junction()->SetGreenLights({ZNegative});
    const TrafficPoint::Passage straight = TrafficPoint::GetJunctionFlowControl(Z, *points["J"], junction);
    EXPECT_TRUE(straight.isAllowed && straight.direction == Z && !straight.exit);
    // With no side open, even the approach that worked a moment ago is refused.
    points["J"]->Junction()->SetGreenLights({});
    EXPECT_FALSE(TrafficPoint::GetJunctionFlowControl(Z, *points["J"], junction).isAllowed);
}

TEST_F(TrafficAgentTest, AnAgentStartsOnItsLaneTurnsAtTheJunctionAndStopsWhereTheGraphEnds) {
    const Handle<TrafficAI> car = Put(Lane("P0", "P1", 0), Z);
    // Lane 0 has an offset of 2, which puts a car travelling along +z at x = -2. It starts 25
    // units into the 100-unit segment, and its target is the segment's end with the same sideways
    // shift.
    EXPECT_THAT(car->Owner().Position(), IsNear({-2, 0, 25}));
    EXPECT_THAT(car->TargetPosition(), IsNear({-2, 0, 100}));
    EXPECT_THAT(car->Owner().Forward(), IsNear(kForward));

    ASSERT_TRUE(RunUntil([&] { return car->HeldPath() == Lane("J", "E"); }, 30));
    // The exit lane is claimed before the turn is finished, so the car already holds J to E while
    // it is still turning.
    EXPECT_TRUE(car->IsChangingDirection());
    // The turn ends on the exit's heading, however the yaw reads back.
    ASSERT_TRUE(RunUntil([&] { return !car->IsChangingDirection(); }, 10));
    EXPECT_EQ(car->Direction(), X);
    EXPECT_NEAR(Utility::AsXZOnlyV3(car->Owner().Forward()).x, 1, 0.01f);

    // E has nothing beyond it: the car stops there and keeps its lane.
    ASSERT_TRUE(RunUntil([&] { return car->IsStopped(); }, 30));
    // Stopped and waiting are different states: a waiting car goes on when another gives up the
    // lane, while this one has no further lane to wait for.
    EXPECT_FALSE(car->IsWaiting());
    EXPECT_TRUE(simulator.PathContains(Lane("J", "E")));
    EXPECT_EQ(simulator.HeldPathCount(), 1u);
    // Arrival counts from a distance of 4, so the car may halt short of its target; half as much
    // again is allowed for.
    EXPECT_LT(glm::distance(car->Owner().Position(), car->TargetPosition()), 4 * 1.5f);
    const Vec3 stoppedAt = car->Owner().Position();
    Run(5);
    EXPECT_THAT(car->Owner().Position(), IsNear(stoppedAt));

    // From above, J is closed: that car stops before it for good.
    const Handle<TrafficAI> refused = Put(Lane("N2", "N", 0), ZNegative);
    ASSERT_TRUE(RunUntil([&] { return refused->IsStopped(); }, 30));
    EXPECT_FALSE(refused->IsWaiting());
    // The car halts at N, a whole segment before J, because the lane from N into the junction is
    // the one it cannot get. It keeps the lane it came on.
    EXPECT_LT(std::abs(refused->Owner().Position().z - 300), 4.0f);
    EXPECT_EQ(refused->HeldPath(), Lane("N2", "N"));
}

TEST_F(TrafficAgentTest, ASecondAgentWaitsForAHeldLaneUntilItIsGivenUp) {
    const Handle<TrafficAI> first = Put(Lane("P1", "J", 1), Z);
    const Handle<TrafficAI> second = Put(Lane("P0", "P1", 1), Z);
    // The first car ends at E still holding J to E, so the second gets as far as the end of P1 to
    // J and has to wait there.
    ASSERT_TRUE(RunUntil([&] { return first->IsStopped() && second->IsWaiting(); }, 60));
    EXPECT_EQ(first->HeldPath(), Lane("J", "E", 1));
    EXPECT_EQ(second->HeldPath(), Lane("P1", "J", 1));
    EXPECT_EQ(simulator.HeldPathCount(), 2u);

    first->Release();
    EXPECT_FALSE(first->Owner().IsActiveSelf());
    // The lane is handed over inside Release, with no step in between. The second car gives up P1
    // to J in the same move, which leaves one held path and not two.
    EXPECT_EQ(second->HeldPath(), Lane("J", "E", 1));
    EXPECT_FALSE(second->IsStopped());
    EXPECT_EQ(simulator.HeldPathCount(), 1u);
    EXPECT_EQ(pool.GetActiveCarCount(), 1);
}

TEST_F(TrafficAgentTest, AnAgentGivenBackGivesUpItsLaneAndItsWait) {
    const Handle<TrafficAI> first = Put(Lane("P1", "J", 0), Z);
    const Handle<TrafficAI> second = Put(Lane("P0", "P1", 0), Z);
    ASSERT_TRUE(RunUntil([&] { return first->IsStopped() && second->IsWaiting(); }, 60));

    // Releasing the car that waits has to cancel its wait too. Otherwise the next release would
    // hand J to E to an agent that is back in the pool, and the held count would stay at 1.
    second->Release();
    EXPECT_FALSE(second->IsWaiting());
    EXPECT_FALSE(simulator.PathContains(Lane("P1", "J")));
    first->Release();
    EXPECT_FALSE(second->Owner().IsActiveSelf());
    EXPECT_EQ(simulator.HeldPathCount(), 0u);
    EXPECT_EQ(pool.GetActiveCarCount(), 0);

    // Reused, an agent holds its new lane only, and never gives up another's.
    const Handle<TrafficAI> other = Put(Lane("J", "E", 0), X);
    const Handle<TrafficAI> reused = Put(Lane("P0", "P1", 0), Z);
    EXPECT_TRUE(simulator.PathContains(Lane("J", "E")));
    EXPECT_TRUE(simulator.PathContains(Lane("P0", "P1")));
    EXPECT_EQ(simulator.HeldPathCount(), 2u);
    EXPECT_FALSE(other->IsStopped() || reused->IsStopped());

    // The pool holds its cap; a second return of the same agent changes nothing.
    EXPECT_TRUE(Put(Lane("N2", "N", 0), ZNegative));
    EXPECT_FALSE(pool.CanSpawnMoreCars());
    // The third car filled the cap of 3, so the pool gives out an empty handle and logs why.
    EXPECT_FALSE(pool.GetFromPool());
    EXPECT_TRUE(log.Contains("Maximum number of active cars (3) reached. Cannot spawn more cars."));
    reused->Release();
    // Release has already put this agent back and taken the count from 3 to 2; the extra return
    // must not take it to 1.
    pool.Return(*reused);
    EXPECT_EQ(log.TakeErrors().size(), 1u);
    EXPECT_EQ(pool.GetActiveCarCount(), 2);
}

TEST_F(TrafficAgentTest, ReleasingAllTrafficLeavesNoLaneHeldInAnyStream) {
    SceneObject& walkers = Spawn(R"({"name": "Walkers", "components": {
        "TrafficSimulator": {"_poolingSystem": ".", "_trafficType": "Pedestrian", "_speed": 1},
        "TrafficPoolingSystem": {"_templates": ["WalkingGrocer"]}}})");
    Step();
    TrafficSimulator& walking = *walkers.GetComponent<TrafficSimulator>();
    Put(Lane("P1", "J", 0), Z);
    const Handle<TrafficAI> waiting = Put(Lane("P0", "P1", 0), Z);
    // This walker starts on the same points and index that a car already holds. That is no
    // conflict, since each simulator keeps its own set of held lanes.
    walking.SpawnAgent(Lane("P0", "P1", 0), Z);
    ASSERT_TRUE(RunUntil([&] { return waiting->IsWaiting(); }, 60));
    ASSERT_EQ(walking.HeldPathCount(), 1u);

    // Called on the cars' simulator, yet the walkers go as well. One car is waiting at this
    // moment, so a freed lane could be passed on to it during the release; the zero counts show
    // that none is left behind.
    simulator.ReleaseAllTraffic();
    EXPECT_EQ(simulator.HeldPathCount(), 0u);
    EXPECT_EQ(walking.HeldPathCount(), 0u);
    EXPECT_TRUE(TrafficPoolingSystem::GetActiveTrafficAIs().empty());
    EXPECT_FALSE(log.Contains("Path removed"));
    EXPECT_EQ(pool.GetActiveCarCount(), 0);
    EXPECT_EQ(walkers.GetComponent<TrafficPoolingSystem>()->GetActiveCarCount(), 0);
}

TEST_F(TrafficAgentTest, DisposingThePoolDestroysItsAgentsAndTheSimulatorForgetsItsLanes) {
    const Handle<TrafficAI> out = Put(Lane("P0", "P1", 0), Z);
    const Handle<TrafficAI> back = Put(Lane("J", "E", 0), X);
    // One agent stays out and the other goes back, so that disposing has to deal with both active
    // and pooled agents.
    back->Release();
    pool.Dispose();
    simulator.Dispose();
    // The handles are read after a step, by which time the destroyed agents are gone and both
    // handles test false.
    Step();
    EXPECT_FALSE(out);
    EXPECT_FALSE(back);
    EXPECT_FALSE(pool.HasPool());
    EXPECT_FALSE(pool.GetFromPool());
    EXPECT_EQ(simulator.HeldPathCount(), 0u);
}

/// A street of plain points on the road layer, and a spawn detector that the test carries from point to point.
class TrafficDetectorTest : public WorldTest {
protected:
    TrafficDetectorTest() {
        Step();
        for (int i = 0; i < kPoints; ++i) {
            points.push_back(Spawn(fmt::format(R"({{"name": "A{}", "layer": "TrafficPoint", "position": [0, 0, {}],
                "components": {{"SphereCollider": {{"radius": 1, "isTrigger": true}}, "TrafficPoint": {{}}}}}})",
                                               i, i * kSpacing))
                                 .GetComponent<TrafficPoint>());
            if (i > 0) {
                points[i - 1]->SetNeighbour(AxisDirection::Z, points[i]);
                points[i]->SetNeighbour(AxisDirection::ZNegative, points[i - 1]);
            }
        }
        // The detector needs its simulator before the first point touches it. It waits at x = 500,
        // well off the street, so nothing has entered it up to now.
        detector.GetComponent<TrafficPointDetector>()->trafficSimulator = simulator;
        Step();
    }

    /// Puts the detector on the point's place long enough for the trigger to notice.
    void Visit(Vec3 at) {
        detector.SetPosition(at);
        Step(2);
    }

    static constexpr int kPoints = 8;
    // Far more than the two trigger radii of 1 together, so the detector touches one point at a
    // time and each visit counts as one entry.
    static constexpr float kSpacing = 100;
    std::vector<Handle<TrafficPoint>> points;
    SceneObject& traffic = Spawn(R"({"name": "Cars", "components": {
        "TrafficSimulator": {"_poolingSystem": ".", "_speed": 1},
        "TrafficPoolingSystem": {"_templates": ["RedSaloon"]}}})");
    SceneObject& detector = Spawn(R"({"name": "Detector", "layer": "TrafficDetector", "position": [500, 0, 50],
        "components": {"SphereCollider": {"radius": 1, "isTrigger": true},
            "TrafficPointDetector": {"useStaggeredSpawning": false}}})");
    TrafficSimulator& simulator = *traffic.GetComponent<TrafficSimulator>();
};

TEST_F(TrafficDetectorTest, EveryFifthColliderThatEntersSpawnsAroundItsPoint) {
    // Four entries, one short of the number that spawns.
    for (int i = 0; i < 4; ++i)
        Visit(points[i]->Owner().Position());
    EXPECT_TRUE(TrafficPoolingSystem::GetActiveTrafficAIs().empty());

    // Both directions of both segments at A4, and nothing else; the cars that came are not counted.
    Visit(points[4]->Owner().Position());
    const std::vector<Handle<TrafficAI>> spawned = TrafficPoolingSystem::GetActiveTrafficAIs();
    // A4 lies between two segments with two directions each, which makes four cars. The search
    // offers eight places there, counting both lanes, so one lane per direction is used.
    EXPECT_EQ(spawned.size(), 4u);
    for (const Handle<TrafficAI>& car : spawned)
        EXPECT_TRUE(car->HeldPath().from == points[4] || car->HeldPath().to == points[4]);

    // A fifth collider without a point is reported, and the next entry spawns in its place.
    for (int i = 0; i < 4; ++i)
        Visit(points[i]->Owner().Position());
    Spawn(R"({"name": "Stray", "layer": "TrafficPoint", "position": [600, 0, 0],
        "components": {"SphereCollider": {"radius": 1, "isTrigger": true}}})");
    Step();
    Visit({600, 0, 0});
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("Straydoesnt have TrafficWaypoint")));
    // The failed fifth entry leaves the count of cars at 4 and does not start the counting afresh:
    // the very next point spawns. A7 is the end of the street with a single segment, so it adds
    // two cars, which makes 6.
    EXPECT_EQ(TrafficPoolingSystem::GetActiveTrafficAIs().size(), 4u);
    Visit(points[7]->Owner().Position());
    EXPECT_EQ(TrafficPoolingSystem::GetActiveTrafficAIs().size(), 6u);
}

TEST_F(TrafficDetectorTest, SpawnPointsAreBothLanesBothWaysOfEachSegment) {
    const std::vector<TrafficPointDetector::SpawnPointData> candidates =
        TrafficPointDetector::GetSpawnPoints(*points[2]);
    // Handles are reduced to their id index to form an ordered key. Two segments, two directions
    // and two lanes make eight, and a set of the same size as the list means that no candidate
    // occurs twice.
    std::set<std::tuple<std::uint32_t, std::uint32_t, AxisDirection, int>> distinct;
    for (const auto& candidate : candidates)
        distinct.emplace(candidate.from.Id().index, candidate.to.Id().index, candidate.direction, candidate.index);
    EXPECT_EQ(candidates.size(), 8u);
    EXPECT_EQ(distinct.size(), 8u);
}

TEST_F(TrafficDetectorTest, TheWaypointSearchesStepOnAndStartAwayFromThePlayer) {
    Handle<TrafficPoint> next = points[2];
    Handle<TrafficPoint> previous = points[1];
    // Both arguments are read and written: the old next becomes previous, and the new next is the
    // neighbour that is not the way back.
    WaypointFinder::FindNextWaypoint(next, previous);
    EXPECT_EQ(next, points[3]);
    EXPECT_EQ(previous, points[2]);
    // Only the way back: both stay.
    next = points[7];
    previous = points[6];
    WaypointFinder::FindNextWaypoint(next, previous);
    EXPECT_EQ(next, points[7]);
    EXPECT_EQ(previous, points[6]);

    SceneObject& player = Spawn(R"({"name": "Hero", "tag": "Player", "position": [0, 0, -50]})");
    // A radius of 5 around z = 202 reaches only A2. From there the search heads for the neighbour
    // farther from the player: with the player at z = -50 that is A3, 350 away against 150 for A1.
    // With the player at 900 it is A1, 800 away against 600.
    WaypointFinder::FindFirstWaypointFromCollision({0, 0, 202}, previous, next, 5);
    EXPECT_EQ(previous, points[2]);
    EXPECT_EQ(next, points[3]);
    player.SetPosition({0, 0, 900});
    WaypointFinder::FindFirstWaypointFromCollision({0, 0, 202}, previous, next, 5, player);
    EXPECT_EQ(next, points[1]);

    points[3]->Owner().SetTag(std::string(kJunctionTag));
    previous = nullptr;
    // The radius of 150 takes in A1, A2 and A3, but only A3 has the junction tag, so it is chosen
    // although A2 is nearer. The next point is again the one farther from the player, A2 and not
    // A4.
    WaypointFinder::FindFirstWaypointFromCollision2({0, 0, 202}, previous, next, 150);
    EXPECT_EQ(previous, points[3]);
    EXPECT_EQ(next, points[2]);

    previous = nullptr;
    // A6 is within reach here but has no junction tag, and the place in the following call has no
    // point near it at all. Both searches log their reason before they throw.
    EXPECT_THROW(WaypointFinder::FindFirstWaypointFromCollision2({0, 0, 602}, previous, next, 5), std::runtime_error);
    EXPECT_THROW(WaypointFinder::FindFirstWaypointFromCollision({300, 0, 0}, previous, next, 5), std::runtime_error);
    EXPECT_THAT(log.TakeErrors(), ElementsAre("No junction found", "Not collided with car waypoint"));
}

TEST_F(TrafficStreamTest, APointCurveGlidesItsObjectAlongTheCurveItDraws) {
    // At one half the weights are 0.25, 0.5 and 0.25, so x is 5 + 5 and z is half of the control
    // point's 10. The curve passes below its control point, not through it.
    EXPECT_THAT(PointCurve::GetQuadraticBezierPoint({0, 0, 0}, {10, 0, 10}, {20, 0, 0}, 0.5f), IsNear({10, 0, 5}));
    Step();
    SceneObject& curve = Spawn(R"({"name": "Curve", "children": [
        {"name": "A", "position": [0, 0, 0]}, {"name": "C", "position": [10, 0, 10]}, {"name": "B", "position": [20, 0, 0]},
        {"name": "Glider", "components": {"PointCurve": {"pointA": "../A", "controlPoint": "../C", "pointB": "../B",
            "duration": 2}}}]})");
    SceneObject& glider = *curve.Find("Glider");
    glider.GetComponent<PointCurve>()->DG();
    EXPECT_THAT(glider.Position(), IsNear({0, 0, 0}));
    Run(1);
    // Halfway in time is halfway along the curve: the ease is symmetric.
    EXPECT_THAT(glider.Position(), IsNear(Vec3(10, 0, 5), 0.3f));
    // Together with the first second this runs just past the duration of 2, so the glider has to
    // rest on B exactly.
    Run(1.1f);
    EXPECT_THAT(glider.Position(), IsNear({20, 0, 0}));
}

/// The whole city with its traffic, and a stand-in for the player that swings round a loop of streets.
class CityTrafficTest : public WorldTest {
protected:
    // City, traffic and player are members, spawned in that order before this body, so the first
    // step already has all three in place.
    CityTrafficTest() { Step(); }

    SceneObject& city =
        Spawn(R"({"name": "City", "components": {"CityGenerator": {"plan": "City", "waterMaterial": "CityWater"}}})");
    SceneObject& traffic = Spawn(R"({"name": "Traffic", "template": "Traffic"})");
    SceneObject& player =
        Spawn(R"({"name": "Stand-in", "components": {"BindTransform": {"_transformVariable": "PlayerTransform"}}})");
};

// Holds references only, so an entry is valid as long as the stream's scene object exists.
struct StreamCheck {
    const TrafficSimulator& simulator;
    const TrafficPoolingSystem& pool;
};

TEST_F(CityTrafficTest, TenMinutesOfTravelHoldNoLaneTwiceAndKeepTrafficNearThePlayerWithinTheCaps) {
    const CityLayout& layout = city.GetComponent<CityGenerator>()->Layout();
    const std::vector<float> xs = StreetLines(layout.blockEdgesX, layout.bounds.min.x, layout.bounds.Max().x);
    const std::vector<float> zs = StreetLines(layout.blockEdgesZ, layout.bounds.min.y, layout.bounds.Max().y);
    // The route uses xs[2] and xs[size - 3]. Six lines are the fewest that make these two
    // different and in rising order; with five both would be the same street.
    ASSERT_GE(xs.size(), 6u);
    // A loop two streets in from the edge, with a detour through the middle.
    const std::vector<Vec3> route{{xs[2], 12, zs[2]},
                                  {xs[xs.size() - 3], 12, zs[2]},
                                  {xs[xs.size() - 3], 12, zs[zs.size() / 2]},
                                  {xs[2], 12, zs[zs.size() / 2]},
                                  {xs[2], 12, zs[zs.size() - 3]},
                                  {xs[xs.size() - 3], 12, zs[zs.size() - 3]}};
    player.SetPosition(route[0]);

    std::vector<StreamCheck> streams;
    for (const char* name : {"Cars", "Pedestrians"}) {
        const SceneObject& stream = *traffic.Find(name);
        streams.push_back({*stream.GetComponent<TrafficSimulator>(), *stream.GetComponent<TrafficPoolingSystem>()});
    }

    constexpr float kSpeed = 12;
    constexpr int kSeconds = 600;
    constexpr float kNear = 180;
    // The player already stands on route[0], so the first target is route[1]. The index only
    // grows, and the modulo brings it back round the six corners.
    std::size_t next = 1;
    int secondsWithTrafficNear = 0;
    std::map<ObjectId, Vec3> lastSeen;
    int secondsWithMovement = 0;
    for (int second = 0; second < kSeconds; ++second) {
        for (int frame = 0; frame < framesPerSecond; ++frame) {
            const Vec3 target = route[next % route.size()];
            const Vec3 toTarget = target - player.Position();
            const float step = kSpeed / static_cast<float>(framesPerSecond);
            // Within one step of the corner the player is set onto it. This prevents overshooting,
            // and it keeps a zero vector from being normalised.
            if (glm::length(toTarget) <= step) {
                player.SetPosition(target);
                ++next;
            } else {
                player.SetPosition(player.Position() + glm::normalize(toTarget) * step);
            }
            Step();
        }

        bool isNear = true;
        bool hasMoved = false;
        for (const StreamCheck& stream : streams) {
            std::set<std::pair<ObjectId, ObjectId>> seen;
            // A multiset, so that a second holder shows up as a count of 2. The index is part of
            // the key, because the two lanes of one segment may well be held at the same time.
            std::multiset<std::tuple<std::uint32_t, std::uint32_t, int>> lanes;
            int active = 0;
            int near = 0;
            for (const Handle<TrafficAI>& agent : TrafficPoolingSystem::GetActiveTrafficAIs()) {
                // The list covers the agents of all streams, so those of the other simulator are
                // skipped here and counted on their own turn.
                if (agent->Simulator().Get() != &stream.simulator)
                    continue;
                ++active;
                const TrafficData& lane = agent->HeldPath();
                ASSERT_TRUE(lane.IsSet()) << agent->Name();
                lanes.emplace(lane.from.Id().index, lane.to.Id().index, lane.index);
                ASSERT_EQ(lanes.count({lane.from.Id().index, lane.to.Id().index, lane.index}), 1u)
                    << "a lane held twice at " << second << " s";
                ASSERT_TRUE(stream.simulator.PathContains(lane));
                const Vec3 position = agent->Owner().Position();
                // Measured on the ground plane, since the player travels at a height of 12.
                const bool isClose =
                    glm::distance(Utility::AsXZOnlyV3(position), Utility::AsXZOnlyV3(player.Position())) < kNear;
                near += isClose;
                // Flowing where the player is, not only somewhere out of sight.
                const auto last = lastSeen.find(agent->Id());
                // The earlier position has to be compared before it is overwritten on the next
                // line. An agent without one is new and does not count as moving; the others must
                // have covered more than 0.5 since last seen.
                hasMoved |= isClose && last != lastSeen.end() && glm::distance(last->second, position) > 0.5f;
                lastSeen[agent->Id()] = position;
            }
            // The loop showed that each agent's lane is held in the simulator. Equal sizes add the
            // reverse: the simulator holds no lane that lacks an agent.
            ASSERT_EQ(stream.simulator.HeldPathCount(), lanes.size()) << "a lane held by no agent at " << second;
            ASSERT_EQ(stream.pool.GetActiveCarCount(), active);
            ASSERT_LE(active, stream.pool.MaxActiveCars());
            // Both streams need two agents near the player for the second to count, whereas
            // movement of one agent in either stream is enough.
            isNear &= near >= 2;
        }
        secondsWithTrafficNear += isNear;
        secondsWithMovement += hasMoved;
    }
    // This asks for 540 of the 600 seconds. Movement may be missing in five at most, and the first
    // is bound to be one of them, because no earlier positions exist yet.
    EXPECT_GE(secondsWithTrafficNear, kSeconds * 9 / 10);
    EXPECT_GE(secondsWithMovement, kSeconds - 5);
}

} // namespace
} // namespace varnel

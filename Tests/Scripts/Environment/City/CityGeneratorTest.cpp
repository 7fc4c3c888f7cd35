/*
 * Builds the shipped city plan into a test world and checks it from two sides: the layout the
 * generator worked out, and the objects, colliders and meshes that came of it. The fixture spawns
 * the generator and steps one frame before a test body starts, so the tests read a finished city.
 * Many checks are physics queries through a layer mask, which show what a walking body, the camera
 * or a web line would meet. The loaded plan is shared with the generator, so the tests that change
 * it put the old value back.
 */
#include "Scripts/Environment/City/CityGenerator.h"

#include "Engine/Cameras/OrbitCamera.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/PhysicsSettings.h"
#include "Engine/Physics/Rigidbody.h"
#include "Scripts/Core/Variables/GameConfiguration.h"
#include "Scripts/Environment/City/Buildings/Building.h"
#include "Scripts/Environment/City/Buildings/BuildingEdgeRemover.h"
#include "Scripts/Environment/City/Buildings/BuildingLOD.h"
#include "Scripts/Environment/City/ChunkMeshBuilder.h"
#include "Scripts/Environment/Traffic/TrafficPoint.h"
#include "Scripts/Player/Traversal/GrapplePoint.h"
#include "Tests/Support/WorldTest.h"

namespace varnel {
namespace {

// Members initialise in the order they are declared. The city has to come before the layout, which
// is read from it, so keep that order when adding members.
class CityGeneratorTest : public WorldTest {
protected:
    // The members are ready before this body runs, so the step gives the spawned city its first
    // frame.
    CityGeneratorTest() { Step(); }

    // Upper tiers carry a Building of their own, so this can return more entries than the layout
    // counts buildings.
    [[nodiscard]] std::vector<Handle<Building>> Buildings() const { return Scenes().FindComponents<Building>(); }

    const CityPlan& plan = *Assets().Load<CityPlan>("City");
    const CityGenerator& city =
        *Spawn(R"({"name": "City", "components": {"CityGenerator": {"plan": "City", "waterMaterial": "CityWater"}}})")
             .GetComponent<CityGenerator>();
    const CityLayout& layout = city.Layout();
};

/// The base tier of each building, by the name all its tiers start with.
std::map<std::string, Handle<Building>> BaseTiers(const std::vector<Handle<Building>>& buildings) {
    // Sorted by name, so pairs are compared and reported in the same order on each run.
    std::map<std::string, Handle<Building>> bases;
    // An upper tier has "Tier" in its name and is passed over. If a name came twice, emplace would
    // keep the first building.
    for (const Handle<Building>& building : buildings)
        if (building->Name().find("Tier") == std::string::npos)
            bases.emplace(building->Name(), building);
    return bases;
}

// Along each axis the gap is the distance between the centres less both half sizes. Centres 10
// apart with half sizes 4 and 5 leave a gap of 1, which is clear. Boxes that only touch have a gap
// of 0 and don't count, and the gap must be negative on all three axes for an overlap.
bool Overlap(const Bounds& a, const Bounds& b) {
    const Vec3 gap = glm::abs(a.center - b.center) - (a.Extents() + b.Extents());
    return gap.x < 0 && gap.y < 0 && gap.z < 0;
}

TEST_F(CityGeneratorTest, TheShippedCityIsLargeVariedAndCheapToDraw) {
    // The layout is flat: its y is the world's z.
    EXPECT_GE(layout.bounds.size.x, 1000);
    EXPECT_GE(layout.bounds.size.y, 1000);
    EXPECT_GE(layout.BuildingCount(), 300u);

    // A set keeps each name once, so matching the plan's count means that no district was left
    // without a building.
    std::set<std::string> districts;
    int plazas = 0;
    int fightRoofs = 0;
    float tallest = 0;
    for (const BlockPlan& block : layout.blocks) {
        // The flag adds 1 when true and 0 when false.
        plazas += block.isPlaza;
        for (const BuildingPlan& building : block.buildings) {
            districts.insert(building.district->name);
            tallest = std::max(tallest, building.Height());
            // Tiers run from the ground up, so the last one carries the roof.
            const Vec2 roof = building.tiers.back().footprint.size;
            // A fight roof counts only if its shorter side is at least 30. One of 28 by 60 would
            // be left out, and the total would then miss the plan's number.
            fightRoofs += building.isFightRoof && std::min(roof.x, roof.y) >= 30;
        }
    }
    EXPECT_EQ(districts.size(), plan.districts.size());
    EXPECT_EQ(plazas, plan.plazaCount);
    EXPECT_EQ(fightRoofs, plan.fightRoofCount);
    EXPECT_GT(tallest, 120);
    // The invisible limit of the city must stand higher than the highest roof.
    EXPECT_LT(tallest, plan.boundaryHeight);

    // Each chunk draws one mesh at a time, finer the nearer, and the finest its roof furniture as well: a detail that
    // cheap quality levels leave out.
    EXPECT_LE(Renderer::All().size(), 80u);
    for (const Handle<BuildingLOD>& chunk : Scenes().FindComponents<BuildingLOD>()) {
        ASSERT_EQ(chunk->LODModels().size(), 3u);
        // Starts at the largest value so that the first and finest model passes; after that each
        // model needs strictly fewer vertices than the one before.
        std::size_t finer = std::numeric_limits<std::size_t>::max();
        for (const Handle<SceneObject>& model : chunk->LODModels()) {
            const std::size_t vertices = model->GetComponent<MeshRenderer>()->mesh->Data().vertices.size();
            EXPECT_LT(vertices, finer) << chunk->Name();
            finer = vertices;
        }
        // The two renderers are the finest model's own and the one of the roof furniture below it.
        const auto furniture = chunk->LODModels()[0]->GetComponentsInChildren<MeshRenderer>();
        EXPECT_EQ(furniture.size(), 2u) << chunk->Name();
    }
}

// Goes over upper tiers too: a tier with its roof at 90 needs a collider from 0 to 90, not one
// that starts on the tier below.
TEST_F(CityGeneratorTest, EachBuildingLiesFlatAtItsRoofAndItsColliderReachesTheGround) {
    const std::vector<Handle<Building>> buildings = Buildings();
    ASSERT_GE(buildings.size(), layout.BuildingCount());
    const Layer buildingLayer = Layer::Named("Building");
    for (const Handle<Building>& building : buildings) {
        const SceneObject& object = building->Owner();
        ASSERT_EQ(object.GetLayer(), buildingLayer);
        const Bounds bounds = object.GetComponent<BoxCollider>()->GetBounds();
        // What the swing search reads: the roof from the position, the footprint from scale x and y.
        const Vec3 scale = glm::abs(object.WorldTransform().scale);
        EXPECT_NEAR(bounds.Max().y, building->HighestPoint(), 0.01f) << object.Name();
        EXPECT_NEAR(bounds.Min().y, 0, 0.01f) << object.Name();
        EXPECT_NEAR(bounds.size.x, scale.x, 0.01f) << object.Name();
        // The object lies flat, so its local y runs along the world's z. That is why the depth is
        // compared with scale y.
        EXPECT_NEAR(bounds.size.z, scale.y, 0.01f) << object.Name();
        // Heights are set to 0 on both sides because the position is at the roof while the box's
        // centre is halfway down to the ground.
        EXPECT_THAT(Vec3(bounds.center.x, 0, bounds.center.z),
                    IsNear(Vec3(object.Position().x, 0, object.Position().z)));
    }
    for (const Handle<Collider>& collider : Scenes().FindComponents<Collider>()) {
        // Reads as "if on the Building layer, then with a Building component". A bare collider on
        // that layer fails, since a search by layer would find it and get no Building from it.
        const bool isMarked = collider->Owner().GetLayer() != buildingLayer || collider->GetComponent<Building>();
        EXPECT_TRUE(isMarked) << collider->Name();
    }
}

TEST_F(CityGeneratorTest, BuildingsKeepOffThePavementsAndOffEachOther) {
    for (const BlockPlan& block : layout.blocks) {
        // The limits are widened by 0.01 for rounding. With a pavement of 4 and a block from 100
        // to 180, footprints must stay between 103.99 and 176.01.
        const Vec2 inner = block.area.min + Vec2(plan.pavementWidth) - Vec2(0.01f);
        const Vec2 outer = block.area.Max() - Vec2(plan.pavementWidth) + Vec2(0.01f);
        for (const BuildingPlan& building : block.buildings)
            for (const BuildingTier& tier : building.tiers) {
                EXPECT_TRUE(glm::all(glm::greaterThanEqual(tier.footprint.min, inner)));
                EXPECT_TRUE(glm::all(glm::lessThanEqual(tier.footprint.Max(), outer)));
            }
        // Reads as "if a plaza, then without buildings".
        EXPECT_TRUE(!block.isPlaza || block.buildings.empty());
    }

    // Only base tiers are compared. The colliders of one building's tiers all reach the ground, so
    // they overlap each other by design.
    std::vector<std::pair<std::string, Bounds>> bases;
    for (const auto& [name, building] : BaseTiers(Buildings()))
        bases.emplace_back(name, building->GetComponent<BoxCollider>()->GetBounds());
    // Starting j after i takes each pair once and never sets a building against itself.
    for (std::size_t i = 0; i < bases.size(); ++i)
        for (std::size_t j = i + 1; j < bases.size(); ++j)
            EXPECT_FALSE(Overlap(bases[i].second, bases[j].second)) << bases[i].first << " and " << bases[j].first;
}

TEST_F(CityGeneratorTest, EveryRoofHasFourGrappleEdgesThatTouchNoOtherBuilding) {
    for (const Handle<Building>& building : Buildings()) {
        const std::vector<Handle<SceneObject>> edges = building->Points();
        ASSERT_EQ(edges.size(), 4u) << building->Name();
        const Bounds roof = building->GetComponent<BoxCollider>()->GetBounds();
        for (const Handle<SceneObject>& edge : edges) {
            ASSERT_TRUE(edge->GetComponent<BuildingEdgeGrapple>());
            // The edge hangs two levels below its building, so a change to that hierarchy has to
            // be followed here.
            EXPECT_EQ(edge->Parent()->Parent()->GetComponent<Building>(), building);
            EXPECT_EQ(edge->GetLayer(), Layer::Named("GrapplePoint"));
            const Handle<BoxCollider> box = edge->GetComponent<BoxCollider>();
            ASSERT_TRUE(box && box->isTrigger);
            const Bounds bounds = box->GetBounds();
            EXPECT_NEAR(bounds.center.y, roof.Max().y, 0.01f);
            // On the rim: the box's centre is on one side of the roof and its length runs along that side.
            const Vec3 offset = glm::abs(bounds.center - roof.center);
            // A box on an x side has its centre half the roof's width away from the roof's centre.
            const bool isOnXSide = std::abs(offset.x - roof.Extents().x) < 0.01f;
            const bool isOnZSide = std::abs(offset.z - roof.Extents().z) < 0.01f;
            // Exactly one may hold: a box at a corner would be on both sides, one in the middle of
            // the roof on neither.
            EXPECT_TRUE(isOnXSide != isOnZSide) << edge->Name() << " of " << building->Name();
            // On an x side the length runs along z. For a roof of 40 by 30, an edge 20 away in x
            // must be 30 long in z.
            EXPECT_NEAR(isOnXSide ? bounds.size.z : bounds.size.x, isOnXSide ? roof.size.z : roof.size.x, 0.01f);
        }
    }
    // Run over the finished city, the remover must find no edge left to take away.
    auto& check = Spawn("{}").AddComponent<BuildingEdgeRemover>();
    check.buildingLayerMask = LayerMask::Of(Layer::Named("Building"));
    EXPECT_EQ(check.RemoveBuildingEdge(), 0);
}

/// The middle of every face of a mesh that looks up, in the world.
std::vector<Vec3> UpwardFaces(const SceneObject& model) {
    // Works in world space by adding the model's position only, so it holds for models without
    // rotation or scale.
    const MeshData& mesh = model.GetComponent<MeshRenderer>()->mesh->Data();
    std::vector<Vec3> middles;
    // Each three indices make a triangle. Testing i + 2 keeps an incomplete group at the end from
    // being read.
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const std::array<Vec3, 3> corners{mesh.vertices[mesh.indices[i]].position,
                                          mesh.vertices[mesh.indices[i + 1]].position,
                                          mesh.vertices[mesh.indices[i + 2]].position};
        // The cross product of two sides is the face's normal, and its direction follows the order
        // of the corners. A y above 0.5 means less than 60 degrees from straight up.
        if (Normalized(Cross(corners[1] - corners[0], corners[2] - corners[0])).y > 0.5f)
            middles.push_back(model.Position() + (corners[0] + corners[1] + corners[2]) / 3.0f);
    }
    return middles;
}

TEST_F(CityGeneratorTest, LampsAndRoofFurnitureStopTheHeroAndTheCameraButGiveWebLinesNoHold) {
    const Layer prop = Layer::Named("Prop");
    const LayerMask footing = GameConfiguration::Instance().GroundLayerMask();
    const LayerMask body = PhysicsSettings::Current().CollidingWith(Layer::Named("Player"));
    const LayerMask swing = GameConfiguration::Instance().BuildingLayerMask;
    // Both masks are checked first, because the casts below prove something only if bodies meet
    // props and web lines don't.
    ASSERT_TRUE(body.Contains(prop));
    ASSERT_FALSE(swing.Contains(prop));
    const SceneObject& camera = Instantiate(*Assets().Load<Template>("Camera"));
    const auto orbits = camera.GetComponentsInChildren<OrbitCamera>();
    ASSERT_FALSE(orbits.empty());
    for (const Handle<OrbitCamera>& orbit : orbits)
        EXPECT_TRUE(orbit->obstacleLayers.Contains(prop)) << orbit->Name();

    // Walking along the kerb into each post, and dropping onto each lamp head.
    const StreetLamp& lamp = plan.props->lamp;
    for (const BlockPlan& block : layout.blocks)
        for (const LampPlace& place : LampPlaces(plan, lamp, block)) {
            const Vec3 post{place.foot.x, lamp.height / 2, place.foot.y};
            // The outward direction turned by a quarter, so it runs along the kerb: out (1, 0)
            // gives (0, 0, -1).
            const Vec3 along{place.out.y, 0, -place.out.x};
            // Starts 2 before the post at half its height and would run 2 past it.
            const auto bump = Physics::Raycast(post - along * 2.0f, along, 4, body);
            ASSERT_TRUE(bump) << fmt::format("the post at {} {}", post.x, post.z);
            EXPECT_EQ(bump->collider->Owner().GetLayer(), prop);
            // The ray stops at the post's face, not its centre: a post 0.2 wide is met after 1.9.
            EXPECT_NEAR(bump->distance, 2 - lamp.postWidth / 2, 0.05f);
            // The same stretch, seen by the swing search, has to be empty.
            EXPECT_FALSE(Physics::Linecast(post - along * 2.0f, post + along * 2.0f, swing));
            // The ray ends at the light itself, so a hit must come from the lamp head above it.
            const auto land = Physics::Raycast(place.light + kUp * 3.0f, kDown, 3, footing);
            ASSERT_TRUE(land) << fmt::format("the lamp head at {} {}", post.x, post.z);
            EXPECT_GT(land->point.y, place.light.y);
        }

    // Whatever is drawn on a roof has something solid at or over it, in the middle of fight roofs nothing.
    std::size_t faces = 0;
    for (const Handle<BuildingLOD>& chunk : Scenes().FindComponents<BuildingLOD>()) {
        // The second renderer is the furniture; the first belongs to the building model.
        const SceneObject& furniture = chunk->LODModels()[0]->GetComponentsInChildren<MeshRenderer>()[1]->Owner();
        for (const Vec3 face : UpwardFaces(furniture)) {
            // Ends 1 below the face. The first thing met may lie higher than the face, which is
            // fine; falling through by more than 0.02 is not.
            const auto hit = Physics::Raycast(face + kUp * 40.0f, kDown, 41, footing);
            ASSERT_TRUE(hit);
            EXPECT_GT(hit->point.y, face.y - 0.02f)
                << fmt::format("{} at {} {} {}", chunk->Name(), face.x, face.y, face.z);
            ++faces;
        }
    }
    // Without enough faces the loop above would have passed while checking next to nothing.
    EXPECT_GT(faces, 1000u);
    const RoofFurnitureSet& roofs = plan.props->roofs;
    std::array<Handle<Collider>, 4> inside{};
    for (const BlockPlan& block : layout.blocks)
        for (const BuildingPlan& building : block.buildings)
            if (building.isFightRoof) {
                const BuildingTier& roof = building.tiers.back();
                // Half the roof less what furniture may take at the rim, and another 0.5. A roof
                // 40 wide with a margin of 1 and a rim of 4 leaves 14.5 to each side of the
                // centre.
                const Vec2 open = roof.footprint.size * 0.5f - Vec2(roofs.margin + roofs.fightRoofRim + 0.5f);
                // The box takes half sizes: centred 1 above the roof with a half height of 1, it
                // covers the first 2 over the roof.
                EXPECT_EQ(Physics::OverlapBox(Vec3(roof.footprint.Center().x, roof.top + 1, roof.footprint.Center().y),
                                              {open.x, 1, open.y}, kIdentity, inside, LayerMask::Of(prop)),
                          0);
            }
}

TEST_F(CityGeneratorTest, ABodyLandsOnRoofFurnitureAndStopsAtALampPost) {
    // Doubled braces come out of the formatting as single ones; the plain pairs take the position
    // and the gravity flag. The capsule's centre is half its height up, so the body's position is
    // at its feet.
    constexpr std::string_view kBody =
        R"({{"name": "Body", "layer": "Player", "position": [{}, {}, {}], "components": {{
        "Rigidbody": {{"useGravity": {}, "constraints": {{"rotation": true}}}},
        "CapsuleCollider": {{"center": [0, 0.9, 0], "radius": 0.32, "height": 1.8}}}}}})";
    // The widest thing on a roof.
    Bounds widest;
    // Props that start at 5 or lower are passed over, which leaves out what stands on the ground.
    // The largest footprint is kept.
    for (const Handle<Collider>& collider : Scenes().FindComponents<Collider>()) {
        const Bounds bounds = collider->GetBounds();
        if (collider->Owner().GetLayer() == Layer::Named("Prop") && bounds.Min().y > 5 &&
            bounds.size.x * bounds.size.z > widest.size.x * widest.size.z)
            widest = bounds;
    }
    ASSERT_GT(widest.size.x, 2);
    SceneObject& faller = Spawn(fmt::format(kBody, widest.center.x, widest.Max().y + 2, widest.center.z, true));

    const BlockPlan& block = layout.blocks.front();
    const LampPlace lamp = LampPlaces(plan, plan.props->lamp, block).front();
    const Vec3 along{lamp.out.y, 0, -lamp.out.x};
    // Feet at 0.4 and no gravity keep the ground from slowing the walker, so only the post can.
    const Vec3 start = Vec3(lamp.foot.x, 0.4f, lamp.foot.y) - along * 3.0f;
    SceneObject& walker = Spawn(fmt::format(kBody, start.x, start.y, start.z, false));
    // At 3 a second for two seconds it would get 6 far, well past the post at 3.
    walker.GetComponent<Rigidbody>()->SetVelocity(along * 3.0f);
    Run(2);
    // The position is at the feet, so it can be compared with the top of the furniture directly.
    EXPECT_NEAR(faller.Position().y, widest.Max().y, 0.1f);
    // The capsule's radius of 0.32 keeps its centre at least that far before the post.
    EXPECT_LT(Dot(walker.Position() - start, along), 3 - 0.3f);
}

TEST_F(CityGeneratorTest, TheGroundIsEverywhereAndTheBoundaryHasNoGap) {
    const LayerMask ground = LayerMask::Of(Layer::Named("Ground"));
    const LayerMask boundary = LayerMask::Of(Layer::Named("Boundary"));
    const float half = layout.bounds.size.x / 2;
    constexpr int kDirections = 48;
    // Near the ground, halfway up and just below the upper end of the boundary.
    for (const float height : {1.0f, 150.0f, plan.boundaryHeight - 5}) {
        for (int i = 0; i < kDirections; ++i) {
            // Steps of 7.5 degrees around the full circle.
            const float angle = static_cast<float>(i) / kDirections * 2 * kPi;
            const Vec3 direction{std::cos(angle), 0, std::sin(angle)};
            // Off the centre, so that the rays meet the sides at uneven distances and angles.
            const Vec3 from = Vec3{half * 0.6f, 0, -half * 0.3f} + kUp * height;
            EXPECT_TRUE(Physics::Raycast(from, direction, 2 * plan.size, boundary))
                << "a way out at height " << height << " towards " << angle;
        }
    }
    // The middle, a point just inside a corner and two just inside the sides.
    for (const Vec2 at : {Vec2{0, 0}, Vec2{half - 1, half - 1}, Vec2{-half + 1, 3}, Vec2{120, -half + 1}}) {
        const auto hit = Physics::Raycast({at.x, 50, at.y}, kDown, 100, ground);
        ASSERT_TRUE(hit) << at.x << ", " << at.y;
        EXPECT_GE(hit->point.y, -0.01f);
    }
}

TEST_F(CityGeneratorTest, TheSeedAloneDecidesTheCity) {
    // Flattens a layout to five numbers a tier, so two cities compare with one ==. The floats must
    // match exactly.
    const auto roofs = [](const CityLayout& city) {
        std::vector<float> values;
        for (const BlockPlan& block : city.blocks)
            for (const BuildingPlan& building : block.buildings)
                for (const BuildingTier& tier : building.tiers)
                    values.insert(values.end(), {tier.footprint.min.x, tier.footprint.min.y, tier.footprint.size.x,
                                                 tier.footprint.size.y, tier.top});
        return values;
    };
    EXPECT_EQ(roofs(LayOutCity(plan)), roofs(layout));

    // This is the plan the fixture reads as well, so the seed goes back at the end. The layout was
    // worked out earlier and doesn't change with it.
    CityPlan& reseeded = *Assets().Load<CityPlan>("City");
    ++reseeded.seed;
    EXPECT_NE(roofs(LayOutCity(reseeded)), roofs(layout));
    --reseeded.seed;
}

TEST_F(CityGeneratorTest, AGrapplePointStandsOnEveryFightRoofInEveryPlazaAndAcrossTheAvenuesClearOfTheBuildings) {
    EXPECT_TRUE(Scenes().FindComponents<GrapplePoint>().empty()) << "the city without a template has none";
    // A second city from the same plan stands in the same place as the fixture's, so its points
    // can be checked against the plan's counts.
    Spawn(R"({"name": "Grappled City", "components": {"CityGenerator": {
        "plan": "City", "waterMaterial": "CityWater", "grapplePoint": "GrapplePoint"}}})");
    const std::vector<Handle<GrapplePoint>> points = Scenes().FindComponents<GrapplePoint>();
    // The avenues' gantries come on top of one for each plaza and fight roof.
    ASSERT_GT(points.size(), static_cast<std::size_t>(plan.plazaCount + plan.fightRoofCount));
    int onRoofs = 0;
    for (const Handle<GrapplePoint>& point : points) {
        const Vec3 at = point->Owner().Position();
        EXPECT_EQ(point->AxisDirection(), GrapplePointDirection::X);
        EXPECT_EQ(point->Owner().GetLayer(), Layer::Named("GrapplePoint"));
        // Above the ground or roof it stands on, and inside no building.
        std::array<Handle<Collider>, 4> inside{};
        EXPECT_EQ(Physics::OverlapSphere(at, 0.1f, inside, LayerMask::Of(Layer::Named("Building"))), 0)
            << fmt::format("{} {} {}", at.x, at.y, at.z);
        // Height tells the points on roofs from those in plazas and over avenues.
        onRoofs += at.y > 20;
    }
    EXPECT_EQ(onRoofs, plan.fightRoofCount);
}

TEST_F(CityGeneratorTest, TrafficPointsStandAboutTheirSpacingApartAndJunctionsMeetOnlyPlainPoints) {
    const float spacing = plan.traffic.pointSpacing;
    ASSERT_GT(spacing, 0);
    for (const Handle<TrafficPoint>& point : Scenes().FindComponents<TrafficPoint>()) {
        // Junctions linked directly are measured by the width of a street, the rest by the
        // spacing: with a spacing of 20, a link must be between 10 and 30 long.
        for (const auto& [direction, neighbour] : point->Neighbours()) {
            SCOPED_TRACE(fmt::format("{} to {}", point->Name(), neighbour->Name()));
            const float length = Distance(point->Owner().Position(), neighbour->Owner().Position());
            // Streets crossed on foot have no plain points; every other stretch is near the spacing.
            if (point->IsJunction() && neighbour->IsJunction()) {
                EXPECT_EQ(point->Owner().GetLayer(), Layer::Named("PavementPoint"));
                EXPECT_LE(length, plan.avenueWidth + plan.pavementWidth);
            } else {
                EXPECT_LT(length, spacing * 1.5f);
                EXPECT_GT(length, spacing * 0.5f);
            }
        }
    }
}

TEST_F(CityGeneratorTest, APlanWithoutDistrictsBuildsNothingAndSaysWhy) {
    CityPlan& empty = *Assets().Load<CityPlan>("City");
    // Empties the shared plan and keeps the old list. It is put back right after the spawn, so the
    // generator must judge the plan as it wakes, not in a later frame.
    const std::vector<CityDistrict> districts = std::exchange(empty.districts, {});
    Spawn(R"({"components": {"CityGenerator": {"plan": "City"}}})");
    empty.districts = districts;
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("districts is empty")));
}

} // namespace
} // namespace varnel

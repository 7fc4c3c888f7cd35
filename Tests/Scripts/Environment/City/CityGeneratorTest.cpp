#include "Scripts/Environment/City/CityGenerator.h"

#include "Engine/Physics/Physics.h"
#include "Scripts/Environment/City/Building.h"
#include "Scripts/Environment/City/BuildingEdgeRemover.h"
#include "Scripts/Environment/City/BuildingLOD.h"
#include "Scripts/Environment/Traffic/TrafficPoint.h"
#include "Scripts/Player/Traversal/GrapplePoint.h"
#include "Tests/Support/WorldTest.h"

namespace varnel {
namespace {

class CityGeneratorTest : public WorldTest {
protected:
    CityGeneratorTest() { Step(); }

    [[nodiscard]] std::vector<Handle<Building>> Buildings() const { return Scenes().FindComponents<Building>(); }

    const CityPlan& plan = *Assets().Load<CityPlan>("City");
    const CityGenerator& city =
        *Spawn(R"({"name": "City", "components": {"CityGenerator": {"plan": "City", "waterMaterial": "CityWater"}}})")
             .GetComponent<CityGenerator>();
    const CityLayout& layout = city.Layout();
};

/// The base tier of each building, by the name all its tiers start with.
std::map<std::string, Handle<Building>> BaseTiers(const std::vector<Handle<Building>>& buildings) {
    std::map<std::string, Handle<Building>> bases;
    for (const Handle<Building>& building : buildings)
        if (building->Name().find("Tier") == std::string::npos)
            bases.emplace(building->Name(), building);
    return bases;
}

bool Overlap(const Bounds& a, const Bounds& b) {
    const Vec3 gap = glm::abs(a.center - b.center) - (a.Extents() + b.Extents());
    return gap.x < 0 && gap.y < 0 && gap.z < 0;
}

TEST_F(CityGeneratorTest, TheShippedCityIsLargeVariedAndCheapToDraw) {
    EXPECT_GE(layout.bounds.size.x, 1000);
    EXPECT_GE(layout.bounds.size.y, 1000);
    EXPECT_GE(layout.BuildingCount(), 300u);

    std::set<std::string> districts;
    int plazas = 0;
    int fightRoofs = 0;
    float tallest = 0;
    for (const BlockPlan& block : layout.blocks) {
        plazas += block.isPlaza;
        for (const BuildingPlan& building : block.buildings) {
            districts.insert(building.district->name);
            tallest = std::max(tallest, building.Height());
            const Vec2 roof = building.tiers.back().footprint.size;
            fightRoofs += building.isFightRoof && std::min(roof.x, roof.y) >= 30;
        }
    }
    EXPECT_EQ(districts.size(), plan.districts.size());
    EXPECT_EQ(plazas, plan.plazaCount);
    EXPECT_EQ(fightRoofs, plan.fightRoofCount);
    EXPECT_GT(tallest, 120);
    EXPECT_LT(tallest, plan.boundaryHeight);

    // Each chunk draws one mesh at a time, finer the nearer, and the finest its roof furniture as well: a detail that
    // cheap quality levels leave out.
    EXPECT_LE(Renderer::All().size(), 80u);
    for (const Handle<BuildingLOD>& chunk : Scenes().FindComponents<BuildingLOD>()) {
        ASSERT_EQ(chunk->LODModels().size(), 3u);
        std::size_t finer = std::numeric_limits<std::size_t>::max();
        for (const Handle<SceneObject>& model : chunk->LODModels()) {
            const std::size_t vertices = model->GetComponent<MeshRenderer>()->mesh->Data().vertices.size();
            EXPECT_LT(vertices, finer) << chunk->Name();
            finer = vertices;
        }
        const auto furniture = chunk->LODModels()[0]->GetComponentsInChildren<MeshRenderer>();
        ASSERT_EQ(furniture.size(), 2u) << chunk->Name();
        EXPECT_TRUE(furniture[1]->isFineDetail);
    }
}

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
        EXPECT_NEAR(bounds.size.z, scale.y, 0.01f) << object.Name();
        EXPECT_THAT(Vec3(bounds.center.x, 0, bounds.center.z),
                    IsNear(Vec3(object.Position().x, 0, object.Position().z)));
    }
    for (const Handle<Collider>& collider : Scenes().FindComponents<Collider>()) {
        const bool isMarked = collider->Owner().GetLayer() != buildingLayer || collider->GetComponent<Building>();
        EXPECT_TRUE(isMarked) << collider->Name();
    }
}

TEST_F(CityGeneratorTest, BuildingsKeepOffThePavementsAndOffEachOther) {
    for (const BlockPlan& block : layout.blocks) {
        const Vec2 inner = block.area.min + Vec2(plan.pavementWidth) - Vec2(0.01f);
        const Vec2 outer = block.area.Max() - Vec2(plan.pavementWidth) + Vec2(0.01f);
        for (const BuildingPlan& building : block.buildings)
            for (const BuildingTier& tier : building.tiers) {
                EXPECT_TRUE(glm::all(glm::greaterThanEqual(tier.footprint.min, inner)));
                EXPECT_TRUE(glm::all(glm::lessThanEqual(tier.footprint.Max(), outer)));
            }
        EXPECT_TRUE(!block.isPlaza || block.buildings.empty());
    }

    std::vector<std::pair<std::string, Bounds>> bases;
    for (const auto& [name, building] : BaseTiers(Buildings()))
        bases.emplace_back(name, building->GetComponent<BoxCollider>()->GetBounds());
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
            EXPECT_EQ(edge->Parent()->Parent()->GetComponent<Building>(), building);
            EXPECT_EQ(edge->GetLayer(), Layer::Named("GrapplePoint"));
            const Handle<BoxCollider> box = edge->GetComponent<BoxCollider>();
            ASSERT_TRUE(box && box->isTrigger);
            const Bounds bounds = box->GetBounds();
            EXPECT_NEAR(bounds.center.y, roof.Max().y, 0.01f);
            // On the rim: the box's centre is on one side of the roof and its length runs along that side.
            const Vec3 offset = glm::abs(bounds.center - roof.center);
            const bool isOnXSide = std::abs(offset.x - roof.Extents().x) < 0.01f;
            const bool isOnZSide = std::abs(offset.z - roof.Extents().z) < 0.01f;
            EXPECT_TRUE(isOnXSide != isOnZSide) << edge->Name() << " of " << building->Name();
            EXPECT_NEAR(isOnXSide ? bounds.size.z : bounds.size.x, isOnXSide ? roof.size.z : roof.size.x, 0.01f);
        }
    }
    auto& check = Spawn("{}").AddComponent<BuildingEdgeRemover>();
    check.buildingLayerMask = LayerMask::Of(Layer::Named("Building"));
    EXPECT_EQ(check.RemoveBuildingEdge(), 0);
}

TEST_F(CityGeneratorTest, TheGroundIsEverywhereAndTheBoundaryHasNoGap) {
    const LayerMask ground = LayerMask::Of(Layer::Named("Ground"));
    const LayerMask boundary = LayerMask::Of(Layer::Named("Boundary"));
    const float half = layout.bounds.size.x / 2;
    constexpr int kDirections = 48;
    for (const float height : {1.0f, 150.0f, plan.boundaryHeight - 5}) {
        for (int i = 0; i < kDirections; ++i) {
            const float angle = static_cast<float>(i) / kDirections * 2 * kPi;
            const Vec3 direction{std::cos(angle), 0, std::sin(angle)};
            const Vec3 from = Vec3{half * 0.6f, 0, -half * 0.3f} + kUp * height;
            EXPECT_TRUE(Physics::Raycast(from, direction, 2 * plan.size, boundary))
                << "a way out at height " << height << " towards " << angle;
        }
    }
    for (const Vec2 at : {Vec2{0, 0}, Vec2{half - 1, half - 1}, Vec2{-half + 1, 3}, Vec2{120, -half + 1}}) {
        const auto hit = Physics::Raycast({at.x, 50, at.y}, kDown, 100, ground);
        ASSERT_TRUE(hit) << at.x << ", " << at.y;
        EXPECT_GE(hit->point.y, -0.01f);
    }
}

TEST_F(CityGeneratorTest, TheSeedAloneDecidesTheCity) {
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

    CityPlan& reseeded = *Assets().Load<CityPlan>("City");
    ++reseeded.seed;
    EXPECT_NE(roofs(LayOutCity(reseeded)), roofs(layout));
    --reseeded.seed;
}

TEST_F(CityGeneratorTest, AGrapplePointStandsOnEveryFightRoofInEveryPlazaAndAcrossTheAvenuesClearOfTheBuildings) {
    EXPECT_TRUE(Scenes().FindComponents<GrapplePoint>().empty()) << "the city without a template has none";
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
        onRoofs += at.y > 20;
    }
    EXPECT_EQ(onRoofs, plan.fightRoofCount);
}

TEST_F(CityGeneratorTest, TrafficPointsStandAboutTheirSpacingApartAndJunctionsMeetOnlyPlainPoints) {
    const float spacing = plan.traffic.pointSpacing;
    ASSERT_GT(spacing, 0);
    for (const Handle<TrafficPoint>& point : Scenes().FindComponents<TrafficPoint>()) {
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
    const std::vector<CityDistrict> districts = std::exchange(empty.districts, {});
    Spawn(R"({"components": {"CityGenerator": {"plan": "City"}}})");
    empty.districts = districts;
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("districts is empty")));
}

} // namespace
} // namespace varnel

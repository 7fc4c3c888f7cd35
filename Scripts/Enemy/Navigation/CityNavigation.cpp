#include "Scripts/Enemy/Navigation/CityNavigation.h"

#include "Engine/Core/Log.h"
#include "Engine/Objects/ContentReader.h"
#include "Scripts/Environment/City/CityGenerator.h"

namespace varnel {

VARNEL_REGISTER(CityNavigation)

namespace {

/// The pavement around a block stands this high above the street.
constexpr float kKerbHeight = 0.15f;
/// From below the streets to above the highest roof an enemy may stand on.
constexpr float kBakeFloor = -2;
constexpr float kBakeCeiling = 420;
/// A smaller square would take more frames than it saves time in each.
constexpr float kLeastBakeStep = 16;

} // namespace

void CityNavigation::Start() {
    const Handle<CityGenerator> city = GetComponent<CityGenerator>();
    if (!city) {
        Log::Error("CityNavigation on {} has no CityGenerator beside it", Owner().Name());
        return;
    }
    const CityLayout& layout = city->Layout();
    for (const BlockPlan& block : layout.blocks)
        for (const BuildingPlan& building : block.buildings)
            if (building.isFightRoof)
                PlaceLadders(building);
    if (_bakeStep >= kLeastBakeStep)
        StartRoutine(BakeCity(layout.bounds));
}

void CityNavigation::OnLoaded(ContentReader& reader) {
    Component::OnLoaded(reader);
    if (!(_bakeStep >= kLeastBakeStep))
        reader.Error("_bakeStep", fmt::format("must be at least {} m", kLeastBakeStep));
}

// One ladder up the middle of each wall, so that an enemy from any street beside the building finds one.
void CityNavigation::PlaceLadders(const BuildingPlan& building) {
    if (building.tiers.empty())
        return;
    const Footprint& footprint = building.tiers.front().footprint;
    const Vec2 center = footprint.Center();
    const Vec2 half = footprint.size * 0.5f;
    const float roof = building.tiers.front().top;
    for (const Vec2 side : {Vec2(0, -1), Vec2(0, 1), Vec2(-1, 0), Vec2(1, 0)}) {
        const Vec2 wall = center + side * half;
        const Vec2 foot = wall + side * _ladderReach;
        const Vec2 top = wall - side * _ladderReach;
        SceneObject& ladder = Owner().CreateChild(fmt::format("Ladder {}", _ladders.size()));
        auto& link = ladder.AddComponent<NavigationLink>([&](NavigationLink& added) {
            added.startPoint = ladder.InverseTransformPoint({foot.x, kKerbHeight, foot.y});
            added.endPoint = ladder.InverseTransformPoint({top.x, roof, top.y});
        });
        _ladders.push_back(Handle<NavigationLink>::FromId(link.Id()));
    }
}

// The squares are laid from the world's origin and stop just short of their far edges, so that a step that is a
// whole number of navigation tiles bakes whole tiles and no square reaches into its neighbour's.
Routine CityNavigation::BakeCity(Rect bounds) {
    constexpr float kEdgeMargin = 0.1f;
    const Handle<SceneObject> player = _player ? _player->Value() : nullptr;
    const Vec2 start = player ? Vec2(player->Position().x, player->Position().z) : bounds.Center();
    const Vec2 first = glm::floor(bounds.min / _bakeStep) * _bakeStep;
    std::vector<Vec2> squares;
    for (float z = first.y; z < bounds.Max().y; z += _bakeStep)
        for (float x = first.x; x < bounds.Max().x; x += _bakeStep)
            squares.emplace_back(x + _bakeStep / 2, z + _bakeStep / 2);
    std::ranges::stable_sort(squares, {}, [&](Vec2 square) { return Distance(square, start); });
    const float side = _bakeStep - kEdgeMargin;
    for (const Vec2 square : squares) {
        co_await NextFrame();
        Navigation::Bake(
            Bounds{{square.x, (kBakeFloor + kBakeCeiling) / 2, square.y}, {side, kBakeCeiling - kBakeFloor, side}});
    }
    _isBaked = true;
}

} // namespace varnel

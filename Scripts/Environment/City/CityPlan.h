#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Math/Color.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/Meshes/FacadeMesh.h"
#include "Scripts/Environment/City/CityProps.h"

namespace varnel {

/// A part of the city with a character of its own: how tall, how its lots are cut and how it is painted.
struct CityDistrict {
    std::string name;
    /// How far out it reaches, as a share of half the city's size (0 the centre, 1 the edge). The nearest district
    /// that reaches a block takes it.
    float reach = 1;
    /// Roof heights in metres, before set-backs.
    Vec2 height{12, 30};
    /// The usual length of a lot along a street, in metres.
    float lotLength = 30;
    /// Buildings at least this tall step back as they rise, up to `tiers` times in all.
    float setBackAbove = 60;
    int tiers = 1;
    /// The facade shader's window styles that its buildings choose from; shop fronts come from `shopFronts`.
    std::vector<WindowStyle> windows{WindowStyle::Punched};
    /// Ground floors with shop windows.
    bool shopFronts = false;
    /// Wall paints, by palette name.
    std::vector<Color> walls;
    /// The share of buildings that carry an antenna with a warning light.
    float antennaShare = 0;

    VARNEL_RECORD(CityDistrict, name, reach, height, lotLength, setBackAbove, tiers, windows, shopFronts, walls,
                  antennaShare)
};

/// The waypoint graphs that the city lays for its traffic: lanes along the middle of its streets, with a junction
/// at every crossing, and paths along the middle of its pavements, with a junction at every corner of a block.
struct CityTraffic {
    bool roads = true;
    bool pavements = true;
    /// Of the trigger at each point, which the traffic spawner notices as it passes.
    float pointRadius = 1;
    /// Metres between the plain points along a segment that has them; 0 puts one halfway. Each stretch between two
    /// points is a lane that one agent holds at a time, so closer points let more traffic onto the same streets.
    float pointSpacing = 0;

    VARNEL_RECORD(CityTraffic, roads, pavements, pointRadius, pointSpacing)
};

/// The short description that CityGenerator builds the whole city from. The same plan and seed always make the same
/// city. Lengths are metres; the city is centred on the world's origin.
class CityPlan : public Asset {
public:
    std::int64_t seed = 1;
    /// The side of the square inside the boundary walls.
    float size = 1200;
    /// Lengths of blocks between streets, from kerb to kerb.
    Vec2 blockLength{70, 95};
    float streetWidth = 16;
    float avenueWidth = 26;
    /// Every so many streets, counting the one along the edge, is an avenue.
    int avenueEvery = 3;
    float pavementWidth = 4;
    /// Space between neighbouring buildings on a block.
    float alleyWidth = 3;
    float lampSpacing = 30;
    /// Blocks that stay open as paved squares.
    int plazaCount = 4;
    /// Blocks that hold one low, wide building whose roof is clear enough to fight on.
    int fightRoofCount = 6;
    /// Blocks along a side of the piece of city that is merged into one mesh and switches detail as one.
    int chunkBlocks = 2;
    float boundaryHeight = 400;
    std::vector<CityDistrict> districts;
    CityTraffic traffic;

    Color asphalt;
    Color pavement;
    Color plaza;
    Color marking;
    Color trim;
    std::vector<Color> roofs;
    Color water;
    /// The lamps, roof furniture and plaza furnishings; without them the streets and roofs are bare.
    Handle<CityProps> props;
    /// Draws the whole city: facades, roofs and streets.
    Handle<Material> material;

    /// The district that takes a block whose centre is that share of half the size out; the last when none reaches
    /// it. Null only when the plan has no districts.
    [[nodiscard]] const CityDistrict* DistrictAt(float reachShare) const;

    VARNEL_CLASS(CityPlan, Asset, seed, size, blockLength, streetWidth, avenueWidth, avenueEvery, pavementWidth,
                 alleyWidth, lampSpacing, plazaCount, fightRoofCount, chunkBlocks, boundaryHeight, districts, traffic,
                 asphalt, pavement, plaza, marking, trim, roofs, water, props, material)
};

} // namespace varnel

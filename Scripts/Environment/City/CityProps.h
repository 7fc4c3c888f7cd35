#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Math/Color.h"

namespace varnel {

VARNEL_DEFINE_ENUM(PropShape, Box, Cylinder, Sphere)

/// One drawn piece of a prop, in metres from the prop's foot on its kerb or roof: `at` is the piece's middle with y
/// up, `size` its whole width, height and depth. A solid piece has a box collider of about its drawn size.
struct PropPiece {
    PropShape shape = PropShape::Box;
    Vec3 at{0, 0, 0};
    Vec3 size{1, 1, 1};
    Color color;
    /// On a roof, the building's wall paint stands in for `color`.
    bool wallPaint = false;
    /// Times the paint: below 1 darker.
    float shade = 1;
    /// A cylinder's top as a share of its foot: 0 draws a cone.
    float topScale = 1;
    /// How brightly it glows of itself, 0 to 1.
    float glow = 0;
    /// Keeps its width and depth when its prop is drawn larger; its place still spreads.
    bool keepsWidth = false;
    /// The hero, enemies and the camera pass through a piece that is not solid.
    bool solid = true;

    VARNEL_RECORD(PropPiece, shape, at, size, color, wallPaint, shade, topScale, glow, keepsWidth, solid)
};

/// A kind of thing that stands on roofs: tanks, vents, boxes. It is drawn `scale` times larger across, between the
/// two numbers at random ([1, 1] as authored), and keeps `footprint` (so scaled) clear of the others.
struct RoofFurnitureKind {
    std::string name;
    /// Of the spots on a roof, the share it takes after the kinds listed before it; a spot that falls to a kind that
    /// does not fit the roof goes to the next one that does.
    float share = 0;
    /// Only on a building's highest roof, not on the lower steps of one that steps back.
    bool onlyOnTop = false;
    /// Square metres inside the margin that the roof must exceed.
    float leastRoofArea = 0;
    Vec2 footprint{1, 1};
    Vec2 scale{1, 1};
    std::vector<PropPiece> pieces;
    /// Its solid pieces stand in collisions as one box around them all, which costs less where nothing should pass
    /// between them.
    bool solidAsOne = false;

    VARNEL_RECORD(RoofFurnitureKind, name, share, onlyOnTop, leastRoofArea, footprint, scale, pieces, solidAsOne)
};

/// The mast with a warning light that some districts put on their highest roofs.
struct RoofAntenna {
    Vec2 footprint{1, 1};
    /// Metres, between the two at random.
    Vec2 height{8, 18};
    float width = 0.3f;
    Color color;
    float beaconSize = 0.8f;
    Color beaconColor;
    float beaconGlow = 1;

    VARNEL_RECORD(RoofAntenna, footprint, height, width, color, beaconSize, beaconColor, beaconGlow)
};

/// What stands on roofs: on every highest roof the `rooftopHouse` if the roof is large enough (its share and onlyOnTop
/// are not read), the antenna where the building has one, then about one thing of `kinds` per `areaPerItem` square
/// metres, at least one.
struct RoofFurnitureSet {
    /// Kept from the parapet.
    float margin = 1.5f;
    /// Kept clear around each thing.
    float spacing = 1;
    /// On a fight roof everything stays within this band along the margin, leaving the middle open.
    float fightRoofRim = 4;
    float areaPerItem = 90;
    int mostItems = 9;
    /// On the lower steps of a building that steps back.
    int mostItemsBelowTop = 2;
    /// Metres from the camera within which it is drawn, times the quality level's detail scale; 0 for always.
    float drawDistance = 120;
    RoofFurnitureKind rooftopHouse;
    RoofAntenna antenna;
    std::vector<RoofFurnitureKind> kinds;

    VARNEL_RECORD(RoofFurnitureSet, margin, spacing, fightRoofRim, areaPerItem, mostItems, mostItemsBelowTop,
                  drawDistance, rooftopHouse, antenna, kinds)
};

/// A street lamp on a block's kerb: a post, an arm out over the street from its top and the lamp head at the arm's
/// end, whose light hangs `lightDrop` below the arm. The post is one box in collisions, the arm and head another.
struct StreetLamp {
    /// From the kerb to the arm.
    float height = 6;
    /// From the kerb's edge to the post.
    float inset = 0.8f;
    float postWidth = 0.2f;
    /// From the post's middle to the arm's end.
    float armLength = 1.6f;
    float armThickness = 0.15f;
    /// From the post's middle to the head's.
    float reach = 1.5f;
    Vec3 headSize{0.6f, 0.2f, 0.6f};
    /// From the arm down to the middle of the head.
    float headDrop = 0.15f;
    float lightDrop = 0.5f;
    Color post;
    Color light;
    float glow = 1;

    VARNEL_RECORD(StreetLamp, height, inset, postWidth, armLength, armThickness, reach, headSize, headDrop, lightDrop,
                  post, light, glow)
};

/// Something set out on each plaza, at one or more spots, each a share of the plaza's size out from its middle
/// along x and z.
struct PlazaFurnishing {
    std::string name;
    std::vector<Vec2> spots;
    std::vector<PropPiece> pieces;

    VARNEL_RECORD(PlazaFurnishing, name, spots, pieces)
};

/// The city's street furniture: its lamps, what stands on its roofs and what is set out on its plazas.
class CityProps : public Asset {
public:
    StreetLamp lamp;
    RoofFurnitureSet roofs;
    std::vector<PlazaFurnishing> plazas;

    /// Reports sizes that are not above 0, shares outside 0 to 1 or adding up to more than 1, and ranges that run
    /// backwards, by field.
    void OnLoaded(ContentReader& reader) override;

    VARNEL_CLASS(CityProps, Asset, lamp, roofs, plazas)
};

} // namespace varnel

/*
 * Checks the numbers of the city's street furniture once the asset has loaded, and reports bad
 * ones to the reader without changing them. OnLoaded goes through the lamp, the roofs and the
 * plazas in turn, and small helpers shared between them test single values, ranges and lists of
 * pieces. Scopes opened on the way down name the field or list index at hand, so a helper only has
 * to name the last field. Checking goes on after a report, so one load can show several mistakes.
 */
#include "Scripts/Environment/City/CityProps.h"

namespace varnel {
namespace {

/// A plaza spot further out than this from the middle is off the plaza.
constexpr float kPlazaEdge = 0.5f;
/// Shares are added up in floats.
constexpr float kShareSlack = 1e-4f;

void CheckAbove(ContentReader& reader, std::string_view field, float value, float least = 0) {
    // Asked as "not above" rather than "at or below", so that NaN, which fails every comparison,
    // is reported too.
    if (!(value > least))
        reader.Error(field, fmt::format("must be above {}, not {}", least, value));
}

void CheckAbove(ContentReader& reader, std::string_view field, Vec3 value) {
    // The smallest axis decides: [0.6, 0, 0.6] gets one report, which shows all three numbers.
    if (!(std::min({value.x, value.y, value.z}) > 0))
        reader.Error(field, fmt::format("must be above 0 on every axis, not [{}, {}, {}]", value.x, value.y, value.z));
}

void CheckRange(ContentReader& reader, std::string_view field, Vec2 range) {
    // Equal ends pass, so [1, 1] stands for a fixed value, while [18, 8] and [0, 5] are reported.
    if (!(range.x > 0) || range.x > range.y)
        reader.Error(field, fmt::format("must run from above 0 up, not [{}, {}]", range.x, range.y));
}

void CheckPieces(ContentReader& reader, const std::vector<PropPiece>& pieces) {
    const ContentReader::Scope list(reader, "pieces");
    for (std::size_t index = 0; index < pieces.size(); ++index) {
        const ContentReader::Scope scope(reader, index);
        const PropPiece& piece = pieces[index];
        CheckAbove(reader, "size", piece.size);
        // Unlike a size, this may be 0, which draws a cone.
        if (!(piece.topScale >= 0))
            reader.Error("topScale", fmt::format("must be 0 or more, not {}", piece.topScale));
        if (!(piece.shade >= 0))
            reader.Error("shade", fmt::format("must be 0 or more, not {}", piece.shade));
        if (piece.glow < 0 || piece.glow > 1)
            reader.Error("glow", fmt::format("must be from 0 to 1, not {}", piece.glow));
    }
}

void CheckKind(ContentReader& reader, const RoofFurnitureKind& kind) {
    if (kind.share < 0 || kind.share > 1)
        reader.Error("share", fmt::format("must be from 0 to 1, not {}", kind.share));
    // The 1 only fills the third axis and passes by itself, so x and y decide.
    CheckAbove(reader, "footprint", Vec3(kind.footprint, 1));
    CheckRange(reader, "scale", kind.scale);
    CheckPieces(reader, kind.pieces);
}

void CheckLamp(ContentReader& reader, const StreetLamp& lamp) {
    const ContentReader::Scope scope(reader, "lamp");
    CheckAbove(reader, "height", lamp.height);
    CheckAbove(reader, "postWidth", lamp.postWidth);
    CheckAbove(reader, "armLength", lamp.armLength);
    CheckAbove(reader, "armThickness", lamp.armThickness);
    CheckAbove(reader, "headSize", lamp.headSize);
}

void CheckRoofs(ContentReader& reader, const RoofFurnitureSet& roofs) {
    const ContentReader::Scope scope(reader, "roofs");
    CheckAbove(reader, "areaPerItem", roofs.areaPerItem);
    {
        // The braces end this scope before the next one opens; without them the antenna's mistakes
        // would be reported as the rooftop house's.
        const ContentReader::Scope house(reader, "rooftopHouse");
        CheckKind(reader, roofs.rooftopHouse);
    }
    {
        const ContentReader::Scope antenna(reader, "antenna");
        CheckAbove(reader, "footprint", Vec3(roofs.antenna.footprint, 1));
        CheckRange(reader, "height", roofs.antenna.height);
        CheckAbove(reader, "width", roofs.antenna.width);
        CheckAbove(reader, "beaconSize", roofs.antenna.beaconSize);
    }
    const ContentReader::Scope list(reader, "kinds");
    float shares = 0;
    for (std::size_t index = 0; index < roofs.kinds.size(); ++index) {
        const ContentReader::Scope kind(reader, index);
        CheckKind(reader, roofs.kinds[index]);
        shares += roofs.kinds[index].share;
    }
    // Ten shares of 0.1 add up to slightly more than 1 in floats, which the slack lets through. A
    // sum below 1 is accepted as well. The last kind's scope has ended here, so the report belongs
    // to the whole list.
    if (shares > 1 + kShareSlack)
        reader.Error(fmt::format("the shares add up to {}, more than 1", shares));
}

void CheckSpots(ContentReader& reader, const std::vector<Vec2>& spots) {
    const ContentReader::Scope list(reader, "spots");
    for (std::size_t index = 0; index < spots.size(); ++index)
        if (glm::any(glm::greaterThan(glm::abs(spots[index]), Vec2(kPlazaEdge)))) {
            // Opened only for a bad spot: [0.5, -0.5] is a corner of the plaza and passes, [0.6,
            // 0] does not.
            const ContentReader::Scope scope(reader, index);
            reader.Error(
                fmt::format("is off the plaza: shares from the middle run from -{} to {}", kPlazaEdge, kPlazaEdge));
        }
}

void CheckPlazas(ContentReader& reader, const std::vector<PlazaFurnishing>& plazas) {
    const ContentReader::Scope list(reader, "plazas");
    for (std::size_t index = 0; index < plazas.size(); ++index) {
        const ContentReader::Scope scope(reader, index);
        const PlazaFurnishing& furnishing = plazas[index];
        CheckSpots(reader, furnishing.spots);
        CheckPieces(reader, furnishing.pieces);
    }
}

} // namespace

VARNEL_REGISTER(CityProps)

void CityProps::OnLoaded(ContentReader& reader) {
    Asset::OnLoaded(reader);
    CheckLamp(reader, lamp);
    CheckRoofs(reader, roofs);
    CheckPlazas(reader, plazas);
}

} // namespace varnel

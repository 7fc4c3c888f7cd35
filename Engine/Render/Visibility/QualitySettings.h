#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Loop/World.h"

namespace varnel {

struct QualityLevel {
    std::string name;
    /// The scene is drawn with at most this many rows of pixels and then scaled up. The interface never is.
    int maxHeight = 1080;
    /// Texels across the sun's shadow map; 0 for no shadows.
    int shadowResolution = 2048;
    /// How far ahead shadows reach, in metres.
    float shadowDistance = 150;
    /// Characters, whose skinning the shadow map would pay for a second time, cast no shadow farther than this from
    /// the camera, in metres; 0 lets them all cast.
    float characterShadowDistance = 0;
    /// Multiplies every renderer's draw distance.
    float detailScale = 1;
    /// The share of their round detail that meshes able to simplify themselves keep: characters, cars and props
    /// built from shapes. 1 draws them as written.
    float modelDetail = 1;
    int pointLights = 4;
    /// Shadow edges softened over four texels by the map's filter, at four times the cost of a software rasteriser.
    bool hasSoftShadows = true;
    /// The most levels of the bloom's pyramid, whatever the volumes ask for; at least one is always drawn.
    int bloomLevels = 6;
    /// Ink lines also where a surface turns, found from the normals, which cost a second target; otherwise only
    /// where the depth jumps or folds.
    bool hasCreaseLines = true;

    VARNEL_RECORD(QualityLevel, name, maxHeight, shadowResolution, shadowDistance, characterShadowDistance, detailScale,
                  modelDetail, pointLights, hasSoftShadows, bloomLevels, hasCreaseLines)
};

/// The asset "Quality": the levels, cheapest first.
class QualityTable : public Asset {
public:
    std::vector<QualityLevel> levels;
    int defaultLevel = 0;

    VARNEL_CLASS(QualityTable, Asset, levels, defaultLevel)
};

/// The quality level in force. Reach it through Quality().
class QualitySettings {
public:
    QualitySettings();

    /// Never empty.
    [[nodiscard]] std::span<const QualityLevel> Levels() const { return _levels; }
    [[nodiscard]] int Level() const { return _level; }
    /// Clamped to the table.
    void SetLevel(int level) { _level = std::clamp(level, 0, static_cast<int>(_levels.size()) - 1); }
    [[nodiscard]] const QualityLevel& Current() const { return _levels[_level]; }

private:
    std::vector<QualityLevel> _levels{1};
    int _level = 0;
};

[[nodiscard]] inline QualitySettings& Quality() {
    return Service<QualitySettings>();
}

} // namespace varnel

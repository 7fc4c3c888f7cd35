#pragma once

#include "Tests/Support/WorldTest.h"

namespace varnel {

/// A world with buildings laid out as the city does it: flat at roof height, the footprint in the scale's x and y.
class SwingWorldTest : public WorldTest {
protected:
    SceneObject& SpawnBuilding(Vec3 center, float roof, Vec2 footprint = {10, 10}) {
        return Spawn(fmt::format(R"({{"layer": "Building", "position": [{}, {}, {}], "rotation": [90, 0, 0],
            "scale": [{}, {}, {}], "components": {{"Building": {{}}, "BoxCollider": {{"center": [0, 0, 0.5]}}}}}})",
                                 center.x, roof, center.z, footprint.x, footprint.y, roof));
    }
};

} // namespace varnel

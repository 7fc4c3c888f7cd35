#pragma once

#include "Engine/Core/Enums.h"
#include "Engine/Loop/World.h"
#include "Engine/Math/Color.h"

namespace varnel {

/// Drawn by the shader, so they are crisp at any size. Glow is soft; Burst is a jagged impact flash; Spark is a
/// four-pointed glint; Dots is a disc of halftone.
VARNEL_DEFINE_ENUM(BillboardShape, Disc, Glow, Ring, Star, Burst, Spark, Puff, Square, Dots)

/// A flat shape in the world that faces the camera.
struct Billboard {
    Vec3 position = kZero;
    /// Width and height in metres.
    Vec2 size{1, 1};
    Color color;
    BillboardShape shape = BillboardShape::Disc;
    /// Degrees, anticlockwise.
    float rotation = 0;
    /// When set, its height lies along this direction instead, as for a streak.
    Vec3 axis = kZero;
    /// When set, it faces this way instead of the camera, as for a ring on the ground.
    Vec3 normal = kZero;
    /// 0..1: how much it blooms.
    float emission = 0;
    bool isAdditive = false;
    bool isOutlined = false;
};

/// Reach it through Service<Billboards>(). All of a frame's billboards are sorted and take one draw call.
struct Billboards {
    /// Raised only for a frame that is drawn: append what there is to show.
    Event<std::vector<Billboard>&> OnCollect;
};

} // namespace varnel

#pragma once

#include "Engine/Core/Enums.h"

namespace varnel {

class SceneObject;

/// The world axis along which a grapple edge runs; the player walks along it once it hangs there.
VARNEL_DEFINE_ENUM(GrapplePointDirection, None, X, Z, Intersection)

/// A place the player can zip to with both web lines: a component of the city whose object is the target.
class IGrapple {
public:
    virtual ~IGrapple() = default;

    /// The target's object.
    [[nodiscard]] virtual SceneObject& transform() const = 0;
    [[nodiscard]] virtual GrapplePointDirection AxisDirection() const = 0;
};

} // namespace varnel

#pragma once

#include "Engine/Scene/Component.h"
#include "Scripts/Core/Variables/GameVariables.h"

namespace varnel {

class GrapplePoint;

/// Development scenes: Move (./tool invoke) puts the player on a grapple point and dashes to it, to try out the
/// grapple from a known place.
class MovePlayerToGrapplePoint : public Component {
public:
    /// Without a player or a grapple point, nothing happens.
    void Move();

private:
    Handle<TransformVariable> _player;
    Handle<GrapplePoint> _grapplePoint;

    VARNEL_CLASS(MovePlayerToGrapplePoint, Component, _player, _grapplePoint, Move)
};

} // namespace varnel

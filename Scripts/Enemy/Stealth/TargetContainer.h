#pragma once

#include "Engine/Scene/Component.h"

namespace varnel {

class TargetMarker;

/// Holds an off-screen marker for whoever needs to find it on this object.
class TargetContainer : public Component {
public:
    Handle<TargetMarker> Target;

    VARNEL_CLASS(TargetContainer, Component, Target)
};

} // namespace varnel

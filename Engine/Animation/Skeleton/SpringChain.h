#pragma once

#include "Engine/Scene/SceneObject.h"

namespace varnel {

/// Lets a line of bones trail behind its owner like cloth: a scarf, a coat tail. The line runs from `firstBone`
/// through each first child. On a humanoid it keeps clear of the trunk. Only rotations change, and only for the eye.
class SpringChain : public Component {
public:
    /// The name of an object below the owner; empty for the owner itself.
    std::string firstBone;
    /// The pull back to the modelled shape, per second squared.
    float stiffness = 6;
    /// How quickly the air stills it, per second.
    float drag = 5;
    float gravity = 9;
    /// The strength of the ripple that speed sends down the line.
    float flutter = 1;
    /// Metres that it stays away from the spine.
    float bodyRadius = 0.17f;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Link {
        Handle<SceneObject> bone;
        Quat restRotation;
        /// Local to the bone.
        Vec3 restTip;
        Vec3 tip = kZero;
        Vec3 velocity = kZero;
    };

    void FindLinks();
    void Trail();
    void Settle();
    void Swing(Link& link, Vec3 push, float seconds) const;
    [[nodiscard]] Vec3 OutsideBody(Vec3 point) const;

    std::vector<Link> _links;
    Handle<SceneObject> _hips;
    Handle<SceneObject> _neck;
    std::optional<Vec3> _lastAnchor;
    float _ripplePhase = 0;

    VARNEL_CLASS(SpringChain, Component, firstBone, stiffness, drag, gravity, flutter, bodyRadius)
};

} // namespace varnel

#pragma once

#include "Engine/Animation/Skeleton/HumanBone.h"
#include "Engine/Physics/Articulation.h"
#include "Engine/Scene/Component.h"

namespace varnel {

/// Lets a character go limp. While active, the bones of the Animator on the same object follow capsules that fall,
/// tumble and land on the world instead of the animation; whoever activates it turns the Animator off meanwhile, or the
/// animation would pose the bones again. Inactive, it costs nothing.
class Ragdoll : public Component {
public:
    /// Kilograms, shared among the parts as in a typical build: a blow's push moves a heavier body less.
    float mass = 70;

    /// Starts the fall from the pose the bones hold now, every part moving with `velocity` (metres a second); or ends
    /// it, leaving the bones where they lie. Without an Animator that has bones it stays inactive, with a warning.
    void SetActive(bool active, Vec3 velocity = kZero);
    [[nodiscard]] bool IsActive() const { return _body.has_value(); }
    /// Newton seconds on the part that carries `bone`. Nothing while inactive.
    void AddImpulse(HumanBone bone, Vec3 impulse);

private:
    struct BoneOnPart {
        Handle<SceneObject> bone;
        std::size_t part = 0;
        /// The bone in the frame of its part.
        Transform offset;
    };

    void LateUpdate() override;
    void OnDestroy() override { SetActive(false); }

    std::optional<Articulation> _body;
    std::vector<BoneOnPart> _bones;

    VARNEL_CLASS(Ragdoll, Component, mass)
};

} // namespace varnel

#pragma once

#include "Engine/Particles/VisualEffect.h"

namespace varnel {

/// Loot that sparkles until the player walks into its trigger: the sparkle stops, the loot hides, and the drop is
/// gone five seconds later. A test behaviour of the effect scenes.
class LootDrop : public Component {
public:
    static constexpr float kDestroyAfterSeconds = 5;

    Handle<SceneObject> lootObject;
    Handle<VisualEffect> lootVFX;

private:
    void Start() override;
    void OnPickedUp();

    VARNEL_CLASS(LootDrop, Component, lootObject, lootVFX)
};

} // namespace varnel

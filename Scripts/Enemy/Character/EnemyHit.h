#pragma once

#include "Engine/Scene/Component.h"

namespace varnel {

/// Turns every blow its enemy takes into a hit reaction of the enemy's graph: whatever the enemy's queue ran is
/// stopped, the enemy halts, the graph's variable `kBeingHitVariable` is set and the graph is sent `kHitEvent`. The
/// graph plays the reaction and clears the variable when the reaction is over. A blow on an enemy being taken down
/// leaves the takedown alone.
class EnemyHit : public Component {
public:
    static constexpr std::string_view kHitEvent = "OnHitEvent";
    static constexpr std::string_view kBeingHitVariable = "IsBeingHit";

    /// From a blow until its reaction is over; neither attacks nor new places are given to the enemy meanwhile.
    [[nodiscard]] bool IsBeingHit() const;

private:
    void Start() override;
    void OnAttacked();

    VARNEL_CLASS(EnemyHit, Component)
};

} // namespace varnel

#pragma once

#include "Engine/Loop/Routines.h"
#include "Engine/Navigation/Navigation.h"
#include "Scripts/Core/Variables/GameVariables.h"

namespace varnel {

class CityGenerator;
struct BuildingPlan;

/// Makes the city that its object's CityGenerator built walkable for enemies: bakes the navigation of its streets,
/// pavements and roofs a few squares a frame from its first frame on, nearest the player first, so that the start
/// stays quick and a fight anywhere finds its ground baked; and puts a ladder up the middle of each side of every
/// fight roof, a navigation link from the pavement onto the roof. A place asked about before its turn is baked then.
class CityNavigation : public Component {
public:
    /// Metres along a side of the square baked in one frame, at least 16; its tiles are baked side by side. A whole
    /// number of navigation tiles (32 m) keeps every square to its own tiles.
    float _bakeStep = 64;
    /// Metres that a ladder's foot stands out from the wall, and its top reaches in over the roof.
    float _ladderReach = 1.5f;
    /// Where the baking starts; the city's centre without one.
    Handle<TransformVariable> _player;

    [[nodiscard]] bool IsBaked() const { return _isBaked; }
    /// Every ladder placed, in the order of the city's blocks.
    [[nodiscard]] const std::vector<Handle<NavigationLink>>& Ladders() const { return _ladders; }

private:
    void Start() override;
    void OnLoaded(ContentReader& reader) override;
    void PlaceLadders(const BuildingPlan& building);
    Routine BakeCity(Rect bounds);

    std::vector<Handle<NavigationLink>> _ladders;
    bool _isBaked = false;

    VARNEL_CLASS(CityNavigation, Component, _bakeStep, _ladderReach, _player)
};

} // namespace varnel

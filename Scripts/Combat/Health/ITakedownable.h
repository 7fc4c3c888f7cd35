#pragma once

#include "Engine/Math/Vector.h"

#include <functional>

namespace varnel {

class CharacterBase;

/// A character that the player can take down in one move. The takedown states drive it; enemies implement it.
class ITakedownable {
public:
    /// Plays the victim's side of the takedown; `attackDirection` points from the player towards the victim.
    virtual void Takedown(Vec3 attackDirection) = 0;
    /// Stops whatever the victim was doing, so that the takedown can place it.
    virtual void PrepareToTakenDown() = 0;
    /// Called with the victim once it is prepared.
    [[nodiscard]] virtual const std::function<void(CharacterBase&)>& OnPrepareToTakenDown() const = 0;
    virtual void SetOnPrepareToTakenDown(std::function<void(CharacterBase&)> callback) = 0;
    [[nodiscard]] virtual bool BeingTakedown() const = 0;
    virtual void SetBeingTakedown(bool beingTakedown) = 0;
    [[nodiscard]] virtual Vec3 AttackDirection() const = 0;

protected:
    ITakedownable() = default;
    ITakedownable(const ITakedownable&) = default;
    ITakedownable& operator=(const ITakedownable&) = default;
    ~ITakedownable() = default;
};

} // namespace varnel

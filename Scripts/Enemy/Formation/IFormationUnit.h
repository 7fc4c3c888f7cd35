#pragma once

#include "Engine/Math/Vector.h"
#include "Engine/Objects/Handle.h"

namespace varnel {

class NavigationAgent;

/// A unit the formation places round the player. The formation writes its slot to `PointPosition` and clears
/// `AcknowledgedMoveFormation`; the unit's movement sets the flag again when it sets off for that slot.
class IFormationUnit {
public:
    [[nodiscard]] virtual Handle<varnel::NavigationAgent> NavigationAgent() const = 0;
    [[nodiscard]] virtual Vec3 PointPosition() const = 0;
    virtual void SetPointPosition(Vec3 position) = 0;
    [[nodiscard]] virtual bool AcknowledgedMoveFormation() const = 0;
    virtual void SetAcknowledgedMoveFormation(bool acknowledged) = 0;
    /// Walks to PointPosition.
    virtual void MoveToPoint() = 0;

protected:
    IFormationUnit() = default;
    IFormationUnit(const IFormationUnit&) = default;
    IFormationUnit& operator=(const IFormationUnit&) = default;
    ~IFormationUnit() = default;
};

} // namespace varnel

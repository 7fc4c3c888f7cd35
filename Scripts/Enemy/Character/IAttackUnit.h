#pragma once

namespace varnel {

/// A unit that waits its turn before it attacks. Enemies implement it; no part of the game drives it yet.
class IAttackUnit {
public:
    /// Seconds a unit waits between attacks.
    [[nodiscard]] virtual float AttackWaitingTime() const = 0;
    /// Seconds waited so far.
    [[nodiscard]] virtual float ElapsedAttackWaitingTime() const = 0;
    virtual void SetElapsedAttackWaitingTime(float seconds) = 0;
    virtual void Attack() = 0;

protected:
    IAttackUnit() = default;
    IAttackUnit(const IAttackUnit&) = default;
    IAttackUnit& operator=(const IAttackUnit&) = default;
    ~IAttackUnit() = default;
};

} // namespace varnel

#pragma once

#include "Engine/Objects/Reflect.h"
#include "Scripts/Core/Variables/PlayerFeats.h"
#include "Scripts/MissionSystem/Objectives/ICompletable.h"

namespace varnel {

/// An experience objective of a mission: earned the first time the player performs its action while the mission
/// runs. Copies carry only the action.
class ExpGain : public ICompletable, public IHasDescription {
public:
    ExpGainAction Action = ExpGainAction::CompleteMission;

    ExpGain() = default;
    explicit ExpGain(ExpGainAction action) : Action(action) {}
    ExpGain(const ExpGain& other) : Action(other.Action) {}
    ExpGain& operator=(const ExpGain& other) {
        Action = other.Action;
        return *this;
    }

    [[nodiscard]] bool IsCompleted() const override { return _isCompleted; }
    [[nodiscard]] Event<>& OnCompleted() override { return _onCompleted; }
    /// Marks it done, then raises OnCompleted.
    void Complete() override;
    [[nodiscard]] std::string Description() const override;

private:
    bool _isCompleted = false;
    Event<> _onCompleted;

    VARNEL_RECORD(ExpGain, Action)
};

} // namespace varnel

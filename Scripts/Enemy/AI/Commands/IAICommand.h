#pragma once

#include "Engine/Objects/Event.h"

namespace varnel {

class AIController;

/// What whoever runs or watches a command sees of it: one step at a time, whether it is done, and when it started
/// and ended.
class IAICommand {
public:
    /// One tick: the first initialises, the later ones step.
    virtual bool Execute(AIController& controller) = 0;
    [[nodiscard]] virtual bool IsComplete() const = 0;
    /// Raised once, when the command starts.
    [[nodiscard]] virtual Event<>& StartedEvent() = 0;
    /// Raised once, with its success, when it ends.
    [[nodiscard]] virtual Event<bool>& CompletedEvent() = 0;

protected:
    IAICommand() = default;
    IAICommand(const IAICommand&) = default;
    IAICommand& operator=(const IAICommand&) = default;
    ~IAICommand() = default;
};

} // namespace varnel

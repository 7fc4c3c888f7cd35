#pragma once

#include "Engine/Objects/Event.h"

namespace varnel {

/// Something that a checklist can tick off.
class ICompletable {
public:
    virtual ~ICompletable() = default;

    [[nodiscard]] virtual bool IsCompleted() const = 0;
    [[nodiscard]] virtual Event<>& OnCompleted() = 0;
    virtual void Complete() = 0;
};

class IHasDescription {
public:
    virtual ~IHasDescription() = default;

    [[nodiscard]] virtual std::string Description() const = 0;
};

} // namespace varnel

#pragma once

#include "Engine/Objects/Event.h"

namespace varnel {

/// What the asset database needs of a cutscene that it spawns: word of when it stops.
class ICutscene {
public:
    virtual ~ICutscene() = default;
    /// Raised when the cutscene stops, played through or cut short.
    [[nodiscard]] virtual Event<>& OnStop() = 0;
};

} // namespace varnel

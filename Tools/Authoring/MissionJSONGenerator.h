#pragma once

#include "Engine/Core/Json.h"

#include <optional>
#include <string>

namespace varnel {

class MissionSequence;
class MissionStep;

/// A mission and its steps as indented JSON, for authoring outside the game; the game never reads it. Step kinds
/// that the format does not know are left out with a warning.
class MissionJSONGenerator {
public:
    /// Empty, with an error, when the export fails.
    [[nodiscard]] static std::optional<std::string> GenerateJSONFromMissionSequence(const MissionSequence& sequence);
    [[nodiscard]] static Json CreateMissionJSON(const MissionSequence& sequence);
    /// Empty for a kind without a record.
    [[nodiscard]] static std::optional<Json> CreateMissionStepJSON(const MissionStep& step);
};

} // namespace varnel

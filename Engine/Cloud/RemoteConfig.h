#pragma once

#include "Engine/Cloud/Backend/CloudCompletions.h"
#include "Engine/Cloud/Backend/CloudResult.h"
#include "Engine/Cloud/Backend/FaultPlan.h"
#include "Engine/Core/Json.h"

#include <memory>

namespace varnel {

/// Values the game can change without a new build, played locally: the fetched values come from the optional
/// remote-config.json in the profile folder (an object of keys to texts, numbers or booleans). Until a fetch is
/// activated, and for keys it lacks, the defaults hold. Reading converts: a missing or unreadable value gives "",
/// 0 or false. A world service.
class RemoteConfig {
public:
    FaultPlan faults;

    RemoteConfig();
    /// Reads `file` on fetch; an empty path has nothing to fetch.
    explicit RemoteConfig(std::filesystem::path file);

    void SetDefaults(Json::Members defaults, std::function<void(CloudOutcome)> callback);
    /// Reads the source and makes its values the active ones. Answers whether they differ from those active
    /// before. A missing file fetches nothing and succeeds; a damaged one fails and keeps the active values.
    void FetchAndActivate(std::function<void(CloudResult<bool>)> callback);

    [[nodiscard]] std::string GetString(std::string_view key) const;
    [[nodiscard]] std::int64_t GetInt(std::string_view key) const;
    [[nodiscard]] double GetDouble(std::string_view key) const;
    [[nodiscard]] bool GetBool(std::string_view key) const;

private:
    [[nodiscard]] const Json& Find(std::string_view key) const;

    std::filesystem::path _file;
    Json::Members _defaults;
    std::shared_ptr<Json::Members> _active = std::make_shared<Json::Members>(); // Shared with fetches on their way.
    WorkerThread _worker;
};

[[nodiscard]] inline RemoteConfig& Remote() {
    return Service<RemoteConfig>();
}

} // namespace varnel

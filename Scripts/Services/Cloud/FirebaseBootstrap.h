#pragma once

#include "Engine/Cloud/SignIn/Authentication.h"
#include "Engine/Loop/Task.h"
#include "Engine/Scene/Component.h"
#include "Scripts/Services/SkillConfig/SkillConfig.h"

namespace varnel {

/// The second start-up component. When created it sets the remote values' defaults, takes the signed-in user (or,
/// with nobody signed in once the boot sequence's sign-in has settled, a guest), keeps that user's document up to
/// date, fetches the remote values and, when they name an address, loads the skill price table. Then it is ready.
/// It owns the price table in force: downloaded with an entity tag, else the cached copy in the preferences, else
/// `defaultSkillConfigJson`. Its object survives scene loads; what it knows outlives it.
class FirebaseBootstrap : public Component {
public:
    static constexpr std::string_view RC_URL = "skill_config_url";
    static constexpr std::string_view RC_VERSION = "skill_config_version";
    static constexpr std::string_view RC_ETAG = "skill_config_etag";
    static constexpr std::string_view PP_JSON = "skill_cfg_json";
    static constexpr std::string_view PP_ETAG = "skill_cfg_etag";
    static constexpr std::string_view PP_VER = "skill_cfg_version";

    /// The table shipped with the scene, the last resort.
    std::string defaultSkillConfigJson;
    /// A download that takes longer, connection included, has failed.
    float downloadTimeoutSeconds = 10;

    /// Empty until a load or the fallback sets one.
    [[nodiscard]] static const std::optional<SkillConfig>& ActiveSkillConfig() { return Status().activeConfig; }
    /// Its start-up has finished (or fell back to the default skill prices). Never goes back.
    [[nodiscard]] static bool IsReady() { return Status().isReady; }
    /// Raised once, when it becomes ready.
    [[nodiscard]] static Event<>& OnReady() { return Status().onReady; }
    /// The authentication client's current user once the client has been taken; else empty.
    [[nodiscard]] static const std::optional<CloudUser>& CurrentUser();
    [[nodiscard]] static bool IsAuthenticated() { return IsReady() && CurrentUser(); }

    /// Remote table, then cached, then default. Throws std::runtime_error when none of them gives a table.
    Task<> LoadSkillConfig();
    /// The conditional download: true when a table is in force from it (or, on 304, from the cache). A failure
    /// leaves the cache as it was. A 304 whose cache is unusable drops the tag and asks once more without it.
    Task<bool> TryDownloadWithETag(std::string url, std::string forceEtag, int rcVersion);
    /// Empty for a text that is not a table, with a warning.
    [[nodiscard]] static std::optional<SkillConfig> TryParse(std::string_view json) { return ParseSkillConfig(json); }
    /// Forgets the downloaded table, its tag and version.
    static void ClearCache();

protected:
    struct State {
        bool isReady = false;
        bool hasTakenClient = false;
        std::optional<SkillConfig> activeConfig;
        Event<> onReady;
    };
    [[nodiscard]] static State& Status() { return Service<State>(); }

private:
    void Awake() override;

    Task<> BootSequence();
    Task<> InitFirebase();
    Task<> InitializeAuth();
    Task<> OnSignedIn(CloudUser user);
    Task<> CreateUserDocumentIfNeeded(CloudUser user);
    Task<> FetchRemoteConfig();
    /// One request; the answer.
    Task<struct HttpResponse> Download(std::string url, std::string tag);
    /// Makes the cached text the table in force; false when it is missing or unusable.
    bool UseCache();
    void Fallback() const;

    VARNEL_CLASS(FirebaseBootstrap, Component, defaultSkillConfigJson, downloadTimeoutSeconds)
};

} // namespace varnel

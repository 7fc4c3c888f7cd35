/*
 * Brings the cloud services up in a fixed order: remote defaults, sign-in, remote values, then the
 * skill table. BootSequence awaits these steps, and Ask turns the callback calls of Auth, Store,
 * Remote and Http into results they can await. Sign-in, user document and remote fetch catch their
 * own failures, so the boot goes on; an exception that reaches BootSequence's outer handler leads
 * to Fallback. Readiness and the table in force live in the State service, the downloaded text
 * with its tag and version in the preferences.
 */
#include "Scripts/Services/Cloud/FirebaseBootstrap.h"

#include "Engine/Cloud/HttpClient.h"
#include "Engine/Cloud/RemoteConfig.h"
#include "Engine/Core/Log.h"
#include "Engine/Loop/Routines.h"
#include "Engine/Loop/Time.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/Storage/Preferences.h"
#include "Scripts/Services/Cloud/CloudRecords.h"
#include "Scripts/Services/Cloud/FirebaseBootstrap2.h"
#include "Scripts/Services/Cloud/PlayerNotice.h"

namespace varnel {
namespace {

constexpr long kNotModified = 304;

class BootError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Runs a callback-style call and suspends until its answer comes. The callback holds a copy of the
// future, and resolving that copy wakes the await on this one. Start lambdas may capture the
// caller's locals by reference, because the caller stays suspended in its co_await, with its frame
// alive, until the answer is in.
template <class R, class Start>
Task<R> Ask(Start start) {
    const Future<R> answer;
    start([answer](R result) { answer.Resolve(std::move(result)); });
    co_return co_await answer;
}

// Turns a failed outcome into an exception, with the status name standing in when the error text
// is empty. Call it before reading a result's value.
void Expect(const CloudOutcome& outcome) {
    if (!outcome.Ok())
        throw BootError(outcome.error.empty() ? StatusName(outcome.status) : outcome.error);
}

std::string TrueOrFalse(bool value) {
    return value ? "True" : "False";
}

} // namespace

VARNEL_REGISTER(FirebaseBootstrap)

const std::optional<CloudUser>& FirebaseBootstrap::CurrentUser() {
    // Static because the method returns a reference, which must stay valid after the call. Auth()
    // is not asked until InitializeAuth has set hasTakenClient.
    static const std::optional<CloudUser> kNone;
    return Status().hasTakenClient ? Auth().CurrentUser() : kNone;
}

void FirebaseBootstrap::Awake() {
    Scenes().KeepAcrossScenes(Owner());
    varnel::StartTask(*this, BootSequence());
}

Task<> FirebaseBootstrap::BootSequence() {
    try {
        co_await InitFirebase();
        NotifyPlayer("Firebase initialized.");
        co_await InitializeAuth();
        NotifyPlayer("Firebase Auth initialized.");
        co_await FetchRemoteConfig();
        NotifyPlayer("Firebase Remote Config fetched.");
        // With no address there is no table to load: the boot still becomes ready,
        // ActiveSkillConfig stays empty unless set earlier, and the log below then shows a blank
        // version.
        if (!Remote().GetString(RC_URL).empty()) {
            try {
                co_await LoadSkillConfig();
            } catch (const std::exception& error) {
                // The skill screen then prices skills locally.
                Log::Warning("[SkillConfig] {}", error.what());
            }
        }
        // Set before the event is raised, so a handler that asks IsReady gets true.
        Status().isReady = true;
        NotifyPlayer("Firebase ready");
        Log::Info("[Bootstrap] Ready. version={}",
                  ActiveSkillConfig() ? std::to_string(ActiveSkillConfig()->version) : std::string());
        Status().onReady.RaiseGuarded();
    } catch (const std::exception& error) {
        Log::Error("[Bootstrap] Failed: {}", error.what());
        NotifyPlayer("Failed to load skill configuration");
        Fallback();
    }
}

// Last resort after a boot failure. A table already in force is not replaced, and the bundled text
// must parse before readiness is set and the event raised.
void FirebaseBootstrap::Fallback() const {
    if (ActiveSkillConfig() || defaultSkillConfigJson.empty())
        return;
    if (std::optional<SkillConfig> config = TryParse(defaultSkillConfigJson)) {
        Status().activeConfig = std::move(config);
        Status().isReady = true;
        Log::Warning("[SkillConfig] Using fallback config");
        NotifyPlayer("Using fallback skill configuration");
        Status().onReady.RaiseGuarded();
    } else {
        NotifyPlayer("Failed to load any skill configuration");
    }
}

Task<> FirebaseBootstrap::InitFirebase() {
    // The local services have no dependencies to fix; setting the defaults is what can fail.
    Json::Members defaults;
    defaults[RC_URL] = "";
    defaults[RC_VERSION] = 1;
    defaults[RC_ETAG] = "";
    const CloudOutcome set = co_await Ask<CloudOutcome>(
        [&defaults](auto done) { Remote().SetDefaults(std::move(defaults), std::move(done)); });
    if (!set.Ok())
        throw BootError(fmt::format("Firebase deps not available: {}", set.error));
}

Task<> FirebaseBootstrap::InitializeAuth() {
    NotifyPlayer("Firebase ready. Checking sign-in status…");
    // A guest signed in while the boot sequence signs in would take its place as the client's user.
    co_await Until([] { return !FirebaseBootstrap2::IsSigningIn(); });
    // Set only after the wait, so CurrentUser answers empty until the other component's sign-in
    // has settled.
    Status().hasTakenClient = true;
    // A user the client already has, such as one the other component signed in, is kept; the guest
    // sign-in is for a client with no user.
    if (const std::optional<CloudUser> current = Auth().CurrentUser()) {
        co_await OnSignedIn(*current);
        co_return;
    }
    try {
        NotifyPlayer("Signing in as guest…");
        const CloudResult<CloudUser> guest =
            co_await Ask<CloudResult<CloudUser>>([](auto done) { Auth().SignInAnonymously(std::move(done)); });
        Expect(guest);
        co_await OnSignedIn(*guest.value);
    } catch (const std::exception& error) {
        Log::Error("Anonymous sign-in failed: {}", error.what());
        NotifyPlayer("Sign-in failed. You can play on, but your progress will not be saved.");
    }
}

Task<> FirebaseBootstrap::OnSignedIn(CloudUser user) {
    Log::Info("Signed in as {} (isAnonymous={})", user.uid, TrueOrFalse(user.isAnonymous));
    NotifyPlayer(fmt::format("Signed in. Anonymous={}", TrueOrFalse(user.isAnonymous)));
    co_await CreateUserDocumentIfNeeded(std::move(user));
}

// Reads the user's record, then writes it back. For a known user LastLoginAt is the one value set
// anew; a new user gets both times set to now. A failed read throws before the write, so it can't
// be taken for a missing document and reset CreatedAt. Errors end here in the log.
Task<> FirebaseBootstrap::CreateUserDocumentIfNeeded(CloudUser user) {
    try {
        const DocumentRef document = CollectionRef(FirebaseBootstrap2::USERS_COLLECTION_NAME).Document(user.uid);
        const CloudResult<DocumentSnapshot> read = co_await Ask<CloudResult<DocumentSnapshot>>(
            [&document](auto done) { Store().Get(document, std::move(done)); });
        Expect(read);
        FirestoreUserData record;
        if (read.value->exists) {
            record = FirestoreUserData::From(read.value->fields);
            record.LastLoginAt = CloudTimestamp::From(Time::Calendar());
        } else {
            record = {.UserId = user.uid,
                      .IsAnonymous = user.isAnonymous,
                      .CreatedAt = CloudTimestamp::From(Time::Calendar()),
                      .LastLoginAt = CloudTimestamp::From(Time::Calendar())};
        }
        const CloudOutcome written = co_await Ask<CloudOutcome>([&document, &record](auto done) {
            Store().Set(document, record.ToFields(), SetMode::Replace, std::move(done));
        });
        Expect(written);
        if (read.value->exists)
            Log::Info("Updated last login for existing user: {}", user.uid);
        else
            Log::Info("Created new user document for: {}", user.uid);
    } catch (const std::exception& error) {
        Log::Error("Error creating/updating user document: {}", error.what());
    }
}

Task<> FirebaseBootstrap::FetchRemoteConfig() {
    try {
        const CloudResult<bool> fetched =
            co_await Ask<CloudResult<bool>>([](auto done) { Remote().FetchAndActivate(std::move(done)); });
        Expect(fetched);
        Log::Info("[RC] Fetch & Activate OK");
    } catch (const std::exception& error) {
        Log::Warning("[RC] Fetch failed: {}", error.what());
        NotifyPlayer("Failed to fetch remote configuration");
    }
}

Task<> FirebaseBootstrap::LoadSkillConfig() {
    const std::string url = Remote().GetString(RC_URL);
    const std::int64_t rcVersion = Remote().GetInt(RC_VERSION);
    const std::string etag = Remote().GetString(RC_ETAG);
    Log::Info("[SkillConfig] Remote Config Values - URL: {}, Version: {}, ETag: {}", url, rcVersion, etag);
    Log::Info("[SkillConfig] Cached ETag: {}", Prefs().HasKey(PP_ETAG) ? Prefs().GetString(PP_ETAG) : "none");

    // The cast keeps the low 32 bits of the remote number: 7 stays 7, and 4294967297 becomes 1.
    // The value matters just when the downloaded table has no positive version of its own.
    if (!url.empty() &&
        co_await TryDownloadWithETag(url, etag, static_cast<int>(static_cast<std::uint32_t>(rcVersion))))
        co_return;
    if (Prefs().HasKey(PP_JSON)) {
        const std::string cached = Prefs().GetString(PP_JSON);
        Log::Info("cachedJson: {}", cached);
        if (std::optional<SkillConfig> config = TryParse(cached)) {
            Status().activeConfig = std::move(config);
            Log::Info("[SkillConfig] Loaded from cache");
            NotifyPlayer("Skill configuration loaded from cache");
            co_return;
        }
    }
    if (std::optional<SkillConfig> config = TryParse(defaultSkillConfigJson)) {
        Status().activeConfig = std::move(config);
        Log::Warning("[SkillConfig] Using bundled default");
        NotifyPlayer("Skill configuration loaded from default");
        co_return;
    }
    throw BootError("No valid skill config (remote/cached/default all failed).");
}

// An empty tag makes the request unconditional, so the server answers with the full text; a tag
// allows a 304.
Task<HttpResponse> FirebaseBootstrap::Download(std::string url, std::string tag) {
    HttpRequest request{.url = std::move(url), .timeoutSeconds = downloadTimeoutSeconds};
    if (!tag.empty())
        request.headers.emplace_back("If-None-Match", std::move(tag));
    co_return co_await Ask<HttpResponse>([&request](auto done) { Http().Get(std::move(request), std::move(done)); });
}

// Serves the 304 case. The text is parsed before activeConfig is touched, so an unusable copy
// leaves the table in force as it was and the caller can ask again.
bool FirebaseBootstrap::UseCache() {
    if (!Prefs().HasKey(PP_JSON))
        return false;
    const std::string cached = Prefs().GetString(PP_JSON);
    std::optional<SkillConfig> config = TryParse(cached);
    if (!config)
        return false;
    Status().activeConfig = std::move(config);
    Log::Info("[SkillConfig] 304 Not Modified — using cache");
    Log::Info("cachedJson: {}", cached);
    NotifyPlayer("Skill configuration is up to date");
    return true;
}

Task<bool> FirebaseBootstrap::TryDownloadWithETag(std::string url, std::string forceEtag, int rcVersion) {
    if (url.empty())
        co_return false;
    std::string tag = Prefs().GetString(PP_ETAG);
    // A remote tag that differs from the stored one means the cached text is out of date, so no
    // tag is sent. With "a1" stored, a remote "b2" gives a full download, while "a1" or no remote
    // tag sends "a1" and may get a 304.
    if (!forceEtag.empty() && forceEtag != tag)
        tag.clear();

    HttpResponse response = co_await Download(url, tag);
    // Tested ahead of the result, because a 304 has no body that could be parsed below.
    if (response.status == kNotModified) {
        if (UseCache())
            co_return true;
        Log::Warning("[SkillConfig] 304 but cache missing/invalid");
        // No tag was sent, so there is none to drop, and asking again would repeat the same
        // request.
        if (tag.empty()) {
            NotifyPlayer("Failed to download skill configuration");
            co_return false;
        }
        // The tag speaks for a text we no longer have: without it the server sends the text again.
        NotifyPlayer("Cache corrupted, retrying download");
        Prefs().DeleteKey(PP_ETAG);
        (void)Prefs().Save();
        response = co_await Download(url, "");
    }

    if (response.result == HttpResult::Success) {
        Log::Info("remote config json: {}", response.body);
        // Parsed before anything is stored, so a text that is not a table never overwrites the
        // cached one.
        std::optional<SkillConfig> config = TryParse(response.body);
        if (!config) {
            Log::Warning("[SkillConfig] Remote JSON invalid");
            NotifyPlayer("Invalid skill configuration format");
            co_return false;
        }
        // The server's own tag wins; the remote value stands in when the answer has no ETag
        // header.
        const std::string* header = response.Header("ETag");
        const std::string newTag = header ? *header : forceEtag;
        // A new text never keeps the tag of the old one.
        if (newTag.empty())
            Prefs().DeleteKey(PP_ETAG);
        else
            Prefs().SetString(PP_ETAG, newTag);
        Prefs().SetString(PP_JSON, response.body);
        // A table version above zero wins, otherwise the remote number is stored: table 0 with
        // remote 7 stores 7. This reads config, so it must come before the move below.
        Prefs().SetInt(PP_VER, config->version > 0 ? config->version : rcVersion);
        (void)Prefs().Save();
        Status().activeConfig = std::move(config);
        Log::Info("[SkillConfig] Downloaded v{} (ETag: {})", ActiveSkillConfig()->version, newTag);
        NotifyPlayer("Skill configuration updated successfully!");
        co_return true;
    }
    Log::Warning("[SkillConfig] Download failed: {} {}", EnumName(response.result), response.status);
    NotifyPlayer("Failed to download skill configuration");
    co_return false;
}

// Text and tag go together: a tag left behind could bring a 304 for a text that is gone. The table
// in force stays active until a later load replaces it.
void FirebaseBootstrap::ClearCache() {
    Prefs().DeleteKey(PP_JSON);
    Prefs().DeleteKey(PP_ETAG);
    Prefs().DeleteKey(PP_VER);
    (void)Prefs().Save();
    Log::Info("[SkillConfig] Cache cleared");
}

} // namespace varnel

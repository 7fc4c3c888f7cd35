#pragma once

#include "Engine/Cloud/Backend/CloudBackend.h"
#include "Engine/Objects/Event.h"

#include <memory>
#include <optional>
#include <string>

namespace varnel {

/// A signed-in user of the cloud services.
struct CloudUser {
    std::string uid;
    std::string displayName;
    std::string email;
    std::string photoUrl;
    bool isAnonymous = false;

    bool operator==(const CloudUser&) const = default;
};

/// Sign-in to the cloud services, played locally by the profile's database: anonymous users, e-mail accounts whose
/// passwords are kept only as slow salted hashes, and one user per device through the one-time server codes of
/// DeviceIdentity. The user signed in last stays signed in across runs. Answers arrive on the main thread; a failed
/// sign-in leaves the current user as it was. Neither passwords nor codes are ever logged. A world service.
class Authentication : public Object {
public:
    using Callback = std::function<void(CloudResult<CloudUser>)>;

    /// Raised on the main thread whenever the current user changes.
    Event<> OnStateChanged;
    FaultPlan faults;

    /// Over the profile's database.
    Authentication();
    explicit Authentication(std::filesystem::path databaseFile);
    ~Authentication() override;

    /// The user of the last successful sign-in, of this run or the last one; empty when signed out.
    [[nodiscard]] const std::optional<CloudUser>& CurrentUser() const;

    void SignInAnonymously(Callback callback);
    /// The same device's code always gives the same user; a code works once.
    void SignInWithServerCode(std::string code, Callback callback);
    void SignInWithEmail(std::string email, std::string password, Callback callback);
    /// Creates the account and signs in as it.
    void CreateUserWithEmail(std::string email, std::string password, Callback callback);
    void SignOut();

private:
    struct State;

    void SignIn(std::string operation, std::function<CloudUser(CloudDatabase&)> find, Callback callback);

    std::shared_ptr<State> _state; // Shared with answers still on their way.
    CloudBackend _backend;
};

[[nodiscard]] inline Authentication& Auth() {
    return Service<Authentication>();
}

/// The editor's test account: VARNEL_TEST_EMAIL and VARNEL_TEST_PASSWORD from the environment, else "email" and
/// "password" of test-account.json in the profile folder. Never part of the repository; empty when neither is set.
struct TestAccount {
    std::string email;
    std::string password;

    [[nodiscard]] static std::optional<TestAccount> Find();
};

} // namespace varnel

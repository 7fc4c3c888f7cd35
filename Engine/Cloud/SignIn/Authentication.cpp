/*
 * Turns each way of signing in into a function over the database that returns a user or throws,
 * and sends them all through one private SignIn. That function finds or creates the account row
 * and writes its uid to the session table, from which the constructor restores the user at the
 * next start. The answer then updates the shared state, raises the change event and calls the
 * caller back, in that order. Signing out clears the state at once and posts the removal of the
 * session row.
 */
#include "Engine/Cloud/SignIn/Authentication.h"

#include "Engine/Cloud/SignIn/CloudSecrets.h"
#include "Engine/Core/Files.h"
#include "Engine/Core/Json.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Text.h"

#include <fmt/format.h>

#include <cstdlib>
#include <future>

namespace varnel {
namespace {

constexpr std::size_t kShortestPassword = 6;

// Marks a refusal caused by what the user entered, with a text that describes it. It leaves the
// database functions as an exception, so the lines after the throw, such as Remember and Commit,
// are not reached.
struct AccountError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::string NormalizedEmail(std::string_view email) {
    std::string normalized = ToLower(Trim(email));
    const std::size_t at = normalized.find('@');
    if (at == 0 || at == std::string::npos || at + 1 == normalized.size() || normalized.find(' ') != std::string::npos)
        throw AccountError("The e-mail address is badly formatted");
    return normalized;
}

enum class AccountKey { Uid, Email, Device };

std::optional<CloudUser> FindUser(CloudDatabase& database, AccountKey key, std::string_view value) {
    // The order of these columns is fixed by the indexes read below. An account made without an
    // address stores none, so IFNULL turns that into an empty text.
    constexpr std::string_view kColumns = "SELECT uid, display_name, IFNULL(email, ''), is_anonymous FROM accounts ";
    static const std::string kByUid = std::string(kColumns) + "WHERE uid = ?1";
    static const std::string kByEmail = std::string(kColumns) + "WHERE email = ?1";
    static const std::string kByDevice = std::string(kColumns) + "WHERE device_hash = ?1";
    const std::string& sql = key == AccountKey::Uid ? kByUid : key == AccountKey::Email ? kByEmail : kByDevice;
    CloudDatabase::Statement select(database, sql);
    select.Bind(1, value);
    if (!select.Step())
        return std::nullopt;
    return CloudUser{.uid = select.Text(0),
                     .displayName = select.Text(1),
                     .email = select.Text(2),
                     .isAnonymous = select.Integer(3) != 0};
}

// Writes to slot 0 every time, the one slot that RememberedUser reads, so the latest sign-in is
// the one restored. Callers that create an account do this in the same transaction.
void Remember(CloudDatabase& database, const CloudUser& user) {
    CloudDatabase::Statement(database, "INSERT OR REPLACE INTO session (slot, uid) VALUES (0, ?1)")
        .Bind(1, user.uid)
        .Step();
}

// A session row whose account no longer exists gives no user, the same as having no row.
std::optional<CloudUser> RememberedUser(CloudDatabase& database) {
    CloudDatabase::Statement select(database, "SELECT uid FROM session WHERE slot = 0");
    return select.Step() ? FindUser(database, AccountKey::Uid, select.Text(0)) : std::nullopt;
}

// Serves all three kinds of account. With an address, `hash` must be set too, since it is
// dereferenced unchecked; with a device hash alone the account belongs to that device; with none
// of them it is anonymous. Parameters left unbound are stored as NULL. The caller holds the write
// transaction.
CloudUser CreateAccount(CloudDatabase& database, std::optional<std::string> email, std::optional<std::string> hash,
                        std::optional<std::string> deviceHash) {
    CloudUser user{.uid = CloudSecrets::NewUserId(), .email = email.value_or(""), .isAnonymous = !email && !deviceHash};
    CloudDatabase::Statement insert(database, "INSERT INTO accounts (uid, email, password_hash, device_hash, "
                                              "is_anonymous) VALUES (?1, ?2, ?3, ?4, ?5)");
    insert.Bind(1, user.uid).Bind(5, std::int64_t{user.isAnonymous});
    if (email)
        insert.Bind(2, *email).Bind(3, *hash);
    if (deviceHash)
        insert.Bind(4, *deviceHash);
    insert.Step();
    return user;
}

// Using up the code, making the account on a device's first visit and remembering the session are
// committed together. DELETE with RETURNING checks and consumes the code in one statement, so two
// sign-ins cannot both succeed with it.
CloudUser SignInByCode(CloudDatabase& database, const std::string& code) {
    CloudDatabase::WriteTransaction transaction(database);
    CloudDatabase::Statement take(database, "DELETE FROM server_codes WHERE code_hash = ?1 RETURNING device_hash");
    take.Bind(1, CloudSecrets::Digest(code));
    if (!take.Step())
        throw AccountError("The server code is unknown or was used already");
    const std::string deviceHash = take.Text(0);
    // Steps the statement to its end: SQLite refuses to commit while a writing statement is still
    // in progress.
    while (take.Step()) {
    }
    std::optional<CloudUser> user = FindUser(database, AccountKey::Device, deviceHash);
    if (!user)
        user = CreateAccount(database, std::nullopt, std::nullopt, deviceHash);
    Remember(database, *user);
    transaction.Commit();
    return *user;
}

// Both refusals come before Remember, so a failed attempt leaves the session row of the earlier
// user in place.
CloudUser SignInByPassword(CloudDatabase& database, const std::string& email, const std::string& password) {
    CloudDatabase::Statement select(database, "SELECT IFNULL(password_hash, '') FROM accounts WHERE email = ?1");
    select.Bind(1, NormalizedEmail(email));
    if (!select.Step())
        throw AccountError("No account has this e-mail address");
    if (!CloudSecrets::VerifyPassword(select.Text(0), password))
        throw AccountError("The password is wrong");
    CloudUser user = *FindUser(database, AccountKey::Email, NormalizedEmail(email));
    Remember(database, user);
    return user;
}

CloudUser CreateByPassword(CloudDatabase& database, const std::string& email, const std::string& password) {
    const std::string normalized = NormalizedEmail(email);
    // The cheap checks come first, so a malformed address or a short password is refused without
    // paying for the hash.
    if (password.size() < kShortestPassword)
        throw AccountError(fmt::format("The password needs at least {} characters", kShortestPassword));
    // Hashing is slow on purpose: do it before taking the write lock.
    const std::string hash = CloudSecrets::HashPassword(password);
    CloudDatabase::WriteTransaction transaction(database);
    // Looked up under the write lock, so no other writer can add the same address between this
    // check and the insert.
    if (FindUser(database, AccountKey::Email, normalized))
        throw AccountError("An account with this e-mail address exists already");
    CloudUser user = CreateAccount(database, normalized, hash, std::nullopt);
    Remember(database, user);
    transaction.Commit();
    return user;
}

} // namespace

// Kept apart from the service so that answers can hold a weak pointer to it and learn whether the
// service still exists.
struct Authentication::State {
    std::optional<CloudUser> current;
};

Authentication::Authentication() : Authentication(CloudBackend::ProfileFile()) {}

Authentication::Authentication(std::filesystem::path databaseFile)
    : _state(std::make_shared<State>()), _backend(std::move(databaseFile)) {
    // The sign-in of the last run is read once, before the first frame needs it; it is one small row.
    std::promise<std::optional<CloudUser>> remembered;
    // The job borrows the local promise by reference, which holds because the constructor waits
    // for the value before it returns. Each path must therefore set one, or the wait would not end
    // normally: no database and a read error both count as signed out.
    _backend.Post([&remembered](CloudDatabase* database) {
        try {
            remembered.set_value(database ? RememberedUser(*database) : std::nullopt);
        } catch (const std::exception& error) {
            Log::Warning("Signed out: the sign-in of the last run cannot be read ({})", error.what());
            remembered.set_value(std::nullopt);
        }
    });
    _state->current = remembered.get_future().get();
}

Authentication::~Authentication() = default;

const std::optional<CloudUser>& Authentication::CurrentUser() const {
    return _state->current;
}

void Authentication::SignInAnonymously(Callback callback) {
    SignIn(
        "SignInAnonymously",
        [](CloudDatabase& database) {
            // Each call makes a new account, even when an anonymous user is signed in already. The
            // account and its session row are committed as one.
            CloudDatabase::WriteTransaction transaction(database);
            CloudUser user = CreateAccount(database, std::nullopt, std::nullopt, std::nullopt);
            Remember(database, user);
            transaction.Commit();
            return user;
        },
        std::move(callback));
}

void Authentication::SignInWithServerCode(std::string code, Callback callback) {
    SignIn(
        "SignInWithServerCode",
        [code = std::move(code)](CloudDatabase& database) { return SignInByCode(database, code); },
        std::move(callback));
}

void Authentication::SignInWithEmail(std::string email, std::string password, Callback callback) {
    SignIn(
        "SignInWithEmail",
        [email = std::move(email), password = std::move(password)](CloudDatabase& database) {
            return SignInByPassword(database, email, password);
        },
        std::move(callback));
}

void Authentication::CreateUserWithEmail(std::string email, std::string password, Callback callback) {
    SignIn(
        "CreateUserWithEmail",
        [email = std::move(email), password = std::move(password)](CloudDatabase& database) {
            return CreateByPassword(database, email, password);
        },
        std::move(callback));
}

void Authentication::SignOut() {
    _backend.Post([](CloudDatabase* database) {
        try {
            if (database)
                CloudDatabase::Statement(*database, "DELETE FROM session").Step();
        } catch (const std::exception& error) {
            Log::Warning("Signing out: {}", error.what());
        }
    });
    // The user is cleared before the event, so listeners already see an empty CurrentUser. Signing
    // out while nobody is signed in raises nothing. The session row goes separately, through the
    // job posted above, and a failure there is only logged.
    if (std::exchange(_state->current, std::nullopt))
        OnStateChanged.RaiseGuarded();
}

void Authentication::SignIn(std::string operation, std::function<CloudUser(CloudDatabase&)> find, Callback callback) {
    std::function<CloudResult<CloudUser>(CloudDatabase&, int&)> call =
        [find = std::move(find)](CloudDatabase& database, int&) { return CloudResult<CloudUser>(find(database)); };
    // Weak, so that an answer on its way does not keep the state alive. A successful lock also
    // tells that `this` may still be used, since the service holds the lasting reference.
    std::weak_ptr<State> state = _state;
    _backend.Run<CloudResult<CloudUser>>(faults, std::move(operation), std::move(call),
                                         [this, state, callback = std::move(callback)](CloudResult<CloudUser> result) {
                                             // Answers that outlive the service still reach their callers, but change
                                             // no user.
                                             const std::shared_ptr<State> alive = state.lock();
                                             // Signing in again as an unchanged user raises no
                                             // event; a difference in one field, such as the
                                             // display name, does. The state changes first, so
                                             // both the listeners and the callback find the new
                                             // CurrentUser.
                                             if (alive && result.Ok() && alive->current != result.value) {
                                                 alive->current = result.value;
                                                 OnStateChanged.RaiseGuarded();
                                             }
                                             if (callback)
                                                 callback(std::move(result));
                                         });
}

// Takes both values from one source and never mixes them: with only one variable set, or one of
// them empty, the file is asked for both. No profile folder or no readable file gives an empty
// answer without a warning, while a file with unusable content logs one.
std::optional<TestAccount> TestAccount::Find() {
    const char* email = std::getenv("VARNEL_TEST_EMAIL");
    const char* password = std::getenv("VARNEL_TEST_PASSWORD");
    if (email && password && *email && *password)
        return TestAccount{email, password};
    const std::filesystem::path& folder = World::Options().profileFolder;
    if (folder.empty())
        return std::nullopt;
    const std::optional<std::string> text = ReadFile(folder / "test-account.json");
    if (!text)
        return std::nullopt;
    try {
        const Json settings = Json::Parse(*text);
        if (settings["email"].IsString() && settings["password"].IsString())
            return TestAccount{settings["email"].AsString(), settings["password"].AsString()};
    } catch (const JsonError&) { // NOLINT(bugprone-empty-catch): not JSON gets the warning below, as missing texts do
    }
    // Says where, never what: the file holds a password.
    Log::Warning(R"(test-account.json in the profile needs the texts "email" and "password")");
    return std::nullopt;
}

} // namespace varnel

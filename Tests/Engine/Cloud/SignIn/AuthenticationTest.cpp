/*
 * Covers the ways to become a user: as a guest, with an email and password, or with a device. A
 * device first authenticates, then requests a server code, which Auth exchanges for a user.
 * Restart begins a new run on the same profile, which shows what outlives a run: the device's
 * identity, the last user and the codes already spent. Passwords, codes and the device secret are
 * also searched for in the log and the database files, where they must not appear as plain text.
 */
#include "Engine/Cloud/SignIn/DeviceIdentity.h"
#include "Engine/Core/Text.h"
#include "Tests/Engine/Cloud/CloudTest.h"

namespace varnel {
namespace {

using AuthenticationTest = CloudTest;
using UserResult = CloudResult<CloudUser>;
using TextResult = CloudResult<std::string>;

/// Whether the database, with what it has not yet folded into its main file, holds the text anywhere.
bool DatabaseHolds(const std::filesystem::path& folder, std::string_view text) {
    // A file that cannot be read counts as empty, so an absent write-ahead log simply holds
    // nothing.
    return ReadFile(folder / "cloud.db").value_or("").find(text) != std::string::npos ||
           ReadFile(folder / "cloud.db-wal").value_or("").find(text) != std::string::npos;
}

TEST_F(AuthenticationTest, TheSameDeviceIsTheSameUserAtEveryStart) {
    std::string firstUid;
    std::string firstCode;
    for (int start = 0; start < 2; ++start) {
        Restart();
        // Needed in both runs, since a server code is refused until the device has authenticated.
        ASSERT_TRUE(Await<TextResult>([](auto done) { Device().Authenticate(done); }).Ok());
        const auto code = Await<TextResult>([](auto done) { Device().RequestServerCode(done); });
        ASSERT_TRUE(code.Ok()) << code.error;
        const auto user = Await<UserResult>([&](auto done) { Auth().SignInWithServerCode(*code.value, done); });
        ASSERT_TRUE(user.Ok()) << user.error;
        EXPECT_FALSE(user.value->isAnonymous);
        EXPECT_EQ(Auth().CurrentUser(), user.value);
        // The first run records the uid and the code; the second must give the same uid for a
        // different code.
        if (start == 0) {
            firstUid = user.value->uid;
            firstCode = *code.value;
        } else {
            EXPECT_EQ(user.value->uid, firstUid);
            EXPECT_NE(*code.value, firstCode);
        }
    }
    // This code was spent before the last restart, so the refusal shows that its use is remembered
    // across runs.
    const auto reused = Await<UserResult>([&](auto done) { Auth().SignInWithServerCode(firstCode, done); });
    EXPECT_EQ(reused.status, CloudStatus::Failed) << "a code works once";
    EXPECT_FALSE(log.Contains(firstCode));
    EXPECT_FALSE(DatabaseHolds(profile.Path(), firstCode)) << "only digests of codes are kept";

    const std::filesystem::path secretFile = profile.Path() / "device-secret";
    const std::string stored = ReadFile(secretFile).value_or("");
    // Trimmed because whitespace around the stored secret would keep the searches below from
    // finding the secret itself.
    const std::string secret(Trim(stored));
    // An empty text is found in everything, so the searches below need a real one.
    ASSERT_FALSE(secret.empty());
    EXPECT_FALSE(log.Contains(secret));
    EXPECT_FALSE(DatabaseHolds(profile.Path(), secret)) << "the account knows the device by a digest";
    // The mask leaves just the permission bits, which must equal read and write for the owner
    // exactly.
    EXPECT_EQ(std::filesystem::status(secretFile).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write)
        << "only the player may read the secret";
}

TEST_F(AuthenticationTest, ACodeIsGivenOnlyAfterTheDeviceSignIn) {
    EXPECT_EQ(Await<TextResult>([](auto done) { Device().RequestServerCode(done); }).status, CloudStatus::Failed);
    // A cancelled authentication must not count as one, so the request after it fails like the one
    // before.
    Device().faults.Add({.kind = FaultKind::Cancel, .operation = "Authenticate"});
    EXPECT_EQ(Await<TextResult>([](auto done) { Device().Authenticate(done); }).status, CloudStatus::Cancelled);
    EXPECT_EQ(Await<TextResult>([](auto done) { Device().RequestServerCode(done); }).status, CloudStatus::Failed);
}

TEST_F(AuthenticationTest, EmailAccountsCheckTheirPasswords) {
    constexpr std::string_view kPassword = "c0rrect-Horse!";
    // The leading space and the capital are deliberate: the account's address comes back trimmed
    // and in lower case.
    const auto created = Await<UserResult>(
        [&](auto done) { Auth().CreateUserWithEmail(" Tester@Example.org", std::string(kPassword), done); });
    ASSERT_TRUE(created.Ok()) << created.error;
    EXPECT_EQ(created.value->email, "tester@example.org");
    // Replaces the email user with a guest, so that the uid shows whether a refused attempt below
    // changed who is signed in.
    const std::string guest = SignInGuest();
    EXPECT_TRUE(Auth().CurrentUser()->isAnonymous);

    struct Case {
        std::string email;
        std::string password;
        std::string_view error;
    };
    // Each attempt has one thing wrong: the password, an address without an account, or the form
    // of the address.
    for (const Case& attempt : {Case{"tester@example.org", "wrong", "password is wrong"},
                                Case{"nobody@example.org", std::string(kPassword), "No account"},
                                Case{"not-an-address", std::string(kPassword), "badly formatted"}}) {
        const auto refused =
            Await<UserResult>([&](auto done) { Auth().SignInWithEmail(attempt.email, attempt.password, done); });
        EXPECT_THAT(refused.error, testing::HasSubstr(attempt.error));
        EXPECT_EQ(Auth().CurrentUser()->uid, guest) << "a failed sign-in keeps the user";
    }
    const auto duplicate =
        Await<UserResult>([&](auto done) { Auth().CreateUserWithEmail("tester@example.org", "another-one", done); });
    EXPECT_THAT(duplicate.error, testing::HasSubstr("exists already"));

    // Capitals in the address still lead to the account created above, as the equal uid shows.
    const auto signedIn = Await<UserResult>(
        [&](auto done) { Auth().SignInWithEmail("TESTER@example.org", std::string(kPassword), done); });
    ASSERT_TRUE(signedIn.Ok()) << signedIn.error;
    EXPECT_EQ(signedIn.value->uid, created.value->uid);
    EXPECT_FALSE(DatabaseHolds(profile.Path(), kPassword));
    EXPECT_FALSE(log.Contains(kPassword));
}

TEST_F(AuthenticationTest, TheLastUserStaysSignedInUntilSigningOut) {
    int changes = 0;
    Auth().OnStateChanged.Subscribe(&listener, [&] { ++changes; });
    const std::string uid = SignInGuest();
    EXPECT_EQ(changes, 1);
    // No sign-out came before this restart, so the new run must find the same user; after the
    // SignOut below, the next run must find none.
    Restart();
    ASSERT_TRUE(Auth().CurrentUser());
    EXPECT_EQ(Auth().CurrentUser()->uid, uid);
    Auth().SignOut();
    Restart();
    EXPECT_FALSE(Auth().CurrentUser());
}

TEST_F(AuthenticationTest, AFaultedSignInChangesNoUser) {
    const std::string uid = SignInGuest();
    // Names neither a call nor an operation, so it strikes the next one, the sign-in below.
    Auth().faults.Add({.kind = FaultKind::Fail});
    const auto failed = Await<UserResult>([](auto done) { Auth().SignInAnonymously(done); });
    EXPECT_EQ(failed.error, FaultPlan::kInjectedFault);
    EXPECT_EQ(Auth().CurrentUser()->uid, uid);
}

TEST_F(AuthenticationTest, TheTestAccountComesFromTheProfileUnlessTheEnvironmentSetsIt) {
    // The environment takes precedence over the profile, so the expectations about the file would
    // not hold.
    if (std::getenv("VARNEL_TEST_EMAIL"))
        GTEST_SKIP() << "the environment sets the test account";
    EXPECT_FALSE(TestAccount::Find());
    WriteFileAtomically(profile.Path() / "test-account.json", R"({"email": "editor@example.org", "password": "pw"})");
    const std::optional<TestAccount> account = TestAccount::Find();
    ASSERT_TRUE(account);
    EXPECT_EQ(account->email, "editor@example.org");
    EXPECT_EQ(account->password, "pw");
    // The password is a number instead of text, so the whole account is turned down and the log
    // says what the file needs.
    WriteFileAtomically(profile.Path() / "test-account.json", R"({"email": "editor@example.org", "password": 7})");
    EXPECT_FALSE(TestAccount::Find());
    EXPECT_TRUE(log.Contains("test-account.json in the profile needs"));
}

} // namespace
} // namespace varnel

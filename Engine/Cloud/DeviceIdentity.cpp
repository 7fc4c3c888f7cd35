/*
 * Gives a device an identity derived from a random secret and issues codes tied to it.
 * Authenticate must succeed before RequestServerCode will issue one. The secret is loaded and read
 * on the backend's worker, whose jobs run in order, while the signed-in flag is used on the main
 * thread.
 */
#include "Engine/Cloud/DeviceIdentity.h"

#include "Engine/Cloud/CloudSecrets.h"
#include "Engine/Core/Files.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Text.h"

#include <sys/stat.h>

namespace varnel {
namespace {

constexpr int kSecretBytes = 32;
constexpr int kCodeBytes = 24;
constexpr std::size_t kPlayerIdLength = 16;
constexpr std::string_view kSecretFile = "device-secret";

bool IsWellFormed(std::string_view secret) {
    // 32 bytes make 64 characters, lower-case hex only; a shorter text or one with capitals is
    // refused.
    return secret.size() == kSecretBytes * 2 && secret.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

} // namespace

DeviceIdentity::DeviceIdentity() : DeviceIdentity(World::Options().profileFolder, CloudBackend::ProfileFile()) {}

DeviceIdentity::DeviceIdentity(std::filesystem::path folder, std::filesystem::path databaseFile)
    : _folder(std::move(folder)), _backend(std::move(databaseFile)) {}

void DeviceIdentity::Authenticate(std::function<void(CloudResult<std::string>)> callback) {
    std::function<CloudResult<std::string>(CloudDatabase&, int&)> call = [this](CloudDatabase&, int&) {
        // The database goes unused here, yet the backend opens it before this call, so a database
        // that cannot open fails the sign-in too.
        _secret = LoadOrMakeSecret();
        return CloudResult<std::string>("p" + CloudSecrets::Digest(_secret).substr(0, kPlayerIdLength));
    };
    _backend.Run<CloudResult<std::string>>(faults, "Authenticate", std::move(call),
                                           [this, callback = std::move(callback)](CloudResult<std::string> result) {
                                               // Set before the callback, which may therefore ask
                                               // for a server code at once. A later failed attempt
                                               // does not clear it.
                                               _isAuthenticated = _isAuthenticated || result.Ok();
                                               if (callback)
                                                   callback(std::move(result));
                                           });
}

void DeviceIdentity::RequestServerCode(std::function<void(CloudResult<std::string>)> callback) {
    if (!_isAuthenticated) {
        // Even this refusal arrives on a later frame, so the callback never runs inside the
        // request.
        Completions().Reply([callback = std::move(callback)] {
            if (callback)
                callback(CloudOutcome::Failure("The player is not signed in on this device"));
        });
        return;
    }
    std::function<CloudResult<std::string>(CloudDatabase&, int&)> call = [this](CloudDatabase& database, int&) {
        std::string code = CloudSecrets::RandomHex(kCodeBytes);
        // The table gets digests only; the plain code goes back to the caller.
        CloudDatabase::Statement(database, "INSERT INTO server_codes (code_hash, device_hash) VALUES (?1, ?2)")
            .Bind(1, CloudSecrets::Digest(code))
            .Bind(2, CloudSecrets::Digest(_secret))
            .Step();
        return CloudResult<std::string>(std::move(code));
    };
    _backend.Run<CloudResult<std::string>>(faults, "RequestServerCode", std::move(call), std::move(callback));
}

std::string DeviceIdentity::LoadOrMakeSecret() {
    // Signing in again reuses the secret in memory, which keeps the id stable even without a
    // folder, where nothing is written.
    if (IsWellFormed(_secret))
        return _secret;
    if (_folder.empty())
        return CloudSecrets::RandomHex(kSecretBytes);
    const std::filesystem::path file = _folder / kSecretFile;
    // Trimmed, so a trailing newline does no harm. A malformed file is replaced below, and the
    // player id changes with it.
    if (const std::optional<std::string> stored = ReadFile(file); stored && IsWellFormed(Trim(*stored)))
        return std::string(Trim(*stored));
    std::string secret = CloudSecrets::RandomHex(kSecretBytes);
    WriteFileAtomically(file, secret);
    ::chmod(file.c_str(), S_IRUSR | S_IWUSR);
    Log::Info("This device has a new game-services identity");
    return secret;
}

} // namespace varnel

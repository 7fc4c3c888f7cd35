/*
 * Keeps one random secret per device and derives from it the player id and the device hash that
 * ties server codes to an account. Authenticate loads or creates the secret on the worker, and its
 * successful answer opens the way for RequestServerCode. That stores digests of a new code and of
 * the secret, and hands the plain code to the caller alone. Placing the secret file is built so
 * that copies of the program started together agree on one secret.
 */
#include "Engine/Cloud/SignIn/DeviceIdentity.h"

#include "Engine/Cloud/SignIn/CloudSecrets.h"
#include "Engine/Core/Files.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Text.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace varnel {
namespace {

constexpr int kSecretBytes = 32;
constexpr int kCodeBytes = 24;
constexpr std::size_t kPlayerIdLength = 16;
constexpr std::string_view kSecretFile = "device-secret";

// Accepts exactly what RandomHex makes: 32 bytes are 64 lower-case hexadecimal digits. An empty or
// cut-off text fails on its length.
bool IsWellFormed(std::string_view secret) {
    return secret.size() == std::size_t{kSecretBytes} * 2 &&
           secret.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

// A missing and a damaged file both give nothing; LoadOrMakeSecret tells them apart by trying to
// place a new one. White space around the secret, such as a final newline, is ignored.
std::optional<std::string> ReadSecret(const std::filesystem::path& file) {
    const std::optional<std::string> stored = ReadFile(file);
    return stored && IsWellFormed(Trim(*stored)) ? std::optional(std::string(Trim(*stored))) : std::nullopt;
}

enum class Placing { Keep, Replace };

/// Puts the secret in `file`, readable by its owner alone from the first byte. Keeping, it never overwrites a file
/// there already and says whether it placed its own. Throws std::system_error.
bool PlaceSecret(const std::filesystem::path& file, std::string_view secret, Placing placing) {
    // The process id keeps two running copies from writing the same temporary file. It lies beside
    // the target because link and rename work only within one file system.
    const std::string temporary = fmt::format("{}.{}.tmp", file.string(), ::getpid());
    const int descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor < 0)
        throw std::system_error(errno, std::generic_category(), "Cannot write " + temporary);
    const bool written =
        ::write(descriptor, secret.data(), secret.size()) == std::ssize(secret) && ::fsync(descriptor) == 0;
    ::close(descriptor);
    // The content is complete and flushed before it gets its final name, so a reader never finds
    // half a secret. link fails with EEXIST when the name is taken, which makes Keep atomic;
    // rename replaces whatever is there.
    const bool placed = written && (placing == Placing::Keep ? ::link(temporary.c_str(), file.c_str())
                                                             : ::rename(temporary.c_str(), file.c_str())) == 0;
    // Saved before unlink, which may set errno itself. After a link, unlink removes only the
    // second name; after a rename it finds nothing to remove.
    const int error = errno;
    ::unlink(temporary.c_str());
    // An existing file is an ordinary "no" when keeping; the other failures throw.
    if (!placed && (!written || placing != Placing::Keep || error != EEXIST))
        throw std::system_error(error, std::generic_category(), "Cannot write " + file.string());
    return placed;
}

} // namespace

DeviceIdentity::DeviceIdentity() : DeviceIdentity(World::Options().profileFolder, CloudBackend::ProfileFile()) {}

DeviceIdentity::DeviceIdentity(std::filesystem::path folder, std::filesystem::path databaseFile)
    : _folder(std::move(folder)), _backend(std::move(databaseFile)) {}

void DeviceIdentity::Authenticate(std::function<void(CloudResult<std::string>)> callback) {
    std::function<CloudResult<std::string>(CloudDatabase&, int&)> call = [this](CloudDatabase&, int&) {
        // Stored in the member so that later calls reuse it, which matters most without a folder,
        // where no file could give it back. The id is "p" and 16 digits of the digest, 17
        // characters that do not show the secret.
        _secret = LoadOrMakeSecret();
        return CloudResult<std::string>("p" + CloudSecrets::Digest(_secret).substr(0, kPlayerIdLength));
    };
    _backend.Run<CloudResult<std::string>>(faults, "Authenticate", std::move(call),
                                           [this, callback = std::move(callback)](CloudResult<std::string> result) {
                                               // Once set, this stays set: a later failed call does
                                               // not sign the player out.
                                               _isAuthenticated = _isAuthenticated || result.Ok();
                                               if (callback)
                                                   callback(std::move(result));
                                           });
}

void DeviceIdentity::RequestServerCode(std::function<void(CloudResult<std::string>)> callback) {
    // The flag is set only by a successful answer, so the secret exists before a code is made from
    // it. The refusal goes through the completions too, like other answers.
    if (!_isAuthenticated) {
        Completions().Reply([callback = std::move(callback)] {
            if (callback)
                callback(CloudOutcome::Failure("The player is not signed in on this device"));
        });
        return;
    }
    std::function<CloudResult<std::string>(CloudDatabase&, int&)> call = [this](CloudDatabase& database, int&) {
        std::string code = CloudSecrets::RandomHex(kCodeBytes);
        // SignInByCode digests the code it is given and looks for this row. The device hash
        // depends on the secret alone, so each new code leads to the same account.
        CloudDatabase::Statement(database, "INSERT INTO server_codes (code_hash, device_hash) VALUES (?1, ?2)")
            .Bind(1, CloudSecrets::Digest(code))
            .Bind(2, CloudSecrets::Digest(_secret))
            .Step();
        return CloudResult<std::string>(std::move(code));
    };
    _backend.Run<CloudResult<std::string>>(faults, "RequestServerCode", std::move(call), std::move(callback));
}

std::string DeviceIdentity::LoadOrMakeSecret() {
    if (IsWellFormed(_secret))
        return _secret;
    if (_folder.empty())
        return CloudSecrets::RandomHex(kSecretBytes);
    const std::filesystem::path file = _folder / kSecretFile;
    if (std::optional<std::string> stored = ReadSecret(file))
        return std::move(*stored);
    // Another running copy may make one at the same moment: the first one placed is the device's.
    std::string secret = CloudSecrets::RandomHex(kSecretBytes);
    // Not placed means a file was there already: either another copy has just won, and its secret
    // is taken over, or the content is unusable.
    if (!PlaceSecret(file, secret, Placing::Keep)) {
        if (std::optional<std::string> theirs = ReadSecret(file))
            return std::move(*theirs);
        // A damaged file stands for no one.
        PlaceSecret(file, secret, Placing::Replace);
    }
    Log::Info("This device has a new game-services identity");
    return secret;
}

} // namespace varnel

/*
 * Reads and replaces whole files, finds the running program's folder through /proc, and owns
 * scratch folders tied to an object's lifetime. A file that cannot be opened reads as an empty
 * optional, whereas a failure to write or to make a folder throws. Replacement goes through a
 * temporary beside the target, because rename is atomic within one file system.
 */
#include "Engine/Core/Files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <system_error>

namespace varnel {
namespace {

constexpr mode_t kFileMode = 0666;

bool WriteAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        // An interrupted call counts as zero bytes written and is tried again; a short write goes
        // on with the rest.
        if (written < 0 && errno != EINTR)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(std::max<ssize_t>(written, 0)));
    }
    return true;
}

} // namespace

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::error_code ignored;
    std::ifstream file(path, std::ios::binary);
    if (!file || std::filesystem::is_directory(path, ignored))
        return std::nullopt;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
    // The process id keeps two running copies out of each other's temporary file.
    const std::string temporary = fmt::format("{}.{}.tmp", path.string(), ::getpid());
    const int descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, kFileMode);
    // Each step runs only when the one before succeeded, so the rename waits until the bytes are
    // synced.
    const bool replaced = descriptor >= 0 && WriteAll(descriptor, bytes) && ::fsync(descriptor) == 0 &&
                          ::rename(temporary.c_str(), path.c_str()) == 0;
    // Saved first, since close and unlink may change errno.
    const int error = errno;
    if (descriptor >= 0)
        ::close(descriptor);
    if (!replaced) {
        ::unlink(temporary.c_str());
        throw std::system_error(error, std::generic_category(), "Cannot write " + path.string());
    }
}

std::filesystem::path ProgramFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

TemporaryFolder::TemporaryFolder() {
    // mkdtemp fills in the six X in place, so this string ends up holding the real path.
    std::string pattern = std::filesystem::temp_directory_path() / "varnel-XXXXXX";
    if (!::mkdtemp(pattern.data()))
        throw std::system_error(errno, std::generic_category(), "Cannot create " + pattern);
    _path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

} // namespace varnel

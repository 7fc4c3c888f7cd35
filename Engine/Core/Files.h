#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace varnel {

/// Empty when the file cannot be read.
[[nodiscard]] std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// Replaces the file whole or not at all (temporary file, sync, rename). Throws std::system_error naming the path.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

/// The folder of the running program.
[[nodiscard]] std::filesystem::path ProgramFolder();

/// A new, empty folder that is removed with all it holds.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    [[nodiscard]] const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

} // namespace varnel

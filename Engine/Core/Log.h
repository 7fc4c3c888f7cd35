#pragma once

#include <fmt/format.h>

#include <filesystem>
#include <functional>
#include <string_view>

namespace varnel {

enum class LogLevel { Info, Warning, Error };

/// The process's log: a file of bounded size, with warnings and errors also on stderr. Any thread may write.
/// Writing a line of ordinary length allocates nothing.
namespace Log {

void Write(LogLevel level, std::string_view text);
void WriteFormatted(LogLevel level, fmt::string_view format, fmt::format_args arguments);

template <class... Args>
void Info(fmt::format_string<const Args&...> format, const Args&... args) {
    WriteFormatted(LogLevel::Info, format, fmt::make_format_args(args...));
}

template <class... Args>
void Warning(fmt::format_string<const Args&...> format, const Args&... args) {
    WriteFormatted(LogLevel::Warning, format, fmt::make_format_args(args...));
}

template <class... Args>
void Error(fmt::format_string<const Args&...> format, const Args&... args) {
    WriteFormatted(LogLevel::Error, format, fmt::make_format_args(args...));
}

/// Starts a new file; the previous one stays beside it as "*.old". Without a writable file the log goes on without.
void OpenFile(const std::filesystem::path& path);
void CloseFile();

/// Error lines written since the process started.
[[nodiscard]] int ErrorCount();

} // namespace Log

/// While it lives, receives every line in place of stderr. Listeners nest; the newest one wins.
class LogListener {
public:
    using Callback = std::function<void(LogLevel, std::string_view)>;

    explicit LogListener(Callback callback);
    ~LogListener();
    LogListener(const LogListener&) = delete;
    LogListener& operator=(const LogListener&) = delete;

private:
    Callback _previous;
};

/// Booleans as the game's texts spell them.
constexpr std::string_view BoolText(bool value) {
    return value ? "True" : "False";
}

} // namespace varnel

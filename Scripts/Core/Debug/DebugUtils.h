#pragma once

#include "Engine/Core/Log.h"
#include "Engine/Math/Vector.h"

#include <source_location>

namespace varnel {

/// A format string that also remembers where it was written.
template <class... Args>
struct LocatedFormat {
    consteval LocatedFormat(const char* format, std::source_location caller = std::source_location::current())
        : text(format), location(caller) {}

    fmt::format_string<const Args&...> text;
    std::source_location location;
};

/// Logging for the editor only, with the caller's file and line. In the game it formats nothing, so per-frame paths
/// may use it freely.
class DebugUtils {
    template <class... Args>
    using Format = LocatedFormat<std::type_identity_t<Args>...>;
    using Location = std::source_location;

public:
    static void Log(std::string_view message, Location caller = Location::current()) {
        Write(LogLevel::Info, caller, "{}", fmt::make_format_args(message));
    }
    static void LogWarning(std::string_view message, Location caller = Location::current()) {
        Write(LogLevel::Warning, caller, "{}", fmt::make_format_args(message));
    }
    static void LogError(std::string_view message, Location caller = Location::current()) {
        Write(LogLevel::Error, caller, "{}", fmt::make_format_args(message));
    }

    template <class... Args>
    static void LogFormat(Format<Args...> format, const Args&... args) {
        Write(LogLevel::Info, format.location, format.text, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void LogWarningFormat(Format<Args...> format, const Args&... args) {
        Write(LogLevel::Warning, format.location, format.text, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void LogErrorFormat(Format<Args...> format, const Args&... args) {
        Write(LogLevel::Error, format.location, format.text, fmt::make_format_args(args...));
    }

private:
    static void Write(LogLevel level, Location caller, fmt::string_view format, fmt::format_args arguments);
};

/// Plain logging and debug lines for the editor only.
namespace CustomDebug {

void DrawLine(Vec3 start, Vec3 end);
void EditorLog(std::string_view message);
void EditorLogWarning(std::string_view message);
void EditorLogError(std::string_view message);

} // namespace CustomDebug
} // namespace varnel

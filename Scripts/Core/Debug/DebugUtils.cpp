/*
 * Passes messages on to the engine's log, in the editor only.
 */
#include "Scripts/Core/Debug/DebugUtils.h"

#include "Engine/Loop/World.h"

namespace varnel {
namespace {

void WriteInEditor(LogLevel level, std::string_view message) {
    if (World::IsEditor())
        Log::Write(level, message);
}

} // namespace

void DebugUtils::Write(LogLevel level, Location caller, fmt::string_view format, fmt::format_args arguments) {
    // Leaving before the formatting is what makes a call cheap in the game.
    if (!World::IsEditor())
        return;
    const std::string file = std::filesystem::path(caller.file_name()).filename();
    varnel::Log::Write(level, fmt::format("{} ({}:{})", fmt::vformat(format, arguments), file, caller.line()));
}

void CustomDebug::EditorLog(std::string_view message) {
    WriteInEditor(LogLevel::Info, message);
}

void CustomDebug::EditorLogWarning(std::string_view message) {
    WriteInEditor(LogLevel::Warning, message);
}

void CustomDebug::EditorLogError(std::string_view message) {
    WriteInEditor(LogLevel::Error, message);
}

} // namespace varnel

/*
 * Sends log lines to a file that is rolled over by size, and also to the newest listener or,
 * without one, to stderr. The state sits in one LogState behind one mutex, which Write holds while
 * it counts errors, writes the file and calls the listener, so lines from several threads do not
 * mix.
 */
#include "Engine/Core/Log.h"

#include <array>
#include <fstream>
#include <iostream>
#include <mutex>
#include <utility>

namespace varnel {
namespace {

constexpr std::size_t kMaxFileBytes = 4 << 20;
constexpr std::array<std::string_view, 3> kPrefixes{"", "warning: ", "error: "};

struct LogState {
    // Recursive, because the listener runs with the lock held and may itself write a line.
    std::recursive_mutex mutex;
    std::filesystem::path path;
    std::ofstream file;
    std::size_t fileBytes = 0;
    int errorCount = 0;
    LogListener::Callback listener;
    std::string lastOnConsole;
};

LogState& State() {
    // Built on first use, so code that logs during static initialization finds it ready.
    static LogState state;
    return state;
}

void StartNewFile(LogState& state) {
    state.file.close();
    std::error_code ignored;
    std::filesystem::create_directories(state.path.parent_path(), ignored);
    // Replaces an older ".old" file. On a first run there is nothing to rename, and that error is
    // ignored.
    std::filesystem::rename(state.path, std::filesystem::path(state.path) += ".old", ignored);
    state.file.open(state.path, std::ios::trunc);
    state.fileBytes = 0;
}

void WriteToFile(LogState& state, LogLevel level, std::string_view text) {
    if (!state.file.is_open())
        return;
    // Checked before writing, so the file passes the limit by at most one line.
    if (state.fileBytes > kMaxFileBytes)
        StartNewFile(state);
    const std::string_view prefix = kPrefixes[static_cast<std::size_t>(level)];
    state.file << prefix << text << '\n';
    state.fileBytes += prefix.size() + text.size() + 1;
    // Errors leave the stream's buffer at once, so they are not lost if the process dies right
    // after.
    if (level == LogLevel::Error)
        state.file.flush();
}

// A warning that repeats every frame would bury the terminal, so repeats reach only the file.
void WriteToConsole(LogState& state, LogLevel level, std::string_view text) {
    if (level == LogLevel::Info || text == state.lastOnConsole)
        return;
    // Only the last line is remembered: the warnings A, A, B, A print as A, B, A.
    state.lastOnConsole = text;
    std::cerr << kPrefixes[static_cast<std::size_t>(level)] << text << '\n';
}

} // namespace

void Log::Write(LogLevel level, std::string_view text) {
    LogState& state = State();
    const std::scoped_lock lock(state.mutex);
    if (level == LogLevel::Error)
        ++state.errorCount;
    WriteToFile(state, level, text);
    if (state.listener)
        state.listener(level, text);
    else
        WriteToConsole(state, level, text);
}

void Log::WriteFormatted(LogLevel level, fmt::string_view format, fmt::format_args arguments) {
    fmt::memory_buffer text;
    fmt::vformat_to(fmt::appender(text), format, arguments);
    Write(level, {text.data(), text.size()});
}

void Log::OpenFile(const std::filesystem::path& path) {
    const std::scoped_lock lock(State().mutex);
    State().path = path;
    StartNewFile(State());
}

void Log::CloseFile() {
    const std::scoped_lock lock(State().mutex);
    State().file.close();
}

int Log::ErrorCount() {
    const std::scoped_lock lock(State().mutex);
    return State().errorCount;
}

LogListener::LogListener(Callback callback) {
    const std::scoped_lock lock(State().mutex);
    _previous = std::exchange(State().listener, std::move(callback));
}

LogListener::~LogListener() {
    const std::scoped_lock lock(State().mutex);
    // Puts back what this listener replaced, so listeners must end in the reverse order of their
    // creation.
    State().listener = std::move(_previous);
}

} // namespace varnel

#pragma once

#include "Engine/Core/Files.h"
#include "Engine/Core/Json.h"

#include <filesystem>
#include <iosfwd>
#include <memory>
#include <optional>

namespace varnel {

class GameRun;
class Window;

struct DriveOptions {
    std::uint64_t seed = 1;
    int framesPerSecond = 60;
    /// A throwaway one when empty.
    std::filesystem::path profile;
    bool isEditor = false;
    int width = 1280;
    int height = 720;
    std::string scene = "BootstrapScene";
};

/// Plays the real game without a display, on simulated time and as fast as it can, through the same input path as
/// a player's. It draws only for screenshots. One command a line; each gets one JSON line in answer.
class Driver {
public:
    /// Throws PlatformError without GL, and std::runtime_error when the game does not start.
    explicit Driver(DriveOptions options);
    ~Driver();

    /// {"ok":true}, a state, or {"ok":false,"error":"..."}.
    Json Run(std::string_view command);

    /// Plays past what stands between the start and play, by input as a player would: the loading screen, the ads
    /// question (declined) and the main menu's countdown. Returns the first answer that failed, or nothing.
    std::optional<Json> PlayPastMenus();

    /// Runs every line of `script`, answering on `answers`. Returns the exit status: 1 if any command failed.
    int RunScript(std::istream& script, std::ostream& answers);

    /// For tools that measure the game the driver has brought to a point: they run its frames themselves.
    [[nodiscard]] GameRun& GetGameRun() { return *_game; }
    [[nodiscard]] Window& GetWindow() { return *_window; }

private:
    void Wait(double seconds);
    void Frame();
    Json Click(std::string_view target);
    Json Screenshot(const std::filesystem::path& file);

    DriveOptions _options;
    std::optional<TemporaryFolder> _throwawayProfile;
    std::unique_ptr<Window> _window;
    std::unique_ptr<GameRun> _game;
    /// The process's error count before this game started.
    int _errorsBefore = 0;
};

} // namespace varnel

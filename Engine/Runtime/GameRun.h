#pragma once

#include "Engine/Audio/AudioOutput.h"
#include "Engine/Loop/World.h"

#include <filesystem>
#include <memory>
#include <string>

namespace varnel {

struct GameRunOptions {
    WorldOptions world;
    std::filesystem::path contentFolder;
    std::string firstScene = "BootstrapScene";
    AudioOutput::Kind audio = AudioOutput::Kind::Speakers;
};

/// One run of the game: a world over the content, started in its first scene, logging to the profile's
/// "varnel.log". It ends the world, and with it every scene and asset, when it is destroyed.
class GameRun {
public:
    /// Checks all content first. Empty, after writing each content error to the log, when anything is wrong, or
    /// when the first scene cannot be loaded.
    [[nodiscard]] static std::unique_ptr<GameRun> Start(const GameRunOptions& options);
    ~GameRun();
    GameRun(const GameRun&) = delete;
    GameRun& operator=(const GameRun&) = delete;

    /// Runs one frame that lasts that many real seconds.
    void Tick(double realSeconds) { _world.Tick(realSeconds); }
    /// Draws the frame into framebuffer 0 of the current GL context.
    void Draw();

    /// $XDG_DATA_HOME/varnel, or ~/.local/share/varnel; the working folder when neither is known.
    [[nodiscard]] static std::filesystem::path DefaultProfileFolder();

private:
    explicit GameRun(const GameRunOptions& options);

    /// Closes the profile's log once the world, which logs as it ends, is gone: a later game in the same process
    /// opens its own.
    struct LogFileCloser {
        LogFileCloser() = default;
        LogFileCloser(const LogFileCloser&) = delete;
        LogFileCloser& operator=(const LogFileCloser&) = delete;
        ~LogFileCloser();
    };

    LogFileCloser _logFile;
    World _world;
};

} // namespace varnel

/*
 * Turns the command line into GameOptions, opens the window, starts the game and runs the frame
 * loop until the window or the game asks to stop. Play holds the whole session, and its result
 * becomes the exit code: 0 after a normal end, 1 when the game does not start. A PlatformError
 * thrown anywhere in Play is printed by main and also gives 1.
 */
#include "Engine/Core/Log.h"
#include "Engine/DebugGui/DebugGuiContext.h"
#include "Engine/Loop/Screen.h"
#include "Engine/Platform/FramePacer.h"
#include "Engine/Platform/Window.h"
#include "Engine/Runtime/CommandLine.h"
#include "Engine/Runtime/GameRun.h"

#include <random>

using namespace varnel;

namespace {

struct GameOptions {
    bool isEditor = false;
    std::string scene = "BootstrapScene";
    std::filesystem::path profile = GameRun::DefaultProfileFolder();
    // Drawn afresh at each launch unless --seed replaces it, so repeating a run's random choices
    // needs that option.
    std::uint64_t seed = std::random_device()();
    int width = 1280;
    int height = 720;
};

int Play(const GameOptions& options) {
    // Declared before the game, so it is destroyed after it on every way out of Play.
    Window window({.size = {options.width, options.height}});
    Log::Info("Drawing with {}", window.RendererName());
    const std::unique_ptr<GameRun> game = GameRun::Start({
        .world = {.seed = options.seed,
                  .isEditor = options.isEditor,
                  .isSimulated = false,
                  .profileFolder = options.profile,
                  .startedAt = std::chrono::system_clock::now()},
        .firstScene = options.scene,
    });
    if (!game)
        return 1;
    Service<DebugGuiContext>().Attach(window);
    FramePacer pacer;
    // Events are pumped before the quit test and before the tick. A quit requested during Tick
    // still lets that frame be drawn and presented.
    while (window.PumpEvents() && !World::WantsToQuit()) {
        game->Tick(pacer.WaitForNextFrame(Screen().targetFrameRate));
        game->Draw();
        Service<DebugGuiContext>().Draw();
        window.Present();
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    GameOptions options;
    CommandLine line("Varnel: swing through the city on web lines. Saves and the log live in the profile folder.");
    line.Add("--editor", options.isEditor, "Editor build: editor-only logs, debug drawing, the editor's sign-in")
        .Add("--scene", options.scene, "The first scene, such as DevelopmentScene")
        .Add("--profile", options.profile, "Where saves, preferences and the log live")
        .Add("--seed", options.seed, "Seed of the game's random choices")
        .AddSize("--size", options.width, options.height, "The window's size, such as 1280x720");
    // A status means the program ends here with that code; without one, the options are filled in
    // and play begins.
    if (const std::optional<int> status = line.Parse(argc, argv))
        return *status;
    try {
        return Play(options);
    } catch (const PlatformError& error) {
        fmt::print(stderr, "Varnel cannot start: {}\n", error.what());
        return 1;
    }
}

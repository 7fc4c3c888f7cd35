#pragma once

#include "Engine/Objects/Event.h"

#include <chrono>
#include <filesystem>
#include <memory>

namespace varnel {

/// The moments of a frame, in the order World::Tick goes through them.
enum class Phase {
    Input,            ///< Devices and finished background work report.
    BeforePhysics,    ///< Once a frame, before any step.
    FixedUpdate,      ///< For each due physics step: game code,
    PhysicsStep,      ///< the simulation and its contacts,
    AfterPhysicsStep, ///< and the routines that waited for it.
    AfterPhysics,     ///< Once a frame: bodies are placed between their last two steps.
    Start,            ///< First-frame hooks.
    Update,
    Routines,   ///< Routines, delayed calls and tweens.
    Navigation, ///< Agents move.
    Animation,  ///< Poses, animation events and IK.
    LateUpdate,
    Cameras,
    Presentation, ///< What only follows the game: particles, UI layout, sound.
    EndOfFrame,
    Destruction,
    // Outside Tick: run by whoever draws the frame.
    Gizmos,
    DebugGui,
    // Once, as the world ends.
    CloseRoutines,
    CloseScenes,
    CloseAssets,
    Count
};

struct WorldOptions {
    std::uint64_t seed = 1;
    /// Editor-only logs, debug drawing and sign-in.
    bool isEditor = false;
    /// False in tools that work on content: no component hook runs and no asset is initialised.
    bool isPlaying = true;
    /// Frames are not paced by a real clock, so background work must finish at repeatable frames.
    bool isSimulated = true;
    /// Where preferences, saves and the log live.
    std::filesystem::path profileFolder;
    /// The calendar time of the first frame.
    std::chrono::system_clock::time_point startedAt = std::chrono::sys_days{std::chrono::year{2030} / 1 / 1};
};

/// One run of the game: the frame loop and everything that would otherwise be static. One exists at a time.
class World {
public:
    explicit World(WorldOptions options = {});
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    /// Throws std::logic_error when no world exists.
    [[nodiscard]] static World& Current() { return _current ? *_current : ThrowNoWorld(); }
    [[nodiscard]] static bool Exists() { return _current != nullptr; }
    [[nodiscard]] static const WorldOptions& Options() { return Current()._options; }
    [[nodiscard]] static bool IsEditor() { return Options().isEditor; }
    [[nodiscard]] static bool IsPlaying() { return Options().isPlaying; }
    [[nodiscard]] static bool IsClosing() { return Current()._isClosing; }

    /// A handler that throws is logged, and the frame goes on.
    [[nodiscard]] static Event<>& On(Phase phase) { return Current()._phases[static_cast<std::size_t>(phase)]; }
    static void Run(Phase phase) { On(phase).RaiseGuarded(); }

    /// Asks whoever runs the loop to end it after this frame.
    static void Quit() { Current()._wantsToQuit = true; }
    [[nodiscard]] static bool WantsToQuit() { return Current()._wantsToQuit; }

    /// Runs one frame that lasts that many real seconds.
    void Tick(double realSeconds);

private:
    template <class T>
    friend T& Service();
    template <class T>
    friend T* FindService();
    template <class T>
    static inline T* _service = nullptr;

    [[noreturn]] static World& ThrowNoWorld();

    static inline World* _current = nullptr;

    WorldOptions _options;
    std::array<Event<>, static_cast<std::size_t>(Phase::Count)> _phases;
    std::vector<std::unique_ptr<void, void (*)(void*)>> _services;
    bool _isClosing = false;
    bool _wantsToQuit = false;
};

/// The current world's one `T`: default-constructed on first use, destroyed with the world after all scene objects
/// and assets, newest first. Mutable state that would be static lives here, so that a new world starts clean.
template <class T>
T& Service() {
    if (!World::_service<T>) [[unlikely]] {
        World& world = World::Current();
        World::_service<T> = new T;
        world._services.emplace_back(World::_service<T>, [](void* service) {
            delete static_cast<T*>(service);
            World::_service<T> = nullptr;
        });
    }
    return *World::_service<T>;
}

/// Null until something has used the service.
template <class T>
T* FindService() {
    return World::_service<T>;
}

} // namespace varnel

#include "Tests/Sturdy/MixedPlay.h"

#include "Engine/Loop/Time.h"
#include "Engine/Scene/Scenes.h"
#include "Scripts/Combat/Health/CharacterBase.h"

#include <fstream>

#if defined(__SANITIZE_ADDRESS__)
// Of the address sanitizer's runtime, which is linked whenever this is compiled.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace varnel {
namespace {

/// Every key the game listens to, the pause key among them.
constexpr std::array kKeys{"w", "a", "s", "d", "e", "k", "space", "z", "l", "n", "backquote"};
/// The one button a restless player must not press: it ends the run.
constexpr std::string_view kEndsTheGame = "Quit Game";

constexpr double kShortestWait = 0.05;
constexpr double kLongestWait = 0.6;
/// Of the moves, the share that clicks a button rather than pressing a key or the stick.
constexpr double kClickShare = 0.08;
constexpr double kStickShare = 0.2;

} // namespace

MixedPlay::MixedPlay(Driver& driver, Options options)
    : _driver(driver), _options(options), _random(options.seed), _nextDeath(options.deathEvery) {}

void MixedPlay::Play(double seconds) {
    const double end = _played + seconds;
    std::uniform_real_distribution<double> wait(kShortestWait, kLongestWait);
    while (_played < end) {
        PressSomething();
        const double step = std::min(wait(_random), end - _played);
        _driver.Run(fmt::format("wait {:.3f}", step));
        _played += step;
        if (_options.deathEvery > 0 && _played >= _nextDeath) {
            Die();
            _nextDeath += _options.deathEvery;
        }
    }
}

void MixedPlay::PressSomething() {
    const double choice = std::uniform_real_distribution<double>(0, 1)(_random);
    // A paused game waits for a button, and the player is quick to press one.
    if (choice < kClickShare || Time::Scale() == 0) {
        ClickSomething();
        return;
    }
    if (choice < kClickShare + kStickShare) {
        std::uniform_real_distribution<double> axis(-1, 1);
        const double x = axis(_random);
        const double y = axis(_random);
        _driver.Run(fmt::format("stick left {:.2f} {:.2f}", x, y));
        return;
    }
    const char* key = kKeys[std::uniform_int_distribution<std::size_t>(0, kKeys.size() - 1)(_random)];
    const bool down = std::bernoulli_distribution(0.5)(_random);
    _driver.Run(fmt::format("key {} {}", key, down ? "down" : "up"));
}

void MixedPlay::ClickSomething() {
    const Json state = _driver.Run("state");
    std::vector<std::string> buttons;
    for (const Json& button : state["buttons"].AsArray())
        if (button.AsString() != kEndsTheGame)
            buttons.push_back(button.AsString());
    if (buttons.empty())
        return;
    _driver.Run(
        fmt::format("click {}", buttons[std::uniform_int_distribution<std::size_t>(0, buttons.size() - 1)(_random)]));
}

void MixedPlay::Die() {
    const Handle<SceneObject> player = Scenes().FindWithTag("Player");
    const Handle<CharacterBase> character = player ? player->GetComponent<CharacterBase>() : nullptr;
    if (character && !character->IsDead())
        character->TakeDamage(character->CurrentHealth + 1, kForward);
}

Json RunState(Driver& driver) {
    const Json told = driver.Run("state");
    Json state;
    for (const auto& [name, value] : told.AsObject())
        if (name != "errors")
            state.Set(name, value);
    return state;
}

std::size_t MemoryInUse() {
#if defined(__SANITIZE_ADDRESS__)
    // The process's pages would count the memory that the sanitizer holds back from reuse.
    return __sanitizer_get_current_allocated_bytes();
#else
    std::ifstream status("/proc/self/status");
    constexpr std::string_view kResident = "VmRSS:";
    constexpr std::size_t kKilobyte = 1024;
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(kResident))
            return static_cast<std::size_t>(std::strtoull(line.c_str() + kResident.size(), nullptr, 10)) * kKilobyte;
    return 0;
#endif
}

} // namespace varnel

#pragma once

#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Core/Files.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/Scenes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace varnel {

/// Collects the log. Any error line that the test has not claimed with TakeErrors fails it.
class LogRecorder {
public:
    LogRecorder();
    ~LogRecorder();

    [[nodiscard]] int Count(std::string_view text) const;
    [[nodiscard]] bool Contains(std::string_view text) const { return Count(text) > 0; }
    std::vector<std::string> TakeErrors() { return std::exchange(_errors, {}); }

private:
    std::map<std::string, int, std::less<>> _lines;
    std::vector<std::string> _errors;
    LogListener _listener;
};

/// Parsed once for all tests.
[[nodiscard]] const ContentFiles& ShippedContent();

/// A running, empty world over the shipped content, with a throwaway profile and simulated time.
class WorldTest : public testing::Test {
protected:
    WorldTest() { Restart(); }

    /// Ends the world and starts a new one with `options` and the same profile. `assets` is a JSON list that adds to
    /// the content under Data/, replacing any assets of the same name and class.
    void Restart(std::string_view assets = "[]");

    /// Instantiates an object written like a template, without the "$type".
    SceneObject& Spawn(std::string_view json);

    void Step(int frames = 1);
    /// Real seconds, rounded to whole frames.
    void Run(float seconds);
    /// Steps until the condition holds; false when that many seconds were not enough.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float seconds = 10);

    LogRecorder log;
    TemporaryFolder profile;
    WorldOptions options{.profileFolder = profile.Path()};
    int framesPerSecond = 50;
    /// An owner for the test's own subscriptions and routines.
    Object listener;
    std::optional<World> world;
};

MATCHER_P2(IsNear, expected, tolerance, fmt::format("is within {} of {}", tolerance, expected)) {
    *result_listener << fmt::format("which is {}", arg);
    return Distance(arg, expected) <= tolerance;
}

inline auto IsNear(Vec3 expected) {
    return IsNear(expected, 0.001f);
}

} // namespace varnel

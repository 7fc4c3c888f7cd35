#pragma once

#include "Engine/Core/Json.h"

#include <string>

namespace varnel {

struct BenchOptions {
    int width = 960;
    int height = 540;
    /// A name from the quality table.
    std::string quality = "Low";
    /// Frames measured after the game has booted.
    int frames = 600;
};

/// Runs the real game headless and measures it while the camera flies down an avenue, as fast as the machine goes.
/// Frames are drawn and finished one by one, so what is measured is what a player's frame costs.
class Benchmark {
public:
    explicit Benchmark(BenchOptions options) : _options(std::move(options)) {}

    /// {"flight": {...}, "boot_s": ...}. Throws std::runtime_error when the game cannot start.
    [[nodiscard]] Json Run() const;
    /// The same as a table for people.
    [[nodiscard]] static std::string Table(const Json& results);

private:
    BenchOptions _options;
};

} // namespace varnel

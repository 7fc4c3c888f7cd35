#pragma once

#include "Engine/Core/Json.h"

#include <filesystem>
#include <string>
#include <vector>

namespace varnel {

struct BenchOptions {
    int width = 960;
    int height = 540;
    /// A name from the quality table.
    std::string quality = "Low";
    /// Frames measured in each scenario once play has settled.
    int frames = 600;
    /// One of Benchmark::ScenarioNames(); all of them when empty.
    std::string scenario;
    /// When set, the last frame of each scenario is saved as SHOT-SCENARIO.png, to look at what was measured.
    std::filesystem::path shot;
};

/// Runs the real game headless, one fresh game per scenario, and measures it while the player plays by input:
///   swing     forward held and the swing button in a beginner's rhythm, down the avenue through the traffic;
///   fight     twelve enemies of every kind around the player, who attacks by input;
///   swing_4x  the swing in a city with four times the buildings, on the same streets.
/// Frames are drawn and finished one by one, so what is measured is what a player's frame costs. The processor
/// times ("sim_cpu_ms_median", "draw_cpu_ms_median" over all threads, "draw_thread_cpu_ms_median" on the game's own
/// thread, where a software rasteriser shades vertices while its own threads wait) compare runs on a busy machine,
/// where the wall-clock figures do not. The peak memory is that of the hungriest game: memory an ended game freed
/// goes back to the system before the next one starts.
class Benchmark {
public:
    explicit Benchmark(BenchOptions options) : _options(std::move(options)) {}

    /// {"swing": {"sim_ms_median", "sim_ms_p99", "physics_ms_median", "draw_calls", "fps",
    /// "allocations_per_frame", ...}, ..., "boot_s": ..., "peak_rss_mb": ...}. Throws std::runtime_error when the
    /// game cannot start, a scenario is unknown or play cannot be reached.
    [[nodiscard]] Json Run() const;
    /// The same as a table for people.
    [[nodiscard]] static std::string Table(const Json& results);
    [[nodiscard]] static std::vector<std::string> ScenarioNames();

private:
    BenchOptions _options;
};

} // namespace varnel

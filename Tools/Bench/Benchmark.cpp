#include "Tools/Bench/Benchmark.h"

#include "Engine/Core/Files.h"
#include "Engine/Loop/Screen.h"
#include "Engine/Platform/Window.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/RenderPipeline.h"
#include "Engine/Render/Visibility/QualitySettings.h"
#include "Engine/Runtime/Session.h"
#include "Engine/Scene/SceneObject.h"
#include "Tools/Drive/Driver.h"

#include <chrono>

namespace varnel {
namespace {

using Stopwatch = std::chrono::steady_clock;

constexpr double kFrameSeconds = 1.0 / 60;
/// The flight: up the avenue that runs north through downtown just east of the centre (x from 49 to 75 in the
/// city of Content/City/City.json), from the southern midtown to the northern, at the height of a swing over the
/// traffic.
constexpr Vec3 kFlightStart{62, 30, -450};
constexpr Vec3 kFlightEnd{62, 30, 450};

double MillisecondsSince(Stopwatch::time_point start) {
    return std::chrono::duration<double, std::milli>(Stopwatch::now() - start).count();
}

/// The value below which that share of the samples lies.
double Percentile(std::vector<double> samples, double share) {
    if (samples.empty())
        return 0;
    const auto index = static_cast<std::size_t>(share * static_cast<double>(samples.size() - 1));
    std::ranges::nth_element(samples, samples.begin() + static_cast<std::ptrdiff_t>(index));
    return samples[index];
}

void SetQuality(std::string_view name) {
    const auto levels = Quality().Levels();
    const auto found = std::ranges::find(levels, name, &QualityLevel::name);
    if (found == levels.end())
        throw std::runtime_error(fmt::format("no quality level is called '{}'", name));
    Quality().SetLevel(static_cast<int>(found - levels.begin()));
}

struct Samples {
    std::vector<double> simulation;
    std::vector<double> frames;
    std::vector<double> drawCalls;
};

Json Summary(const Samples& samples) {
    const double totalMs = std::accumulate(samples.frames.begin(), samples.frames.end(), 0.0);
    Json summary;
    summary.Set("sim_ms_median", Percentile(samples.simulation, 0.5));
    summary.Set("sim_ms_p99", Percentile(samples.simulation, 0.99));
    summary.Set("frame_ms_median", Percentile(samples.frames, 0.5));
    summary.Set("frame_ms_p99", Percentile(samples.frames, 0.99));
    summary.Set("draw_calls", Percentile(samples.drawCalls, 1));
    summary.Set("fps", totalMs > 0 ? 1000.0 * static_cast<double>(samples.frames.size()) / totalMs : 0.0);
    return summary;
}

} // namespace

Json Benchmark::Run() const {
    const Stopwatch::time_point launched = Stopwatch::now();
    Driver driver({.width = _options.width, .height = _options.height});
    Session* const session = &driver.GetSession();
    Window& window = driver.GetWindow();
    session->Draw();
    window.WaitForGpu();
    const double bootSeconds = MillisecondsSince(launched) / 1000;

    if (const std::optional<Json> failed = driver.PlayPastMenus())
        throw std::runtime_error(fmt::format("Could not get into play: {}", (*failed)["error"].AsString()));
    SetQuality(_options.quality);
    const Handle<Camera> camera = Camera::Main();
    if (!camera)
        throw std::runtime_error("The game has no camera to fly");

    Samples samples;
    for (int frame = 0; frame < _options.frames; ++frame) {
        const float progress = static_cast<float>(frame) / static_cast<float>(std::max(1, _options.frames - 1));
        const Stopwatch::time_point start = Stopwatch::now();
        session->Tick(kFrameSeconds);
        samples.simulation.push_back(MillisecondsSince(start));
        // After the frame, so that the player's camera rig does not take the camera back before it is drawn.
        camera->Owner().SetPosition(glm::mix(kFlightStart, kFlightEnd, progress));
        camera->Owner().LookAlong(kFlightEnd - kFlightStart);
        session->Draw();
        window.WaitForGpu();
        samples.frames.push_back(MillisecondsSince(start));
        samples.drawCalls.push_back(Service<RenderPipeline>().DrawCalls());
    }

    Json results;
    results.Set("flight", Summary(samples));
    results.Set("boot_s", bootSeconds);
    results.Set("quality", _options.quality);
    results.Set("size", fmt::format("{}x{}", _options.width, _options.height));
    return results;
}

std::string Benchmark::Table(const Json& results) {
    std::string table = fmt::format("{:<10} {:>9} {:>9} {:>10} {:>10} {:>6} {:>7}\n", "scenario", "sim ms", "sim p99",
                                    "frame ms", "frame p99", "draws", "fps");
    for (const auto& [name, scenario] : results.AsObject()) {
        if (!scenario.IsObject())
            continue;
        table += fmt::format("{:<10} {:>9.3f} {:>9.3f} {:>10.2f} {:>10.2f} {:>6} {:>7.1f}\n", name,
                             scenario["sim_ms_median"].AsNumber(), scenario["sim_ms_p99"].AsNumber(),
                             scenario["frame_ms_median"].AsNumber(), scenario["frame_ms_p99"].AsNumber(),
                             scenario["draw_calls"].AsNumber(), scenario["fps"].AsNumber());
    }
    table += fmt::format("boot {:.2f} s at {} on {}\n", results["boot_s"].AsNumber(), results["size"].AsString(),
                         results["quality"].AsString());
    return table;
}

} // namespace varnel

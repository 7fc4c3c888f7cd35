#include "Tools/Bench/Benchmark.h"

#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Loop/Memory.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Platform/Window.h"
#include "Engine/Render/RenderPipeline.h"
#include "Engine/Render/Visibility/QualitySettings.h"
#include "Engine/Runtime/GameRun.h"
#include "Engine/Scene/Scenes.h"
#include "Scripts/Core/Variables/ScriptableVariableHolder.h"
#include "Scripts/Enemy/Spawning/EnemySpawnConfigSO.h"
#include "Scripts/Environment/City/CityGenerator.h"
#include "Tools/Bench/AllocationTally.h"
#include "Tools/Drive/Driver.h"

#include <chrono>
#include <fstream>

namespace varnel {
namespace {

using Stopwatch = std::chrono::steady_clock;

constexpr double kFrameSeconds = 1.0 / 60;
/// Frames played after the countdown before measuring, so that what play sets up once is not counted.
constexpr int kSettlingFrames = 30;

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

double Mean(const std::vector<double>& samples) {
    return samples.empty() ? 0
                           : std::accumulate(samples.begin(), samples.end(), 0.0) / static_cast<double>(samples.size());
}

void SetQuality(std::string_view name) {
    const auto levels = Quality().Levels();
    const auto found = std::ranges::find(levels, name, &QualityLevel::name);
    if (found == levels.end())
        throw std::runtime_error(fmt::format("no quality level is called '{}'", name));
    Quality().SetLevel(static_cast<int>(found - levels.begin()));
}

/// The most memory the process has held at once, as the kernel tells it; 0 where it does not.
double PeakMemoryMegabytes() {
    std::ifstream status("/proc/self/status");
    constexpr std::string_view kPeak = "VmHWM:";
    for (std::string line; std::getline(status, line);) {
        if (!line.starts_with(kPeak))
            continue;
        constexpr double kKilobytesPerMegabyte = 1024;
        return std::strtod(line.c_str() + kPeak.size(), nullptr) / kKilobytesPerMegabyte;
    }
    return 0;
}

/// Processor time so far, of the calling thread or of all the process's threads. Unlike the clock on the wall it
/// hardly moves when other programs share the processor.
double ProcessorMilliseconds(clockid_t clock) {
    timespec spent{};
    clock_gettime(clock, &spent);
    constexpr double kMillisecondsPerSecond = 1000;
    constexpr double kNanosecondsPerMillisecond = 1e6;
    return static_cast<double>(spent.tv_sec) * kMillisecondsPerSecond +
           static_cast<double>(spent.tv_nsec) / kNanosecondsPerMillisecond;
}

Vec3 PlayerPosition() {
    const Handle<SceneObject> player = Scenes().FindWithTag("Player");
    if (!player)
        throw std::runtime_error("The game has no player");
    return player->Position();
}

std::size_t BuildingCount() {
    const Handle<CityGenerator> city = Scenes().FindComponent<CityGenerator>();
    return city ? city->Layout().BuildingCount() : 0;
}

// What the player does.

/// Forward held, the swing button held for a beat and let go for a shorter one, as a player new to the game does.
void SwingInARhythm(Driver& driver, double seconds) {
    constexpr double kHold = 1.2;
    constexpr double kLetGo = 0.6;
    driver.Run("key w down");
    driver.Run(std::fmod(seconds, kHold + kLetGo) < kHold ? "key e down" : "key e up");
}

/// The attack button tapped four times a second, with the stick swept round now and then to change target.
void AttackInARhythm(Driver& driver, double seconds) {
    constexpr double kBeat = 0.25;
    constexpr double kPressed = 0.1;
    constexpr double kTurnEvery = 3;
    driver.Run(std::fmod(seconds, kBeat) < kPressed ? "key k down" : "key k up");
    const double turn = seconds / kTurnEvery;
    driver.Run(std::fmod(turn, 1.0) < 0.1 ? fmt::format("stick left {:.2f} {:.2f}", std::sin(turn), std::cos(turn))
                                          : "stick left 0 0");
}

// How each scenario sets the game up.

/// Cuts the lots of every district so that the blocks, and so the streets, stay where they are while the number of
/// buildings grows about fourfold. Changes the loaded plan only, before the city is built from it.
void FillTheCityFourTimes() {
    constexpr float kLotShare = 0.25f;
    const Handle<Asset> plan = Assets().Load("City", CityPlan::StaticTypeInfo());
    if (!plan)
        throw std::runtime_error("The content has no city plan called City");
    for (CityDistrict& district : plan.As<CityPlan>()->districts)
        district.lotLength *= kLotShare;
}

/// Twelve enemies, the kinds in turn, in a ring around the player, who they know is there.
void SurroundThePlayer() {
    constexpr int kEnemies = 12;
    constexpr float kRingRadius = 5;
    struct Kind {
        CharacterCombatType type;
        std::string_view character;
    };
    constexpr std::array kKinds{Kind{CharacterCombatType::Melee, "insurgent"},
                                Kind{CharacterCombatType::Dual_Swords, "alien1"},
                                Kind{CharacterCombatType::Rifle, "alien2"}};
    const Vec3 center = PlayerPosition();
    for (int index = 0; index < kEnemies; ++index) {
        const Kind& kind = kKinds[static_cast<std::size_t>(index) % kKinds.size()];
        const Handle<Enemy> enemy = EnemySpawnConfigSO::Instance().Spawn(
            kind.type, CharacterAssetReference(std::string(kind.character)), {}, WeaponHand::Right);
        if (!enemy)
            throw std::runtime_error("The game could not spawn an enemy");
        const float angle = glm::two_pi<float>() * static_cast<float>(index) / kEnemies;
        enemy->Owner().SetPosition(center + kRingRadius * Vec3(std::cos(angle), 0, std::sin(angle)));
    }
    if (const Handle<BoolVariable> detected = ScriptableVariableHolder::Instance().IsPlayerDetected)
        detected->SetValue(true);
}

struct Scenario {
    std::string_view name;
    /// Runs before the first frame, on the content.
    void (*prepare)() = nullptr;
    /// Runs once play has begun.
    void (*begin)() = nullptr;
    /// Sets the input for the frame at so many seconds into the measured play.
    void (*play)(Driver&, double seconds) = nullptr;
};

constexpr std::array kScenarios{
    Scenario{.name = "swing", .play = SwingInARhythm},
    Scenario{.name = "fight", .begin = SurroundThePlayer, .play = AttackInARhythm},
    Scenario{.name = "swing_4x", .prepare = FillTheCityFourTimes, .play = SwingInARhythm},
};

const Scenario& FindScenario(std::string_view name) {
    const auto found = std::ranges::find(kScenarios, name, &Scenario::name);
    if (found == kScenarios.end())
        throw std::runtime_error(fmt::format("no scenario is called '{}'", name));
    return *found;
}

struct Samples {
    std::vector<double> simulation;
    /// Processor time: of the simulation, and of drawing in all threads, the software rasteriser's included.
    std::vector<double> simulationProcessor;
    std::vector<double> drawingProcessor;
    /// Of drawing on the game's own thread alone: what the software rasteriser's threads wait on.
    std::vector<double> drawingThread;
    std::vector<double> physics;
    std::vector<double> frames;
    std::vector<double> drawCalls;
    std::vector<double> triangles;
    std::vector<double> allocations;
};

Json Summary(const Samples& samples) {
    const double totalMs = std::accumulate(samples.frames.begin(), samples.frames.end(), 0.0);
    Json summary;
    summary.Set("sim_ms_median", Percentile(samples.simulation, 0.5));
    summary.Set("sim_ms_p99", Percentile(samples.simulation, 0.99));
    summary.Set("sim_cpu_ms_median", Percentile(samples.simulationProcessor, 0.5));
    summary.Set("draw_cpu_ms_median", Percentile(samples.drawingProcessor, 0.5));
    summary.Set("draw_thread_cpu_ms_median", Percentile(samples.drawingThread, 0.5));
    summary.Set("physics_ms_median", Percentile(samples.physics, 0.5));
    summary.Set("frame_ms_median", Percentile(samples.frames, 0.5));
    summary.Set("frame_ms_p99", Percentile(samples.frames, 0.99));
    summary.Set("draw_calls", Percentile(samples.drawCalls, 1));
    summary.Set("triangles_median", Percentile(samples.triangles, 0.5));
    summary.Set("fps", totalMs > 0 ? 1000.0 * static_cast<double>(samples.frames.size()) / totalMs : 0.0);
    summary.Set("allocations_per_frame", Mean(samples.allocations));
    return summary;
}

struct ScenarioRun {
    Json summary;
    double bootSeconds = 0;
};

ScenarioRun RunScenario(const Scenario& scenario, const BenchOptions& options) {
    const Stopwatch::time_point launched = Stopwatch::now();
    Driver driver({.width = options.width, .height = options.height});
    GameRun& game = driver.GetGameRun();
    Window& window = driver.GetWindow();
    game.Draw();
    window.WaitForGpu();
    ScenarioRun run{.bootSeconds = MillisecondsSince(launched) / 1000};

    if (scenario.prepare)
        scenario.prepare();
    if (const std::optional<Json> failed = driver.PlayPastMenus())
        throw std::runtime_error(fmt::format("Could not get into play: {}", (*failed)["error"].AsString()));
    SetQuality(options.quality);
    if (scenario.begin)
        scenario.begin();

    const Vec3 start = PlayerPosition();
    Samples samples;
    for (int frame = -kSettlingFrames; frame < options.frames; ++frame) {
        scenario.play(driver, std::max(0, frame) * kFrameSeconds);
        window.PumpEvents();
        const std::chrono::nanoseconds physicsBefore = Physics::TimeSpent();
        const AllocationTally allocations;
        const double threadBefore = ProcessorMilliseconds(CLOCK_THREAD_CPUTIME_ID);
        const Stopwatch::time_point start = Stopwatch::now();
        game.Tick(kFrameSeconds);
        const double simulation = MillisecondsSince(start);
        const double simulationProcessor = ProcessorMilliseconds(CLOCK_THREAD_CPUTIME_ID) - threadBefore;
        const double processBefore = ProcessorMilliseconds(CLOCK_PROCESS_CPUTIME_ID);
        const double drawingThreadBefore = ProcessorMilliseconds(CLOCK_THREAD_CPUTIME_ID);
        game.Draw();
        window.WaitForGpu();
        const double drawingProcessor = ProcessorMilliseconds(CLOCK_PROCESS_CPUTIME_ID) - processBefore;
        const double drawingThread = ProcessorMilliseconds(CLOCK_THREAD_CPUTIME_ID) - drawingThreadBefore;
        if (frame < 0)
            continue;
        samples.simulation.push_back(simulation);
        samples.simulationProcessor.push_back(simulationProcessor);
        samples.drawingProcessor.push_back(drawingProcessor);
        samples.drawingThread.push_back(drawingThread);
        samples.physics.push_back(
            std::chrono::duration<double, std::milli>(Physics::TimeSpent() - physicsBefore).count());
        samples.frames.push_back(MillisecondsSince(start));
        samples.drawCalls.push_back(Service<RenderPipeline>().DrawCalls());
        samples.triangles.push_back(Service<RenderPipeline>().Triangles());
        samples.allocations.push_back(allocations.Count());
    }
    if (!options.shot.empty())
        driver.Run(fmt::format("shot {}-{}.png", options.shot.string(), scenario.name));
    run.summary = Summary(samples);
    run.summary.Set("buildings", static_cast<double>(BuildingCount()));
    const Vec3 travelled = PlayerPosition() - start;
    run.summary.Set("travelled_m", Length(Vec3(travelled.x, 0, travelled.z)));
    return run;
}

} // namespace

std::vector<std::string> Benchmark::ScenarioNames() {
    std::vector<std::string> names;
    names.reserve(kScenarios.size());
    for (const Scenario& scenario : kScenarios)
        names.emplace_back(scenario.name);
    return names;
}

Json Benchmark::Run() const {
    const std::vector<std::string> names =
        _options.scenario.empty() ? ScenarioNames() : std::vector<std::string>{_options.scenario};
    Json results;
    std::optional<double> bootSeconds;
    for (const std::string& name : names) {
        const ScenarioRun run = RunScenario(FindScenario(name), _options);
        // The next game starts from what a fresh process has, as a player's does.
        ReturnFreedMemory();
        results.Set(name, run.summary);
        // The first launch is the one a player waits for; later ones find the files in the cache.
        bootSeconds = bootSeconds.value_or(run.bootSeconds);
    }
    results.Set("boot_s", bootSeconds.value_or(0));
    results.Set("peak_rss_mb", PeakMemoryMegabytes());
    results.Set("quality", _options.quality);
    results.Set("size", fmt::format("{}x{}", _options.width, _options.height));
    return results;
}

std::string Benchmark::Table(const Json& results) {
    std::string table = fmt::format("{:<10} {:>8} {:>8} {:>8} {:>8} {:>9} {:>9} {:>9} {:>9} {:>6} {:>6} {:>7} {:>9}\n",
                                    "scenario", "sim ms", "sim p99", "sim cpu", "physics", "frame ms", "frame p99",
                                    "draw cpu", "own cpu", "draws", "fps", "allocs", "buildings");
    for (const auto& [name, scenario] : results.AsObject()) {
        if (!scenario.IsObject())
            continue;
        table +=
            fmt::format("{:<10} {:>8.3f} {:>8.3f} {:>8.3f} {:>8.3f} {:>9.2f} {:>9.2f} {:>9.2f} {:>9.2f} {:>6} {:>6.1f} "
                        "{:>7.1f} {:>9}\n",
                        name, scenario["sim_ms_median"].AsNumber(), scenario["sim_ms_p99"].AsNumber(),
                        scenario["sim_cpu_ms_median"].AsNumber(), scenario["physics_ms_median"].AsNumber(),
                        scenario["frame_ms_median"].AsNumber(), scenario["frame_ms_p99"].AsNumber(),
                        scenario["draw_cpu_ms_median"].AsNumber(), scenario["draw_thread_cpu_ms_median"].AsNumber(),
                        scenario["draw_calls"].AsNumber(), scenario["fps"].AsNumber(),
                        scenario["allocations_per_frame"].AsNumber(), scenario["buildings"].AsNumber());
    }
    table += fmt::format("boot {:.2f} s, peak memory {:.0f} MB, at {} on {}\n", results["boot_s"].AsNumber(),
                         results["peak_rss_mb"].AsNumber(), results["size"].AsString(), results["quality"].AsString());
    return table;
}

} // namespace varnel

#include "Tools/Bench/Benchmark.h"

#include <gtest/gtest.h>

namespace varnel {
namespace {

// A few frames of every scenario: each reports its figures, the fight draws its enemies, and the crowded city
// really has about four times the buildings on the same streets.
TEST(BenchmarkTest, EveryScenarioPlaysAndReportsItsFigures) {
    const Json results = Benchmark({.frames = 5}).Run();
    for (const std::string& name : Benchmark::ScenarioNames()) {
        SCOPED_TRACE(name);
        const Json& scenario = results[name];
        ASSERT_TRUE(scenario.IsObject());
        for (const std::string_view figure : {"sim_ms_median", "sim_ms_p99", "sim_cpu_ms_median", "physics_ms_median",
                                              "draw_cpu_ms_median", "draw_thread_cpu_ms_median", "fps"})
            EXPECT_GT(scenario[figure].AsNumber(), 0) << figure;
        EXPECT_GT(scenario["draw_calls"].AsNumber(), 0);
        EXPECT_GE(scenario["allocations_per_frame"].AsNumber(), 0);
    }
    EXPECT_GT(results["fight"]["draw_calls"].AsNumber(), results["swing"]["draw_calls"].AsNumber());
    const double crowding = results["swing_4x"]["buildings"].AsNumber() / results["swing"]["buildings"].AsNumber();
    EXPECT_GT(crowding, 3.5);
    EXPECT_LT(crowding, 4.5);
    EXPECT_GT(results["boot_s"].AsNumber(), 0);
    EXPECT_GT(results["peak_rss_mb"].AsNumber(), 0);
}

} // namespace
} // namespace varnel

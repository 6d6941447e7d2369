// Frame cost of the scene core: objects that move every frame.

#include <benchmark/benchmark.h>

#include "frame_times.h"

#include "bobber.h"

#include <cmath>

#include "platform/scene/world.h"

namespace qv {
namespace {

void BM_SceneFrame2000Moving(benchmark::State& state) {
    World world;
    Object& root = world.create("root");
    for (int i = 0; i < 2000; ++i) {
        Object& o = world.create("o", &root);
        o.transform().setLocalPosition({static_cast<float>(i), 0, 0});
        o.addComponent<bench::Bobber>().phase = static_cast<float>(i) * 0.01f;
    }
    world.step(1.0 / 60);
    bench::FrameTimes times;
    for (auto _ : state) {
        float sum = 0;
        times.measure([&] {
            world.step(1.0 / 60);
            // Reading the world matrices is part of every frame (culling, drawing).
            for (Object* o : root.children()) sum += o->transform().localToWorld()[3].y;
        });
        benchmark::DoNotOptimize(sum);
    }
    times.report(state);
}
BENCHMARK(BM_SceneFrame2000Moving)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace qv

#pragma once

// What the benchmarks that draw have in common.

#include "AllocationCount.h"
#include "engine/files/Image.h"
#include "engine/render/Material.h"

#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

inline constexpr int kWarmUpFrames = 3;

/// A soft-edged disc that fills its square, so that there is no margin to leave out.
inline engine::Image disc(int side) {
    using namespace engine;
    Image image(side, side);
    const float radius = side / 2.f;
    for (int row = 0; row < side; ++row) {
        for (int column = 0; column < side; ++column) {
            const float depth = radius - glm::length(Vec2(column, row) + 0.5f - radius);
            image.setPixel(column, row, premultiplied({255, 120, 180}, toChannel(depth * 128)));
        }
    }
    return image;
}

/// The first frames compile shaders and grow buffers, and are not measured.
template <class DrawFrame>
void measureFrames(benchmark::State& state, DrawFrame drawFrame) {
    int frame = 0;
    const auto nextFrame = [&] {
        drawFrame(frame++);
        glFinish();
    };
    while (frame < kWarmUpFrames) {
        nextFrame();
    }
    const std::size_t allocationsBefore = countAllocations();
    for ([[maybe_unused]] auto round : state) {
        nextFrame();
    }
    const auto allocations = static_cast<double>(countAllocations() - allocationsBefore);
    state.counters["allocations"] = {allocations, benchmark::Counter::kAvgIterations};
}

inline void wholeProcess(benchmark::internal::Benchmark* benchmark) {
    benchmark->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);
}

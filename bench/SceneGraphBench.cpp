// The cost of a node, an action and a listener must not depend on how many there are.

#include "engine/input/EventDispatcher.h"
#include "engine/motion/Actions.h"
#include "engine/scene/Director.h"

#include <benchmark/benchmark.h>

using namespace engine;

namespace {

constexpr float kFrame = 1.f / 60;

/// Runs a new scene with as many nodes as the benchmark's argument says.
template <class Equip>
void runCrowd(const benchmark::State& state, Equip equip) {
    Scene* scene = Scene::create();
    for (int i = 0; i < state.range(0); ++i) {
        Node* node = Node::create();
        equip(*node);
        // The second argument runs from 0 to 6 and starts over, so node 7 arrives with a lower
        // value than node 6.
        scene->addChild(node, i % 7);
    }
    director().replaceScene(scene);
    // Timed only in `buildAndReplaceNodes`; the others call this function ahead of their loops, so
    // building and this first frame stay out of their figures.
    director().runFrameUnseen(kFrame);
}

void reportPerNode(benchmark::State& state) {
    // The crowd's size is the N against which `Complexity()` in `crowdSizes` fits the times.
    state.SetComplexityN(state.range(0));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void buildAndReplaceNodes(benchmark::State& state) {
    for ([[maybe_unused]] auto round : state) {
        runCrowd(state, [](Node&) {});
    }
    reportPerNode(state);
}

void advanceActionsAndSchedules(benchmark::State& state) {
    runCrowd(state, [](Node& node) {
        // The sequence lasts one second, or 60 frames, and repeats, so there are still actions to
        // advance however many rounds the benchmark takes.
        node.runAction(act::forever(act::sequence(act::moveBy(0.5f, {10, 0}), act::rotateBy(0.5f, 90))));
        node.scheduleUpdate();
    });
    for ([[maybe_unused]] auto round : state) {
        director().runFrameUnseen(kFrame);
    }
    reportPerNode(state);
}

void offerATouchToListeners(benchmark::State& state) {
    runCrowd(state, [](Node& node) {
        auto* listener = make<TouchListener>();
        listener->onBegan = [](Touch&) { return false; };
        node.addListener(listener);
    });
    for ([[maybe_unused]] auto round : state) {
        events().dispatchTouch({0, TouchPhase::Began, {}});
        events().dispatchTouch({0, TouchPhase::Ended, {}});
        // No frame runs in this loop, so the pool is drained by hand; otherwise what the dispatch
        // leaves there would pile up from round to round.
        Object::drainPool();
    }
    reportPerNode(state);
}

void crowdSizes(benchmark::internal::Benchmark* benchmark) {
    benchmark->Arg(1'000)->Arg(3'000)->Arg(10'000)->Unit(benchmark::kMicrosecond)->Complexity();
}

BENCHMARK(buildAndReplaceNodes)->Apply(crowdSizes);
BENCHMARK(advanceActionsAndSchedules)->Apply(crowdSizes);
BENCHMARK(offerATouchToListeners)->Apply(crowdSizes);

} // namespace

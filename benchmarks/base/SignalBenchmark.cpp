/*
 * Compares the cost of dispatching a CustomSignal with that of calling plain std::function
 * objects. Both benchmarks give 16 Accumulators the value 1 in each iteration, so the difference
 * in time is the signal's own overhead.
 */
#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

#include "base/CustomSignal.h"

namespace tl {
namespace {

constexpr int LISTENERS = 16;

class Accumulator : public virtual Object {
public:
    void Add(int value) { pTotal += value; }
    // 64 bits wide, since it grows by one per iteration and a long run could overflow an int.
    int64_t pTotal = 0;
};

// A signal with sixteen method callbacks, dispatched once per iteration.
void SignalDispatch(benchmark::State& state) {
    auto signal = New<CustomSignal<int>>();
    std::vector<Ref<Accumulator>> listeners;
    for (int index = 0; index < LISTENERS; ++index) {
        listeners.push_back(New<Accumulator>());
        signal->add(Bind(listeners.back(), &Accumulator::Add));
    }
    for (auto _ : state) {
        signal->dispatchOne(1);
    }
    benchmark::DoNotOptimize(listeners.front()->pTotal);
}
BENCHMARK(SignalDispatch);

// The same work as a plain loop over as many std::function.
void SignalBaseline(benchmark::State& state) {
    std::vector<Ref<Accumulator>> listeners;
    std::vector<std::function<void(int)>> functions;
    for (int index = 0; index < LISTENERS; ++index) {
        listeners.push_back(New<Accumulator>());
        // The lambda owns nothing; `listeners` keeps the object alive until the loop is over.
        Accumulator* raw = listeners.back().get();
        functions.emplace_back([raw](int value) { raw->Add(value); });
    }
    for (auto _ : state) {
        // Runs from last to first; the order does not affect the totals, as each function adds to
        // its own Accumulator.
        for (auto it = functions.rbegin(); it != functions.rend(); ++it) {
            (*it)(1);
        }
    }
    benchmark::DoNotOptimize(listeners.front()->pTotal);
}
BENCHMARK(SignalBaseline);

}  // namespace
}  // namespace tl

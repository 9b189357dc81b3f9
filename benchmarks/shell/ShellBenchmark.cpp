#include <benchmark/benchmark.h>

#include "client/utils/process/BaseEnqueableProcess.h"
#include "client/utils/process/ProcessQueue.h"

namespace tl {
namespace {

/// A step that finishes inside its own start, as most preparation steps of a cached scene do.
class InstantBenchNode final : public BaseEnqueableProcess {
protected:
    void onExecute() override { Finish(); }
};

// A queue whose steps all finish at once runs inside `Start`; the cost is the chain of calls and the queue's
// bookkeeping between nodes.
void ProcessQueueOfInstantNodes(benchmark::State& state) {
    const auto nodes = static_cast<int>(state.range(0));
    for (auto _ : state) {
        auto queue = New<ProcessQueue>();
        for (int index = 0; index < nodes; ++index) {
            queue->Register(New<InstantBenchNode>());
        }
        int listened = 0;
        queue->processDone()->add(Callback<void()>([&] { ++listened; }));
        queue->Start();
        benchmark::DoNotOptimize(listened);
    }
    state.SetItemsProcessed(state.iterations() * nodes);
}
BENCHMARK(ProcessQueueOfInstantNodes)->Arg(14)->Arg(1000);

}  // namespace
}  // namespace tl

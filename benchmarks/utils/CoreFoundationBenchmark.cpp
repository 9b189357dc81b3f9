/*
 * Times a pass of the tween manager, a dispatch of a game action, two ways to take an arctangent
 * and the evaluation of a compiled formula. Setup comes before each timed loop, so it is not
 * measured. The tween and action benchmarks work on shared objects, so they take down what they
 * added once their loop ends.
 */
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "base/IPropertyTarget.h"
#include "base/math/FastMath.h"
#include "client/utils/actions/GameAction.h"
#include "client/utils/parser/MathParser.h"
#include "client/utils/tween/PropertyTweens.h"
#include "client/utils/tween/TweenManager.h"

namespace tl {
namespace {

constexpr int BENCH_TWEEN_COUNT = 500;
constexpr int BENCH_ACTION_OBSERVERS = 8;

/// A target with one writable number, as a 2D object's alpha.
class BenchAlphaTarget final : public IPropertyTarget {
public:
    // The property's name is ignored: every name reads and writes the same number.
    double getNumberProperty(std::string_view) const override { return mAlpha; }
    bool setNumberProperty(std::string_view, double value) override {
        mAlpha = value;
        return true;
    }

private:
    double mAlpha = 0;
};

// One frame of the tween manager with many tweens moving.
void TweenManagerPass(benchmark::State& state) {
    auto target = New<BenchAlphaTarget>();
    std::vector<Ref<TweenBase>> tweens;
    for (int index = 0; index < BENCH_TWEEN_COUNT; ++index) {
        // At 16.667 a pass, a length of 1e12 takes about 6e10 passes, so the tweens keep moving
        // throughout the measurement.
        tweens.push_back(TweenAlpha::Create()->Tween(target, 0, 1, 1e12));
        tweens.back()->Start();
    }
    double time = 0;
    for (auto _ : state) {
        TweenManager::GetInstance()->Update(time, 16.667);
        time += 16.667;
    }
    // Counts tweens, not passes, so the reported rate is tweens a second.
    state.SetItemsProcessed(state.iterations() * BENCH_TWEEN_COUNT);
    for (auto& tween : tweens) {
        tween->Dispose();
    }
    TweenManager::GetInstance()->Update(time, 0);
}
BENCHMARK(TweenManagerPass);

// One dispatch of a game action with a few observers and the observers of all actions.
void GameActionDispatch(benchmark::State& state) {
    int heard = 0;
    std::vector<GameAction::Observer> observers;
    for (int index = 0; index < BENCH_ACTION_OBSERVERS; ++index) {
        observers.emplace_back([&heard](const Ref<GameAction>&, const Value&) { ++heard; });
        GameAction::PICK_UP_COIN->Register(observers.back());
    }
    const Value params(3);
    for (auto _ : state) {
        GameAction::PICK_UP_COIN->DispatchWithParams(params);
    }
    benchmark::DoNotOptimize(heard);
    // The observers hold a reference to the local `heard`, so they must leave the shared action
    // before this function returns.
    for (const auto& observer : observers) {
        GameAction::PICK_UP_COIN->Unregister(observer);
    }
}
BENCHMARK(GameActionDispatch);

void FastAtan2(benchmark::State& state) {
    double angle = 0;
    for (auto _ : state) {
        // Goes once round the circle in about 6283 iterations, so all quadrants are met.
        angle += 0.001;
        benchmark::DoNotOptimize(FastMath::Atan2(std::sin(angle), std::cos(angle)));
    }
}
BENCHMARK(FastAtan2);

// The sine and cosine cost the same here as in FastAtan2, so compare the difference of the two
// times, not their ratio.
void RuntimeAtan2(benchmark::State& state) {
    double angle = 0;
    for (auto _ : state) {
        angle += 0.001;
        benchmark::DoNotOptimize(std::atan2(std::sin(angle), std::cos(angle)));
    }
}
BENCHMARK(RuntimeAtan2);

// Evaluating a compiled reward formula, as the rewards catalogue does on every use.
void RewardFormulaEvaluate(benchmark::State& state) {
    // Parsed once, outside the loop.
    const auto compiled = MathParser::Compile("baseXp*1.5^level+Plus(level,2)*10");
    const MathParser::Variables variables = {{"level", 7}, {"baseXp", 50}};
    for (auto _ : state) {
        benchmark::DoNotOptimize(MathParser::Evaluate(compiled, variables));
    }
}
BENCHMARK(RewardFormulaEvaluate);

}  // namespace
}  // namespace tl

/*
 * Times the AMF3, JSON and zlib codecs on one generated catalogue, so that their times can be
 * compared. Each benchmark prepares its input before the loop, and only the codec call is
 * measured. The decoders start from what the matching encoder wrote, so no content files are
 * needed.
 */
#include <benchmark/benchmark.h>

#include "base/Amf3.h"
#include "base/Json.h"
#include "base/Zlib.h"

namespace tl {
namespace {

// About the shape of a large catalogue: a map of item records keyed by id.
constexpr int BENCH_CATALOGUE_ITEMS = 2000;

// The result is the same on every call. Record 41 has UniqueId 51, a soft cost of 141, ShopOrder
// 20.5, ViewId "view_1" and the tag "odd": ids differ between records, while the 40 view names
// repeat.
Value BenchCatalogue() {
    Value catalogue;
    for (int i = 0; i < BENCH_CATALOGUE_ITEMS; ++i) {
        Value item = Value::MakeMap({
            {"Id", "item_" + std::to_string(i)},
            {"UniqueId", i + 10},
            {"NameKey", "KT_ITEM_NAME_" + std::to_string(i)},
            {"DescriptionKey", "KT_ITEM_DESC_" + std::to_string(i)},
            {"BuyCost", Value::MakeMap({{"soft", 100 + i}})},
            {"BuyRequirements", "level:5;vip:0"},
            {"ShopOrder", i * 0.5},
            {"ViewId", "view_" + std::to_string(i % 40)},
            {"Tags", Value::MakeList({"block", "building", i % 2 == 0 ? "even" : "odd"})},
            {"ReleaseDate", 1735400000000.0 + i},
            {"Visible", true},
        });
        catalogue.set("item_" + std::to_string(i), std::move(item));
    }
    return catalogue;
}

void Amf3Decode(benchmark::State& state) {
    const Bytes bytes = EncodeAmf3(BenchCatalogue());
    for (auto _ : state) {
        benchmark::DoNotOptimize(DecodeAmf3(bytes));
    }
    // Counts the encoded length, as JsonParse counts its text's length. Each rate refers to its
    // own format's size, so compare the two decoders by time per iteration.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(Amf3Decode)->Unit(benchmark::kMillisecond);

void Amf3Encode(benchmark::State& state) {
    const Value catalogue = BenchCatalogue();
    for (auto _ : state) {
        benchmark::DoNotOptimize(EncodeAmf3(catalogue));
    }
}
BENCHMARK(Amf3Encode)->Unit(benchmark::kMillisecond);

void JsonParse(benchmark::State& state) {
    const std::string text = StringifyJson(BenchCatalogue());
    for (auto _ : state) {
        benchmark::DoNotOptimize(ParseJson(text));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(JsonParse)->Unit(benchmark::kMillisecond);

void JsonStringify(benchmark::State& state) {
    const Value catalogue = BenchCatalogue();
    for (auto _ : state) {
        benchmark::DoNotOptimize(StringifyJson(catalogue));
    }
}
BENCHMARK(JsonStringify)->Unit(benchmark::kMillisecond);

void ZlibInflateCatalogue(benchmark::State& state) {
    // The packed bytes are the AMF3 form, but the loop only inflates them; decoding is left to
    // Amf3Decode.
    const Bytes packed = ZlibDeflate(EncodeAmf3(BenchCatalogue()));
    for (auto _ : state) {
        benchmark::DoNotOptimize(ZlibInflate(packed));
    }
}
BENCHMARK(ZlibInflateCatalogue)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tl

/*
 * Measures the loading of a whole compiled catalogue bundle, from packed bytes to filled
 * catalogues. The file is read once, ahead of the loop; each iteration then marks the catalogues,
 * parses the bundle into records and runs the processing step on them.
 */
#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <span>

#include "base/ByteArray.h"
#include "base/Log.h"
#include "client/online/catalogs/CatalogBundle.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/ICatalog.h"

namespace tl {
namespace {

// The starter pack's bundle, as tools/compile-content writes it (run from the source folder).
constexpr const char* COMPILED_BUNDLE = "build/content/app/precompiled_catalogs.bin";

// A file that cannot be opened gives empty Bytes, not an error; the caller tests for that and
// skips the benchmark.
Bytes ReadCompiledBundle() {
    std::ifstream file(COMPILED_BUNDLE, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

void MarkCataloguesDue() {
    // The spans give the three lists one common type, which a braced list in a range-for needs.
    // Names without a catalogue are passed over.
    for (const auto& list : {std::span<const std::string_view>(CatalogsModel::INITIAL_CATALOGS_LIST),
                             std::span<const std::string_view>(CatalogsModel::LOGIN_ONLY_CATALOGS_LIST),
                             std::span<const std::string_view>(CatalogsModel::GAME_GATALOGS_LIST)}) {
        for (std::string_view name : list) {
            if (ILoadeableCatalog* catalog = CatalogsModel::GetCatalogByFileName(name)) {
                catalog->MarkToRefresh();
            }
        }
    }
}

// Inflating, splitting, decoding and loading every catalogue of the starter pack's bundle.
void BM_LoadCompiledCatalogueBundle(benchmark::State& state) {
    const Bytes bundle = ReadCompiledBundle();
    if (bundle.empty()) {
        state.SkipWithError("no compiled bundle: run tools/compile-content first");
        return;
    }
    SetLogLevel(LogLevel::Error);
    for (auto _ : state) {
        // Repeated in each iteration, as the catalogues outlive it; its small cost is part of the
        // measured time.
        MarkCataloguesDue();
        ByteArray reply(bundle);
        Result<CatalogRecordMap> records = CatalogBundle::ParseCatalogBytearray(reply);
        New<ProcessAllCatalogDelayed>(std::move(records).value(), nullptr, nullptr)->Run();
    }
    // Counts the bundle's size as stored in the file, not its inflated size.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bundle.size()));
}
BENCHMARK(BM_LoadCompiledCatalogueBundle)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tl

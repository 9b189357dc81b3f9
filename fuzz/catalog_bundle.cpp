// Feeds arbitrary bytes to the catalogue bundle reader, both as a downloaded reply and as the records inside the
// zlib stream, and hands whatever parses to every catalogue, so that each catalogue's loader meets hostile data.
// The same bytes, read as a rule text, go through the requirement parser.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "base/ByteArray.h"
#include "base/Log.h"
#include "base/Zlib.h"
#include "client/online/catalogs/CatalogBundle.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/ICatalog.h"
#include "client/online/catalogs/requirements/RequirementCollection.h"

namespace {

void MarkEveryCatalogueDue() {
    for (const auto& list : {std::span<const std::string_view>(tl::CatalogsModel::INITIAL_CATALOGS_LIST),
                             std::span<const std::string_view>(tl::CatalogsModel::LOGIN_ONLY_CATALOGS_LIST),
                             std::span<const std::string_view>(tl::CatalogsModel::GAME_GATALOGS_LIST)}) {
        for (std::string_view name : list) {
            if (tl::ILoadeableCatalog* catalog = tl::CatalogsModel::GetCatalogByFileName(name)) {
                catalog->MarkToRefresh();
            }
        }
    }
}

void ReadAndHandOver(tl::ByteArray reply) {
    tl::Result<tl::CatalogRecordMap> records = tl::CatalogBundle::ParseCatalogBytearray(reply);
    if (!records) {
        return;
    }
    MarkEveryCatalogueDue();
    tl::New<tl::ProcessAllCatalogDelayed>(std::move(records).value(), nullptr, nullptr)->Run();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        tl::SetLogLevel(tl::LogLevel::Fatal);
        return true;
    }();
    (void)quiet;
    const std::span<const uint8_t> input(data, size);
    ReadAndHandOver(tl::ByteArray(input));
    ReadAndHandOver(tl::ByteArray(tl::ZlibDeflate(input)));
    const std::string_view rules(reinterpret_cast<const char*>(data), size);
    static_cast<void>(tl::RequirementCollection::CreateFromObject(rules)->Validate());
    return 0;
}

// Feeds arbitrary placed-item lists to their reader: the first byte picks the version, the rest is the inflated
// list, compressed here so that the search explores the records rather than the zlib stream. A list that reads
// must write back and read again to the same records.
#include <cstdlib>
#include <span>

#include "base/ByteArray.h"
#include "client/utils/voxel/formats/items/MeshParser.h"
#include "client/valueobjects/catalog/BaseVoxelMeshValueObject.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) {
        return 0;
    }
    tl::ByteArray list(std::span<const uint8_t>(data + 1, size - 1));
    list.compress();
    const auto read = tl::MeshParser::Import(list.bytes(), data[0] % 3);
    if (!read) {
        return 0;
    }
    const auto again = tl::MeshParser::Import(tl::MeshParser::ExportRecords(read.value()), tl::MeshParser::VERSION_2);
    if (!again || again.value().size() != read.value().size()) {
        std::abort();
    }
    for (size_t i = 0; i < read.value().size(); ++i) {
        if (again.value()[i]->UniqueId != read.value()[i]->UniqueId ||
            again.value()[i]->CatalogId.value_or("") != read.value()[i]->CatalogId.value_or("")) {
            std::abort();
        }
    }
    return 0;
}

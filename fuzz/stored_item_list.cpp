// Feeds arbitrary placed-item lists to the backend's own reader of stored worlds and robots: the first byte picks
// the version, the rest is the inflated list, compressed here so that the search explores the records rather than
// the zlib stream. Whatever reads must hold only what its bytes could carry.
#include <cstdlib>
#include <span>

#include "backend/store/PlacedItemList.h"
#include "base/ByteArray.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) {
        return 0;
    }
    tl::ByteArray list(std::span<const uint8_t>(data + 1, size - 1));
    list.compress();
    const auto items = tl::backend::PlacedItemList::Read(list.bytes(), data[0] % 3);
    if (!items) {
        return 0;
    }
    size_t cells = 0;
    for (const tl::backend::PlacedItem& item : *items) {
        cells += item.cells.size();
    }
    // Every record costs its four length bytes, every cell twelve.
    if (items->size() * 4 + cells * 12 > size) {
        std::abort();
    }
    return 0;
}

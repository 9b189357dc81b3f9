// Feeds arbitrary robot bodies to the backend's own reader of a stored body's height map: the bytes are the inflated
// chunk data, compressed here so that the search explores the map rather than the zlib stream. A top that reads
// must lie in a column that the map's bytes could hold.
#include <cstdlib>
#include <span>

#include "backend/store/RobotBodyTop.h"
#include "base/ByteArray.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    constexpr size_t HEADER_BYTES = 12;
    constexpr size_t HEIGHT_BYTES = 2;
    tl::ByteArray body(std::span<const uint8_t>(data, size));
    body.compress();
    const auto top = tl::backend::RobotBodyTop::HighestCell(body.bytes(), tl::backend::RobotBodyTop::CHUNK_VERSION);
    if (!top) {
        return 0;
    }
    const auto [x, y, z] = *top;
    const bool floor = x == 0 && y == 0 && z == 0;
    if (x < 0 || z < 0 || y < 0 || (!floor && size < HEADER_BYTES + HEIGHT_BYTES)) {
        std::abort();
    }
    return 0;
}

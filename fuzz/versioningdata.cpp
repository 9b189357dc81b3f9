// Feeds arbitrary bytes to the versioning-data parser: it must either read them or leave its table as it was.
#include <cstdlib>

#include "base/ByteArray.h"
#include "client/utils/storage/ContentStorageServerData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    tl::Ref<tl::ContentStorageServerData> table = tl::New<tl::ContentStorageServerData>();
    tl::ByteArray first(std::span<const uint8_t>(data, size));
    bool parsed = table->Parse(first);
    size_t entries = table->size();
    tl::ByteArray second(std::span<const uint8_t>(data, size));
    if (table->Parse(second) != parsed || table->size() != entries) {
        std::abort();
    }
    if (!parsed && (entries != 0 || !table->host().empty())) {
        std::abort();
    }
    return 0;
}

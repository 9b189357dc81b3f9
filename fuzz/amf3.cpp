// Feeds arbitrary bytes to the AMF3 reader. Whatever it accepts must write back and read again the same.
#include <cstdint>
#include <cstdlib>

#include "base/Amf3.h"
#include "base/containers/ArrayCollectionProxy.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const tl::Amf3ClassTable classes = [] {
        tl::Amf3ClassTable table;
        tl::ArrayCollectionProxy::RegisterIn(table);
        return table;
    }();
    tl::Result<tl::Value> decoded = tl::DecodeAmf3({data, size}, &classes);
    if (!decoded) {
        return 0;
    }
    const tl::Bytes encoded = tl::EncodeAmf3(decoded.value(), &classes);
    tl::Result<tl::Value> again = tl::DecodeAmf3(encoded, &classes);
    // Dates come back as new objects, so the two are compared by their text.
    if (!again || again.value().debugText() != decoded.value().debugText()) {
        std::abort();
    }
    return 0;
}

// Feeds arbitrary text to the JSON parser. Whatever it accepts must write out, parse again and write the same.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "base/Json.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    tl::Result<tl::Value> parsed = tl::ParseJson(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!parsed) {
        return 0;
    }
    // The first writing may turn numbers beyond the double range into null; from then on it is stable.
    const std::string first = tl::StringifyJson(parsed.value());
    tl::Result<tl::Value> again = tl::ParseJson(first);
    if (!again || tl::StringifyJson(again.value()) != first) {
        std::abort();
    }
    tl::StringifyJson(parsed.value(), 2);
    return 0;
}

// Feeds arbitrary bytes to the locale tables, as a binary locale file and as the JSON form: a damaged file must
// install what it can, and every key installed must resolve to its text and back.
#include <cstdlib>
#include <string>
#include <string_view>

#include "base/Value.h"
#include "client/managers/localization/LocaleEntry.h"
#include "client/managers/localization/LocalizationManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    tl::LocalizationManager& manager = *tl::LocalizationManager::GetInstance();
    manager.Reset();
    tl::Bytes bytes(data, data + size);
    manager.InitMultiple(tl::New<tl::LocaleEntry>("en_US"),
                         {tl::Value(bytes), tl::Value(std::string(bytes.begin(), bytes.end()))});
    manager.ForEachText([&](std::string_view text, std::string_view key) {
        if (!manager.HasKey(key) || !manager.GetKey(text)) {
            std::abort();
        }
    });
    return 0;
}

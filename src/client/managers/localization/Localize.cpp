#include "client/managers/localization/Localize.h"

#include "base/NotBuiltYet.h"

namespace tl {

std::string localize(std::string_view key) {
    NotBuiltYet("locale tables");
    return std::string(key);  // what a missing entry gives
}

}  // namespace tl

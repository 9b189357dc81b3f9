#include "client/social/HalvaneLoginUtils.h"

#include "base/NotBuiltYet.h"

namespace tl {

std::string HalvaneLoginUtils::getCulture(std::string_view) {
    NotBuiltYet("platform cultures");
    return "en-US";
}

}  // namespace tl

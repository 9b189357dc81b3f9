/*
 * Keeps the names already reported in a function-local set, so a repeated name returns before
 * logging.
 */
#include "base/NotBuiltYet.h"

#include <set>
#include <string>

#include "base/Log.h"

namespace tl {

void NotBuiltYet(std::string_view what) {
    static std::set<std::string, std::less<>> told;
    if (told.find(what) != told.end()) {
        return;
    }
    told.emplace(what);
    LogWarn("not built yet: {}", what);
}

}  // namespace tl

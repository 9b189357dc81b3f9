/*
 * Formats a friends row's count as a title suffix: 12 gives " (12)".
 */
#include "client/commonui/ui/browser/configuration/provider/BrowserTitleAppender.h"

#include <string>

namespace tl {

std::string BrowserFriendsTitleAppender::AppendTo(int32_t count) const {
    return " (" + std::to_string(count) + ")";
}

}  // namespace tl

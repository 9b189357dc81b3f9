#pragma once

#include <string>

#include "base/Value.h"

namespace tl {

/// The bottom toast of a picture and a text, such as an item won.
class GameNotificationGeneric {
public:
    /// `icon`: an image's view id; `text`: already localised.
    static Value CreateMessage(const std::string& icon, const std::string& text);
};

}  // namespace tl

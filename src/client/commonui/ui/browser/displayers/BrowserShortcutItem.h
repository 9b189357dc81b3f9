#pragma once

#include <string>
#include <utility>

#include "base/Ref.h"

namespace tl {

/// The create-content tile that the first row of a tab starts with: a tap runs the configuration's shortcut.
class BrowserShortcutItem final : public virtual Object {
public:
    explicit BrowserShortcutItem(std::string title) : pTitle(std::move(title)) {}

    std::string pTitle;
};

}  // namespace tl

#pragma once

#include <optional>
#include <string>

#include "base/Ref.h"

namespace tl {

/// Turns a link from server data or a fixed button (a news message's action, a content promotion, a lobby
/// character's "action", an event's button) into an opened screen: a choice overlay, a browser, an editor, a popup
/// or an effect in the running play scene.
class GameShortcut final {
public:
    /// Closes every popup at once, then performs the named link with its optional parameter; an unknown link
    /// opens nothing. The funnel name that promotions pass along changes nothing that opens.
    static void ExecuteShortcutAction(const std::string& action,
                                      const std::optional<std::string>& actionParam = std::nullopt,
                                      const std::optional<std::string>& funnel = std::nullopt);
    /// Runs the link of the browser that offers an item of the item's kind; an item of any other kind opens
    /// nothing and closes nothing.
    static void OpenBrowserFor(const Ref<Object>& item);
};

}  // namespace tl

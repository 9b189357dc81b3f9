#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tl {

/// The player's quests of some quest paths, introduced by a guide character.
class QuestsPopup final {
public:
    static void OpenWith(const std::vector<int32_t>& paths, const std::string& pictureId, const std::string& titleKey,
                         const std::vector<std::string>& guideMessages, bool showAll);
    /// Removes every quests popup, shown or requested.
    static void CloseAll();
};

}  // namespace tl

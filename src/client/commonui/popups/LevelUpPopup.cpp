/*
 * Shows the user model's current level in a text popup; the level passed in counts only when there
 * is no user model, and then one is added, so 4 is announced as 5.
 */
#include "client/commonui/popups/LevelUpPopup.h"

#include <string>

#include "base/Text.h"
#include "client/commonui/popups/SimpleTextPopup.h"
#include "client/managers/localization/Localize.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/player/UserProgressionModel.h"

namespace tl {

void LevelUpPopup::OpenWithLevel(int32_t previousLevel) {
    const Ref<UserModel>& user = GameModels::pUser;
    const int32_t level = user ? user->Progression->Level : previousLevel + 1;
    SimpleTextPopup::OpenWith(Text::ReplaceAll(localize("KT_LEVEL_UP_TEXT"), "{0}", std::to_string(level)),
                              "KT_LEVEL_UP_TITLE");
}

}  // namespace tl

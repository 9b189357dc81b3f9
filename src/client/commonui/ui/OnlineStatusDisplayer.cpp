/*
 * Looks up three parts of a host layout once, at construction, and then switches them to match one
 * profile. ShowFor works out a single online flag that drives both icons and the text, and Clean
 * hides the parts again; a part that is null is skipped.
 */
#include "client/commonui/ui/OnlineStatusDisplayer.h"

#include "client/commonui/jsonsprite/plovette/PlovetteJSONSprite.h"
#include "client/managers/localization/Localize.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/player/HalvaneModel.h"
#include "client/online/models/social/SocialModel.h"
#include "plovettecustom/display/DisplayObject.h"
#include "plovettecustom/text/TextField.h"

namespace tl {

namespace {

constexpr const char* ONLINE_TEXT = "KT_PROFILE_ONLINE";
constexpr const char* OFFLINE_TEXT = "KT_PROFILE_OFFLINE";

}  // namespace

OnlineStatusDisplayer::OnlineStatusDisplayer(PlovetteJSONSprite& host)
    : mOnlineIcon(host.GetComponentByName<DisplayObject>("online_status_online_icon")),
      mOfflineIcon(host.GetComponentByName<DisplayObject>("online_status_offline_icon")),
      mText(host.GetComponentByName<TextField>("online_status_text")) {}

void OnlineStatusDisplayer::ShowFor(const std::string& profileId, const std::string& /*country*/) {
    const Ref<UserModel>& user = GameModels::pUser;
    // The border type or a match with the loaded user's profile id is enough. The social model is
    // asked only when neither holds, and without that model the profile counts as offline.
    const bool own = borderType == BORDER_OWN || (user && user->Halvane && user->Halvane->ProfileId == profileId);
    mOnline = own || (GameModels::pSocialModel && GameModels::pSocialModel->IsFriendOnline(profileId));
    if (mOnlineIcon) {
        mOnlineIcon->setVisible(mOnline);
    }
    if (mOfflineIcon) {
        mOfflineIcon->setVisible(!mOnline);
    }
    if (mText) {
        mText->setText(localize(mOnline ? ONLINE_TEXT : OFFLINE_TEXT));
        mText->setVisible(true);
    }
}

// Only the parts are hidden: showsOnline goes on giving the last answer.
void OnlineStatusDisplayer::Clean() {
    for (const Ref<DisplayObject>& part : {mOnlineIcon, mOfflineIcon, Ref<DisplayObject>(mText)}) {
        if (part) {
            part->setVisible(false);
        }
    }
}

// Lets go of the parts without changing them. A later ShowFor still sets the flag but has nothing
// to show.
void OnlineStatusDisplayer::Dispose() {
    mOnlineIcon = nullptr;
    mOfflineIcon = nullptr;
    mText = nullptr;
}

}  // namespace tl

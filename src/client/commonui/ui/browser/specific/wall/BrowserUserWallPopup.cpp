/*
 * Opens the wall popup for one player and keeps its title in step with what is known of that
 * player. The profile is handed over inside a BrowserUserWallConfiguration, and the later steps
 * read it back from there as pUserData. Enter shows the plain title and asks the social handler
 * for the player's membership; the VIP title replaces it only if the answer arrives while the
 * popup lives and matches the profile on the wall.
 */
#include "client/commonui/ui/browser/specific/wall/BrowserUserWallPopup.h"

#include "client/commonui/browser/BrowserConfiguration.h"
#include "client/commonui/ui/browser/cells/BrowserCollectibleItemRenderer.h"
#include "client/commonui/ui/browser/displayers/BrowserCategoryDisplayer.h"
#include "client/commonui/ui/browser/specific/wall/BrowserUserWallConfiguration.h"
#include "client/managers/localization/Localize.h"
#include "client/managers/popups/PopupManager.h"
#include "client/managers/popups/transitions/special/BrowserPopupTransition.h"
#include "client/online/domain/UserProfileValueObject.h"
#include "client/online/services/ServiceManager.h"
#include "client/online/services/SocialService.h"
#include "client/social/Friend.h"
#include "client/social/MingleronHandler.h"
#include "client/utils/string/StringFormatter.h"
#include "plovettecustom/text/TextField.h"

namespace tl {

BrowserUserWallPopup::BrowserUserWallPopup() {
    RegisterAliasClass(BrowserCollectibleItemRenderer::ALIAS, ClassOf<Object>::Of<BrowserCollectibleItemRenderer>());
    // The four collectibles rows share one displayer type. PHOTOS_ROW is not in the list, so
    // nothing is registered for it here.
    for (const char* category :
         {BrowserUserWallConfiguration::ALL_COLLECTIBLES_ROW, BrowserUserWallConfiguration::DEFAULT_COLLECTIBLES_ROW,
          BrowserUserWallConfiguration::MINING_COLLECTIBLES_ROW,
          BrowserUserWallConfiguration::SEASONAL_COLLECTIBLES_ROW}) {
        RegisterDisplayerForCategory(BrowserCategoryDisplayer::TYPE_COLLECTIBLES, category);
    }
}

void BrowserUserWallPopup::OpenWith(const Ref<UserProfileValueObject>& profile) {
    const Ref<PopupManager> popups = PopupManager::GetInstance();
    // Removal comes before the new popup is queued: the other way round it would match the new
    // wall too, as both are of the same class.
    popups->RemoveByClass(ClassOf<BasePopup>::Of<BrowserUserWallPopup>());
    popups->EnqueuePopup(
        ClassOf<BasePopup>::Of<BrowserUserWallPopup>(), ClassOf<BasePopupTransition>::Of<BrowserPopupTransition>(),
        Value::MakeMap({{PARAM_BROWSER_CONFIGURATION, Value(New<BrowserUserWallConfiguration>(nullptr, profile))}}),
        PopupManager::BOTTOM_LAYER, PopupManager::DOCK_CENTER);
}

void BrowserUserWallPopup::OnComponentsCreated() {
    BrowserBasePopup::OnComponentsCreated();
    mTitle = GetComponentByName<TextField>("user_name_text");
}

void BrowserUserWallPopup::Enter() {
    BrowserBasePopup::Enter();
    // The plain title goes up before the request, so that it stays if no answer comes and cannot
    // overwrite the VIP title if the answer comes at once.
    showTitle(TITLE);
    const Ref<UserProfileValueObject> profile = configuration() ? configuration()->pUserData : nullptr;
    const Ref<IFriend> platformProfile = profile ? profile->profile() : nullptr;
    const Ref<SocialService>& social = ServiceManager::pSocialService;
    if (platformProfile && social && social->handler()) {
        social->handler()->LoadVipForUser(platformProfile, Bind(this, &BrowserUserWallPopup::onVipLoaded));
    }
}

void BrowserUserWallPopup::showTitle(const char* key) {
    const Ref<UserProfileValueObject> profile = configuration() ? configuration()->pUserData : nullptr;
    if (!mTitle || !profile) {
        return;
    }
    // A name is the player's own text: its brackets show as they are.
    mTitle->setHtmlText(localizeWithUsername(key, StringFormatter::EscapeString(profile->pUsername)));
}

void BrowserUserWallPopup::onVipLoaded(const Ref<IFriend>& answered) {
    const Ref<UserProfileValueObject> profile = configuration() ? configuration()->pUserData : nullptr;
    // The answer may arrive after OnInnerDispose, hence the flag. A null answer leaves the plain
    // title standing.
    if (mDisposed || !profile || !answered) {
        return;
    }
    const Ref<IFriend> wallProfile = profile->profile();
    // The ids are compared so that an answer about one player cannot change the title of another
    // player's wall.
    if (wallProfile && wallProfile->profileId() == answered->profileId() && answered->membership().isVip()) {
        showTitle(TITLE_VIP);
    }
}

void BrowserUserWallPopup::OnInnerDispose() {
    // Set before the base class tears down, so an answer arriving from here on is dropped by
    // onVipLoaded.
    mDisposed = true;
    BrowserBasePopup::OnInnerDispose();
}

}  // namespace tl

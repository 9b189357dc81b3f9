/*
 * Adapts the level popup to a home: it requests home details, fixes the game mode and offers a
 * visit as the only way in. The mode is written both to mGameModeToConnect and to the content,
 * because the inherited join handler reads it from the content.
 */
#include "client/commonui/ui/browser/ugc/BrowserUserContentHome.h"

#include "client/commonui/jsonsprite/plovette/images/DynamicImage.h"
#include "client/commonui/ui/browser/ugc/BrowserArenaPreview.h"
#include "client/managers/localization/Localize.h"
#include "client/online/services/ContentService.h"
#include "client/online/services/ServiceManager.h"
#include "client/utils/errors/ServerError.h"
#include "client/valueobjects/user/UserArenaValueObject.h"
#include "fingrelcustom/buttons/BaseButton.h"
#include "plovettecustom/text/TextField.h"

namespace tl {

void BrowserUserContentHome::OnComponentsCreated() {
    BrowserUserContentLevel::OnComponentsCreated();
    mGameModeToConnect = GAME_MODE_HOME;
}

void BrowserUserContentHome::RequestDetails() {
    if (!ServiceManager::pContentService) {
        return;
    }
    ServiceManager::pContentService->GetHomeDetails(mContent->ContentId, dataReadyCallback(), errorCallback());
}

void BrowserUserContentHome::PreProcessContent(const Ref<UserContentValueObject>& /*old*/,
                                               const Ref<UserContentValueObject>& fresh) {
    if (const Ref<UserArenaValueObject> home = As<UserArenaValueObject>(fresh)) {
        // The old content is not needed, as the mode is the same for each home. onJoin passes this
        // value on, so without it a visit would use whatever mode the details carry.
        home->RelatedGameMode = GAME_MODE_HOME;
    }
}

void BrowserUserContentHome::OnEntered() {
    if (closedAsOfficial()) {
        return;
    }
    // Calls the generic popup directly and passes over the level's version, so
    // PARAM_INITIAL_DISPLAYER does not open the best times panel for a home.
    BrowserUserContentGenericPopup::OnEntered();
    mPreview->HoldLargeWorld(mContent->LayoutId.value_or(""));
}

void BrowserUserContentHome::ShowDefaultStats() {
    // A home has no games, rooms or clear rate of its own: the stats are those of every creation.
    BrowserUserContentGenericPopup::ShowDefaultStats();
}

void BrowserUserContentHome::ProcessActions() {
    if (!mContent->Public) {
        return;
    }
    // The level's version is not called, so the best times panel is given no world here.
    ShowAction(mPlayButton, false);
    ShowAction(mJoinButton, true);
    if (mJoinButton && mJoinButton->textfield()) {
        mJoinButton->textfield()->setText(localize(VISIT_TEXT));
    }
    if (mJoinIcon) {
        mJoinIcon->setVisible(false);
    }
}

}  // namespace tl

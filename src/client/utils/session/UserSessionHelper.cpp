/*
 * Creates one holder per area during static initialisation. The references are const, so a reset
 * empties the holders in place and a reference taken earlier still leads to the current one.
 */
#include "client/utils/session/UserSessionHelper.h"

#include "client/utils/session/SessionHelpers.h"

namespace tl {

const Ref<RegularSessionHelper> UserSessionHelper::pSession = New<RegularSessionHelper>();
const Ref<EditorSessionHelper> UserSessionHelper::pEditor = New<EditorSessionHelper>();
const Ref<GameSessionHelper> UserSessionHelper::pGame = New<GameSessionHelper>();
const Ref<LevelUpSessionHelper> UserSessionHelper::pLevelUp = New<LevelUpSessionHelper>();
const Ref<BrowserSessionHelper> UserSessionHelper::pBrowser = New<BrowserSessionHelper>();
const Ref<ChoiceOverlaySessionHelper> UserSessionHelper::pChoiceSessionHelper = New<ChoiceOverlaySessionHelper>();
const Ref<PendingErrorHelper> UserSessionHelper::pError = New<PendingErrorHelper>();
const Ref<BattleTutorialSessionHelper> UserSessionHelper::pBattleTutorial = New<BattleTutorialSessionHelper>();

void UserSessionHelper::Reset() {
    pSession->Reset();
    // This also takes the level-up holder off the scene signal; the next ShowWithLevel puts it
    // back.
    pLevelUp->Reset();
    pGame->Reset();
    pBrowser->Reset();
    pEditor->Reset();
    pBattleTutorial->Reset();
}

}  // namespace tl

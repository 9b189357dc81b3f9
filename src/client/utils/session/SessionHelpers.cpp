/*
 * Clears what the session holders remember, mostly by dropping references and restoring default
 * values. Two holders do more: the editor's also disposes of the pet snapshot, and the level-up
 * one listens to the scene manager's enter signal from its first notice until its reset, showing
 * or hiding the button each time.
 */
#include "client/utils/session/SessionHelpers.h"

#include <utility>

#include "client/app/GlobalData.h"
#include "client/commonui/PlovetteRoot.h"
#include "client/managers/scene/BaseScene.h"
#include "client/managers/scene/SceneManager.h"
#include "platform/image/Bitmap.h"

namespace tl {

bool RegularSessionHelper::IsFirstClickInContext(const std::string& context) {
    if (!pIsFirstSession) {
        return false;
    }
    if (pFirstClickChecks.contains(context)) {
        return true;
    }
    // With an empty set, the first call for "shop" stores it and returns false; the second finds
    // it and returns true.
    pFirstClickChecks.insert(context);
    return false;
}

void RegularSessionHelper::Reset() {
    pIsFirstSession = false;
    pIsNewDLVAccount = false;
    pFirstTimeInLobby = false;
    pShouldTryToRate = false;
    pShouldOpenCreateRate = false;
    pFirstClickChecks.clear();
}

void EditorSessionData::Reset() {
    pStarterSnapshot = nullptr;
    pLastContentSnapshot = nullptr;
    pContentName.clear();
    pShareAfterSaving = false;
    pSubmitCreateRate = false;
}

void EditorSessionHelper::Reset() {
    pLastSlopeRotationCase = 0;
    pRecoveryFileData.clear();
    pToPreviewContent = nullptr;
    // The field is emptied before the picture is disposed of, so it never refers to a disposed
    // picture.
    if (Ref<Bitmap> snapshot = std::exchange(pLastPetSnapshot, nullptr)) {
        snapshot->Dispose();
    }
    pSessionData->Reset();
}

void GameLevelConfiguration::Clean() {
    pAggregate = nullptr;
    pSelectedLevel = nullptr;
}

void GameRoundData::Reset() {
    pEarnedCoins = 0;
    pEarnedXp = 0;
    pVipEarnedCoins = 0;
    pVipEarnedXp = 0;
    pFinalPosition = 0;
}

void GameSessionHelper::Reset() {
    pToShareContent = nullptr;
}

void LevelUpSessionHelper::ShowWithLevel(int32_t previousLevel) {
    if (pLevelBeforeLevelingUp == NO_LEVEL) {
        // Climbing from 4 to 5 and then to 6 passes 4, then 5; the second call finds 4 stored and
        // keeps it.
        pLevelBeforeLevelingUp = previousLevel;
    }
    checkScene();
}

void LevelUpSessionHelper::Reset() {
    pLevelBeforeLevelingUp = NO_LEVEL;
    if (mFollowing) {
        mFollowing = false;
        SceneManager::GetInstance()->pEnterSceneSignal->remove(Bind(this, &LevelUpSessionHelper::checkScene));
    }
}

void LevelUpSessionHelper::checkScene() {
    // checkScene is also the listener itself, so the flag keeps repeated calls from adding it
    // twice.
    if (!mFollowing) {
        mFollowing = true;
        SceneManager::GetInstance()->pEnterSceneSignal->add(Bind(this, &LevelUpSessionHelper::checkScene));
    }
    const Ref<SceneManager>& manager = SceneManager::GetInstance();
    const bool inLobby = manager->pCurrentScene && manager->pCurrentScene->sceneName() == "LobbyScene";
    const Ref<PlovetteRoot>& root = GlobalData::GetInstance()->plovetteRoot();
    // Without a root nothing can be shown yet; the listener stays, so the next scene entered tries
    // again.
    if (!root) {
        return;
    }
    if (inLobby && manager->IsSceneReady()) {
        root->ShowLevelUpStatus();
    } else {
        root->HideLevelUpStatus(true);
    }
}

void BrowserSessionHelper::Reset() {
    pLast = nullptr;
}

void ChoiceOverlaySessionHelper::Reset() {
    pLast = nullptr;
    pPublicMode = true;
}

void PendingErrorHelper::Reset() {
    pValue = nullptr;
}

void BattleTutorialSessionHelper::Reset() {
    pChangedWeapon = false;
    pWeapon = nullptr;
    pSkinId = -1;
}

}  // namespace tl

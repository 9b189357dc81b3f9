/*
 * Chains three asynchronous steps: find a room, read its world, join. Each reply handler checks
 * its result, records the next step in mStep and starts it, while failures end in OnError. A
 * spinner covers the first two steps and the loading screen the third. The caller's error callback
 * runs at most once and is dropped on success.
 */
#include "client/online/game/GameModeQuickPlayFlow.h"

#include "base/Log.h"
#include "client/app/GlobalData.h"
#include "client/commonui/PlovetteRoot.h"
#include "client/commonui/loading/LoadingScreen.h"
#include "client/commonui/popups/ConnectionToGameFailedPopup.h"
#include "client/managers/nativedialog/NativeDialogController.h"
#include "client/online/GameJoiner.h"
#include "client/online/domain/GameInstanceAggregate.h"
#include "client/online/services/LevelService.h"
#include "client/online/services/ServiceManager.h"
#include "client/utils/errors/ServerError.h"
#include "client/valueobjects/user/UserArenaValueObject.h"
#include "client/valueobjects/user/UserContentValueObject.h"

namespace tl {
namespace {

Ref<LoadingScreen> QuickPlayLoadingScreen() {
    const Ref<PlovetteRoot>& root = GlobalData::GetInstance()->plovetteRoot();
    return root ? root->pLoadingScreen : nullptr;
}

}  // namespace

GameModeQuickPlayFlow::GameModeQuickPlayFlow(int32_t gameMode, bool publicMode, Callback<void()> onJoinError)
    : mGameMode(gameMode), mPublicMode(publicMode), mJoinError(std::move(onJoinError)) {}

void GameModeQuickPlayFlow::OnConstructed() {
    NativeDialogController::ShowSpinner(SPINNER_TEXT);
    mStep = STEP_FINDING_A_ROOM;
    // The requests hold the flow until they answer.
    ServiceManager::pLevelService->GetQuickplayBattles(mGameMode, mPublicMode,
                                                       Bind(this, &GameModeQuickPlayFlow::OnRoom),
                                                       Bind(this, &GameModeQuickPlayFlow::OnError));
}

void GameModeQuickPlayFlow::OnRoom(const Value& reply) {
    mInstance = reply.asObjectOf<GameInstanceAggregate>();
    // A reply without a room counts as a failure; mStep has not moved yet, so the log names
    // "finding a room".
    if (!mInstance) {
        OnError(ServerError::GameNotFound);
        return;
    }
    // The mode and visibility that were asked for overwrite what the reply held, so the joiner
    // gets the same values as the lobby request.
    mInstance->setGameMode(mGameMode);
    mInstance->setPublicMode(mPublicMode);
    mStep = STEP_READING_THE_WORLD;
    ServiceManager::pLevelService->GetGameModeLevelData(mInstance->levelId(), mGameMode,
                                                        Bind(this, &GameModeQuickPlayFlow::OnWorld),
                                                        Bind(this, &GameModeQuickPlayFlow::OnError));
}

void GameModeQuickPlayFlow::OnWorld(const Value& reply) {
    Ref<UserArenaValueObject> world = reply.asObjectOf<UserArenaValueObject>();
    if (!world) {
        OnError(ServerError::ContentNotFound);
        return;
    }
    NativeDialogController::HideSpinner(true);
    if (Ref<LoadingScreen> screen = QuickPlayLoadingScreen()) {
        screen->ShowGameMode(world, mGameMode);
    }
    mInstance->CopyFromVO(world);
    mStep = STEP_JOINING_THE_ROOM;
    mBattleJoiner = New<GameJoiner>(mInstance, world, nullptr, Bind(this, &GameModeQuickPlayFlow::OnError),
                                    Bind(this, &GameModeQuickPlayFlow::OnCompleted));
}

void GameModeQuickPlayFlow::OnCompleted() {
    // Clearing the callback keeps an error that arrives after the join from reaching the caller.
    mJoinError = nullptr;
    mBattleJoiner = nullptr;
}

void GameModeQuickPlayFlow::OnError(const Ref<ServerError>& error) {
    // Keeps the flow alive to the end, since the caller's callback below may drop the last other
    // reference.
    Ref<GameModeQuickPlayFlow> self(this);
    LogWarn("quick play of game mode {}: {} failed: error {} ({})", mGameMode, mStep, error ? error->value : -1,
            error ? error->locale : std::string("none"));
    NativeDialogController::HideSpinner();
    // Hidden even when the failed step came before the screen was shown, so one path serves all
    // three steps.
    if (Ref<LoadingScreen> screen = QuickPlayLoadingScreen()) {
        screen->Hide();
    }
    ConnectionToGameFailedPopup::OpenError(mGameMode, error);
    // Taken out before the call, so a second error cannot report again.
    if (Callback<void()> joinError = std::exchange(mJoinError, nullptr)) {
        joinError();
    }
    mBattleJoiner = nullptr;
}

}  // namespace tl

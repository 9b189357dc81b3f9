/*
 * Finds a mining room and joins it in two asynchronous steps, with no world request between them.
 * OnRoom builds the mine's record itself, swaps the spinner for the loading screen and makes the
 * joiner. OnCompleted or OnError then ends the flow, and the caller's error callback runs at most
 * once.
 */
#include "client/online/game/MiningModeQuickPlayFlow.h"

#include "client/app/GlobalData.h"
#include "client/commonui/PlovetteRoot.h"
#include "client/commonui/loading/LoadingScreen.h"
#include "client/commonui/popups/ConnectionToGameFailedPopup.h"
#include "client/game/components/voxel/Arena.h"
#include "client/managers/nativedialog/NativeDialogController.h"
#include "client/online/GameJoiner.h"
#include "client/online/domain/GameInstanceAggregate.h"
#include "client/online/services/LevelService.h"
#include "client/online/services/ServiceManager.h"
#include "client/utils/errors/ServerError.h"
#include "client/valueobjects/user/UserArenaValueObject.h"

namespace tl {
namespace {

Ref<LoadingScreen> MiningQuickPlayLoadingScreen() {
    const Ref<PlovetteRoot>& root = GlobalData::GetInstance()->plovetteRoot();
    return root ? root->pLoadingScreen : nullptr;
}

}  // namespace

MiningModeQuickPlayFlow::MiningModeQuickPlayFlow(int32_t gameMode, bool publicMode, Callback<void()> onJoinError)
    : mGameMode(gameMode), mPublicMode(publicMode), mJoinError(std::move(onJoinError)) {}

void MiningModeQuickPlayFlow::OnConstructed() {
    NativeDialogController::ShowSpinner(SPINNER_TEXT);
    ServiceManager::pLevelService->GetQuickplayBattles(mGameMode, mPublicMode,
                                                       Bind(this, &MiningModeQuickPlayFlow::OnRoom),
                                                       Bind(this, &MiningModeQuickPlayFlow::OnError));
}

// Each call makes a new record, so a caller may change it freely. Only the layout and the mode are
// filled in; the content id is left to the caller, since it is known only once there is a room.
Ref<UserArenaValueObject> MiningModeQuickPlayFlow::MineWorld(int32_t gameMode) {
    auto mine = New<UserArenaValueObject>();
    mine->LayoutId = std::string(Arena::MINING_GAME_LAYOUT);
    mine->RelatedGameMode = gameMode;
    return mine;
}

void MiningModeQuickPlayFlow::OnRoom(const Value& reply) {
    Ref<GameInstanceAggregate> room = reply.asObjectOf<GameInstanceAggregate>();
    if (!room) {
        OnError(ServerError::GameNotFound);
        return;
    }
    // The values of the request win over those in the reply.
    room->setGameMode(mGameMode);
    room->setPublicMode(mPublicMode);
    Ref<UserArenaValueObject> mine = MineWorld(mGameMode);
    // The id comes from the room, so that the record given to the loading screen and the joiner
    // names the room's level.
    mine->ContentId = room->levelId();
    NativeDialogController::HideSpinner(true);
    if (Ref<LoadingScreen> screen = MiningQuickPlayLoadingScreen()) {
        screen->ShowGameMode(mine, mGameMode);
    }
    mJoiner = New<GameJoiner>(room, mine, nullptr, Bind(this, &MiningModeQuickPlayFlow::OnError),
                              Bind(this, &MiningModeQuickPlayFlow::OnCompleted));
}

void MiningModeQuickPlayFlow::OnCompleted() {
    // After the join, a late error must no longer reach the caller's error callback.
    mJoinError = nullptr;
    mJoiner = nullptr;
}

void MiningModeQuickPlayFlow::OnError(const Ref<ServerError>& error) {
    // Held because the caller's callback may release the flow before the last line writes a
    // member.
    Ref<MiningModeQuickPlayFlow> self(this);
    NativeDialogController::HideSpinner();
    if (Ref<LoadingScreen> screen = MiningQuickPlayLoadingScreen()) {
        screen->Hide();
    }
    ConnectionToGameFailedPopup::OpenError(mGameMode, error);
    if (Callback<void()> joinError = std::exchange(mJoinError, nullptr)) {
        joinError();
    }
    mJoiner = nullptr;
}

}  // namespace tl

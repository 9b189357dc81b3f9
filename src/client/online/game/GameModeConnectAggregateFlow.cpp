/*
 * Shows the loading screen for the mode, waits until it has been entered and only then makes the
 * joiner, so the scene change happens behind it. Success is left to the joiner; a failure comes
 * back to OnError, which hides the screen and opens the popup.
 */
#include "client/online/game/GameModeConnectAggregateFlow.h"

#include "client/app/GlobalData.h"
#include "client/commonui/PlovetteRoot.h"
#include "client/commonui/loading/LoadingScreen.h"
#include "client/commonui/popups/ConnectionToGameFailedPopup.h"
#include "client/online/GameJoiner.h"
#include "client/online/domain/GameInstanceAggregate.h"

namespace tl {
namespace {

Ref<LoadingScreen> AggregateFlowLoadingScreen() {
    const Ref<PlovetteRoot>& root = GlobalData::GetInstance()->plovetteRoot();
    return root ? root->pLoadingScreen : nullptr;
}

}  // namespace

GameModeConnectAggregateFlow::GameModeConnectAggregateFlow(Ref<GameInstanceAggregate> aggregate,
                                                           Ref<UserArenaValueObject> arena)
    : mAggregate(std::move(aggregate)), mArena(std::move(arena)) {}

void GameModeConnectAggregateFlow::Execute() {
    Ref<LoadingScreen> screen = AggregateFlowLoadingScreen();
    if (!screen) {
        OnLoadingScreenEntered();
        return;
    }
    mOnEnter = Bind(this, &GameModeConnectAggregateFlow::OnLoadingScreenEntered);
    // Subscribed before the screen is shown, so that one which enters at once is not missed.
    screen->pOnEnter->add(mOnEnter);
    screen->ShowGameMode(mArena, mAggregate->gameMode());
}

void GameModeConnectAggregateFlow::OnLoadingScreenEntered() {
    // The subscription serves one entering only; left in place, a later one would start a second
    // join.
    if (Ref<LoadingScreen> screen = AggregateFlowLoadingScreen(); screen && mOnEnter) {
        screen->pOnEnter->remove(mOnEnter);
    }
    mOnEnter = nullptr;
    // A clone: the caller's descriptor keeps its own values, sharing only the server record.
    mGameJoiner =
        New<GameJoiner>(mAggregate->Clone(), mArena, nullptr, Bind(this, &GameModeConnectAggregateFlow::OnError));
}

void GameModeConnectAggregateFlow::OnError(const Ref<ServerError>& error) {
    if (Ref<LoadingScreen> screen = AggregateFlowLoadingScreen()) {
        screen->Hide();
    }
    ConnectionToGameFailedPopup::OpenError(mAggregate->gameMode(), error);
    // Releases the joiner, which holds this flow through its bound callback; keeping it would keep
    // both alive.
    mGameJoiner = nullptr;
}

}  // namespace tl

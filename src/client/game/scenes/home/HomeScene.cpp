/*
 * Runs a visit to a home and the lock dialogue that makes its room private or public. When the HUD
 * is ready, the scene takes `isLocked` from the room and hands the home's record to the HUD, which
 * decides which lock button shows. A press on that button comes back to `AskAboutPrivacy`, and the
 * popup answers lead through `HandlePrivacy` either to a command for the current room or to a flow
 * into a new one. From then on `isLocked` follows this client's own choices and picks the question
 * and the branch.
 */
#include "client/game/scenes/home/HomeScene.h"

#include <utility>

#include "base/Log.h"
#include "client/commonui/popups/SimpleYesNoPopup.h"
#include "client/commonui/popups/SimpleYesNoWithIconPopup.h"
#include "client/game/scenes/home/HomeSceneContext.h"
#include "client/game/scenes/home/ui/HomeSceneHUD.h"
#include "client/online/connections/sfs/SFSCommand.h"
#include "client/online/connections/sfs/SFSLobbyConnection.h"
#include "client/online/controller/ConnectionController.h"
#include "client/online/domain/GameInstanceAggregate.h"
#include "client/online/game/GameModeConnectAggregateFlow.h"
#include "client/utils/session/SessionHelpers.h"
#include "client/utils/session/UserSessionHelper.h"
#include "client/valueobjects/user/UserArenaValueObject.h"

namespace tl {

HomeScene::HomeScene(Value params) : HubScene(std::move(params)) {}

void HomeScene::OnConstructed() {
    mSceneContext = New<HomeSceneContext>();
    HubScene::OnConstructed();
}

Ref<HomeScene> HomeScene::current() {
    return As<HomeScene>(BaseScene::current());
}

Ref<HomeSceneHUD> HomeScene::pHud() const {
    return As<HomeSceneHUD>(hubHud());
}

Ref<GameSceneHUD> HomeScene::CreateHud() {
    return New<HomeSceneHUD>(Ref<GameScene>(this));
}

std::vector<std::string> HomeScene::HubPreloads() const {
    return {HomeSceneHUD::LAYOUT, "jsonsprite.simple_yes_no_with_icon_popup_json_sprite"};
}

void HomeScene::PlaceOwnRobot() {
    // The home's spawn item comes first; the hub's own placement is the fallback when the spawn on
    // it reports false.
    if (!SpawnRobotByWorldItemType(HOME_SPAWN_ITEM_TYPE)) {
        HubScene::PlaceOwnRobot();
    }
}

void HomeScene::OnHudReady() {
    const Ref<HomeSceneHUD> hud = pHud();
    if (!hud) {
        return;
    }
    isLocked = hud->isPrivate();
    hud->setIsPublic(!isLocked);
    // The room's world record is the home's: the information button shows it, and only its owner sees the lock.
    if (const Ref<UserArenaValueObject>& home = UserSessionHelper::pGame->pLevel->pSelectedLevel) {
        // The record must go in before the author: `setHomeAuthor` falls back on it to recognise
        // the owner, and it corrects the buttons that `setContent` sets without looking at the
        // room. For the owner of a private home, `setContent` shows the lock, then `setHomeAuthor`
        // swaps it for the unlock.
        hud->setContent(home);
        hud->setHomeAuthor(home->OwnerName, home->OwnerProfileId);
        LogInfo("home: the home {} of actor {}, the player's own: {}, locked: {}", home->ContentId, home->OwnerId,
                home->isOwn(), isLocked);
    }
}

void HomeScene::AskAboutPrivacy() {
    const char* text = isLocked ? "KT_HOME_UNLOCK_TEXT" : "KT_HOME_LOCK_TEXT";
    const char* title = isLocked ? "KT_HOME_UNLOCK_TITLE" : "KT_HOME_LOCK_TITLE";
    SimpleYesNoWithIconPopup::OpenWith(text, LOCK_ICON, title, Bind(this, &HomeScene::OnPrivacyAnswered),
                                       PRIVACY_POPUP_STYLE);
}

void HomeScene::OnPrivacyAnswered(int32_t answer) {
    if (answer != SimpleYesNoPopup::RESPONSE_YES) {
        return;
    }
    // Unlocking needs no second question, and the argument passed here has no effect, since
    // `HandlePrivacy` tests `isLocked` before it looks at `keepGuests`.
    if (isLocked) {
        HandlePrivacy(false);
        return;
    }
    SimpleYesNoPopup::OpenWith("KT_HOME_LOCK_KEEP_GUESTS", "", Bind(this, &HomeScene::OnKeepGuestsAnswered),
                               PRIVACY_POPUP_STYLE);
}

void HomeScene::OnKeepGuestsAnswered(int32_t answer) {
    // A no, or a popup closed without an answer, leaves the guests behind.
    HandlePrivacy(answer == SimpleYesNoPopup::RESPONSE_YES);
}

void HomeScene::SendPrivacy(bool isPrivate) {
    const Ref<GameInstanceAggregate>& room = UserSessionHelper::pGame->pLevel->pAggregate;
    const Ref<SFSLobbyConnection> lobby = persistentConnection();
    if (!room || !lobby) {
        return;
    }
    lobby->SendOnly(SFSCommand::TOGGLE_PRIVATE_ROOM,
                    Value::MakeList({Value(isPrivate), Value(room->uuid().value_or("")), Value(GAME_MODE)}));
}

// Three outcomes: locked gives public whatever `keepGuests` says; open with guests kept makes this
// same room private; open without them leaves this room's privacy as it is and starts a move, so
// neither `isLocked` nor the HUD changes.
void HomeScene::HandlePrivacy(bool keepGuests) {
    const Ref<HomeSceneHUD> hud = pHud();
    if (isLocked) {
        SendPrivacy(false);
        isLocked = false;
        if (hud) {
            hud->setIsPublic(true);
        }
        return;
    }
    if (keepGuests) {
        SendPrivacy(true);
        isLocked = true;
        if (hud) {
            hud->setIsPublic(false);
        }
        return;
    }
    // Alone: a private room of the same home, which the scene is built anew for; the guests stay in the old one.
    const Ref<GameInstanceAggregate>& room = UserSessionHelper::pGame->pLevel->pAggregate;
    if (!room) {
        return;
    }
    // The changes go to a clone because the level still holds the original for the room the player
    // is in. Without its uuid, the clone no longer names that room.
    const Ref<GameInstanceAggregate> alone = room->Clone();
    alone->setUuid(std::nullopt);
    alone->setPublicMode(false);
    auto flow =
        New<GameModeConnectAggregateFlow>(alone, pArena ? UserSessionHelper::pGame->pLevel->pSelectedLevel : nullptr);
    // The member keeps the flow referenced after this method returns; `OnDispose3D` lets it go.
    mMoveFlow = flow;
    flow->Execute();
}

void HomeScene::OnDispose3D() {
    HubScene::OnDispose3D();
    mMoveFlow = nullptr;
}

}  // namespace tl

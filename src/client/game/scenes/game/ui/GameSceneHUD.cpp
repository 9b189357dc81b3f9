/*
 * Ties the play scene's layout to its behaviour: robot changing, editing, clearing effects,
 * options and the centre banner. Components are looked up once when the layout is built, and parts
 * it lacks stay null, so methods test before use. Buttons and the user's robot list call back into
 * the HUD, which then changes the session's selection and the scene's robot together. Timed panels
 * and the banner run from OnUpdate, so they need it called each frame. Disposal releases the
 * helpers and the list subscription before the base class finishes.
 */
#include "client/game/scenes/game/ui/GameSceneHUD.h"

#include <utility>

#include "base/Log.h"
#include "client/app/DeltaTime.h"
#include "client/app/GlobalData.h"
#include "client/commonui/PlovetteRoot.h"
#include "client/commonui/popups/BasePausePopup.h"
#include "client/commonui/popups/InviteFriendsPopup.h"
#include "client/commonui/popups/SimpleYesNoPopup.h"
#include "client/commonui/popups/ZozozaVadmsClearingPopup.h"
#include "client/commonui/ui/NotificationIcon.h"
#include "client/commonui/ui/TimedDisplayer.h"
#include "client/commonui/ui/battle/BattleMessagesDisplayer.h"
#include "client/commonui/ui/chatlog/ChatLogDisplayer.h"
#include "client/commonui/ui/progressbar/UnitProgressHealthBar.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/scenes/editors/VehicleCreatorScene.h"
#include "client/game/scenes/editors/ui/EditorChangeActionsDisplayer.h"
#include "client/game/scenes/game/GameScene.h"
#include "client/managers/scene/SceneManager.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/GameModesCatalogItemCollection.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/content/UserContentCollection.h"
#include "client/online/models/content/UserContentModel.h"
#include "client/online/models/player/UserSessionModel.h"
#include "client/online/models/progress/UserEffectsModel.h"
#include "client/valueobjects/catalog/GameModeCatalogItemValueObject.h"
#include "client/valueobjects/user/UserVehicleValueObject.h"
#include "fingrelcustom/buttons/BaseButton.h"
#include "plovettecustom/text/TextField.h"

namespace tl {

namespace {

/// The HUD's parts that hang from the top of the screen.
constexpr const char* TOP_PARTS[] = {"chat_log_container",
                                     "top_bar_container",
                                     "options_button",
                                     "edit_robot_button_group",
                                     "remove_user_effects_button",
                                     "editor_options_button",
                                     "top_left_buttons_container",
                                     "right_side_container",
                                     "tools_container",
                                     "right_top_corner_container",
                                     "default_back_button_container"};

}  // namespace

GameSceneHUD::GameSceneHUD(const Ref<GameScene>& scene) : mScene(scene) {
    // The permission is read before the layout, which may be built at once, wires the robot buttons.
    const Ref<GameModeCatalogItemValueObject> mode =
        scene ? CatalogsModel::pGameModeCatalog->GetValueObject(scene->gameMode()) : nullptr;
    // Robot changes are allowed unless a mode is found that forbids them, so a missing scene or an
    // unlisted mode counts as allowed.
    mSkinChangesAllowed = !mode || mode->AllowSkinChanges;
}

Ref<GameScene> GameSceneHUD::scene() const {
    // The scene is held weakly, so this gives null once it is gone; callers keep the result in a
    // local for the length of their work.
    return mScene.lock();
}

void GameSceneHUD::OnConstructed() {
    DynamicSprite::OnConstructed();
}

// Wires whatever the layout offers. Each block stands alone, so a layout may leave out any part
// without affecting the others.
void GameSceneHUD::OnComponentsCreated() {
    if (GetComponentByName(EditorChangeActionsDisplayer::CONTAINER)) {
        pChangeDisplayer = New<EditorChangeActionsDisplayer>(Ref<PlovetteJSONSprite>(this));
        pChangeDisplayer->Hide();
        // Listed among the components, so that a search by class finds it.
        mComponents[CHANGE_DISPLAYER_NAME] = pChangeDisplayer;
    }
    pChatLogContainer = GetComponentByName<DisplayObject>("chat_log_container");
    pChatLogDisplayer = GetComponentByName<ChatLogDisplayer>("chat_log_displayer");
    if (pChatLogDisplayer) {
        pChatLogDisplayer->Setup();
    }
    pUserHealthBar = GetComponentByName<UnitProgressHealthBar>("user_health_bar");
    mRobotChangeContainer = GetComponentByName<DisplayObject>("robot_change_container");
    mNextRobotButton = GetComponentByName<BaseButton>("next_robot_button");
    mPrevRobotButton = GetComponentByName<BaseButton>("prev_robot_button");
    for (const auto& [button, handler] : {std::pair(mNextRobotButton, &GameSceneHUD::onNextPressed),
                                          std::pair(mPrevRobotButton, &GameSceneHUD::onPrevPressed)}) {
        if (button) {
            // The permission alone decides at this point; prepareRobotButtons() later also weighs
            // flying and the number of robots.
            button->setVisible(mSkinChangesAllowed);
            button->triggeredSignal()->add(Bind(this, handler));
        }
    }
    if (mRobotChangeContainer) {
        // Hidden until its timed panel is shown; the panel is made only when there is a container
        // for it to handle.
        mRobotChangeContainer->setVisible(false);
        mRobotChangePanel = New<TimedDisplayer>(mRobotChangeContainer, CHANGE_ROBOT_UI_DURATION);
    }
    mEditRobotButton = GetComponentByName<BaseButton>("edit_robot_button");
    mEditRobotNotification = GetComponentByName<NotificationIcon>("edit_robot_notification_icon");
    if (mEditRobotButton) {
        mEditRobotButton->setVisible(false);
        mEditRobotButton->triggeredSignal()->add(Bind(this, &GameSceneHUD::onEditRobotPressed));
        mEditRobotPanel = New<TimedDisplayer>(mEditRobotButton, EDIT_ROBOT_UI_DURATION);
    }
    mClearEffectsButton = GetComponentByName<BaseButton>("remove_user_effects_button");
    if (mClearEffectsButton) {
        mClearEffectsButton->setVisible(false);
        mClearEffectsButton->triggeredSignal()->add(Bind(this, &GameSceneHUD::onClearEffectsPressed));
        mClearEffectsPanel = New<TimedDisplayer>(mClearEffectsButton, CLEAR_SOCIAL_UI_DURATION);
    }
    const Ref<TextField> title = GetComponentByName<TextField>("super_message_text");
    const Ref<TextField> message = GetComponentByName<TextField>("message_text");
    const Ref<DisplayObject> messages = GetComponentByName<DisplayObject>("messages_container");
    // The banner needs all three parts. If one is missing, mMessages stays null and EnqueueMessage
    // drops what it is given.
    if (title && message && messages) {
        mMessages = New<BattleMessagesDisplayer>(title, message, messages);
        messages->setAlpha(0);
        // The messages only show, faded out or not: a tap goes through them to what lies under, such as the button
        // of a world item in the 3D view.
        messages->touchable = false;
    }
    pOptionsButton = GetComponentByName<BaseButton>("options_button");
    if (pOptionsButton) {
        pOptionsButton->triggeredSignal()->add(Bind(this, &GameSceneHUD::onOptionsPressed));
    }
    // Home heights of an earlier layout no longer hold. With the offset back at 0, the next
    // followActivityBar() sees any offset in force as a change and applies it to the new parts.
    mTopParts.clear();
    mTopOffset = 0;
    for (const char* part : TOP_PARTS) {
        if (const Ref<DisplayObject> found = GetComponentByName<DisplayObject>(part)) {
            // The height is noted before any offset is applied, as followActivityBar() takes it
            // for the part's home.
            mTopParts.emplace_back(found, found->y());
        }
    }
    if (const Ref<UserModel>& user = GameModels::pUser; user && user->Content && user->Content->Vehicles) {
        // The bound handler is kept in a member because OnDispose needs the same one to
        // unsubscribe.
        mOnRobotListChanged = Bind(this, &GameSceneHUD::onRobotListChanged);
        user->Content->Vehicles->changed()->add(mOnRobotListChanged);
    }
}

// The three timed panels.

bool GameSceneHUD::changeRobotShowing() const {
    return mRobotChangePanel && mRobotChangePanel->IsShowing();
}

bool GameSceneHUD::editRobotShowing() const {
    return mEditRobotPanel && mEditRobotPanel->IsShowing();
}

bool GameSceneHUD::socialClearShowing() const {
    return mClearEffectsPanel && mClearEffectsPanel->IsShowing();
}

// Without a scene or an own robot the answer is no.
bool GameSceneHUD::ownRobotFlying() const {
    const Ref<GameScene> owner = scene();
    return owner && owner->pMainUserRobot && owner->pMainUserRobot->pMovementData.pIsFlying;
}

void GameSceneHUD::ShowChangeRobotUI() {
    if (mRobotChangePanel) {
        mRobotChangePanel->Show();
    }
    // Runs on each showing, as the robot list, the own robot and its flying may have changed since
    // the last one.
    prepareRobotButtons();
}

// Finds where the own robot stands in the user's list, so that next and previous start from it,
// and decides whether the two buttons are offered.
void GameSceneHUD::prepareRobotButtons() {
    // Stays -1 when the own robot is missing from the list or there is no list; stepRobot() can
    // start from that too.
    mCurrentIndex = -1;
    const Ref<GameScene> owner = scene();
    const Ref<UserModel>& user = GameModels::pUser;
    int32_t count = 0;
    if (user && user->Content && user->Content->Vehicles) {
        const auto& robots = user->Content->Vehicles->list();
        count = static_cast<int32_t>(robots.size());
        const Ref<UserVehicleValueObject> own =
            owner && owner->pMainUserRobot ? owner->pMainUserRobot->pRobotVO : nullptr;
        for (int32_t index = 0; own && index < count; ++index) {
            // Matched by content id, not by object, as the robot may carry a clone made by
            // changeToRobotAt(). With ids 7, 9 and 12 and an own id of 9, the index becomes 1.
            if (robots[static_cast<size_t>(index)] && robots[static_cast<size_t>(index)]->ContentId == own->ContentId) {
                mCurrentIndex = index;
                break;
            }
        }
    }
    // With a single robot there is nothing to change to, and a flying robot may not be changed.
    const bool offered = !ownRobotFlying() && mSkinChangesAllowed && count > 1;
    for (const Ref<BaseButton>& button : {mNextRobotButton, mPrevRobotButton}) {
        if (button) {
            button->setVisible(offered);
        }
    }
}

void GameSceneHUD::HideChangeRobotUI() {
    if (mRobotChangePanel) {
        mRobotChangePanel->Hide();
    }
}

void GameSceneHUD::ToggleChangeRobotUI() {
    // Asks the panel itself rather than a flag kept here, so a panel that has timed out is shown
    // again by the next toggle.
    if (changeRobotShowing()) {
        HideChangeRobotUI();
    } else {
        ShowChangeRobotUI();
    }
}

void GameSceneHUD::ShowEditRobotUI() {
    if (!mEditRobotPanel) {
        return;
    }
    mEditRobotPanel->Show();
    const Ref<GameScene> owner = scene();
    const Ref<UserVehicleValueObject> own = owner && owner->pMainUserRobot ? owner->pMainUserRobot->pRobotVO : nullptr;
    if (mEditRobotNotification) {
        // Marks that upgrades are still open for the own robot; without an own robot the mark is
        // hidden.
        mEditRobotNotification->setVisible(own && !own->IsFullyUpgraded());
    }
}

void GameSceneHUD::HideEditRobotUI() {
    if (mEditRobotPanel) {
        mEditRobotPanel->Hide();
    }
}

void GameSceneHUD::ToggleEditRobotUI() {
    if (editRobotShowing()) {
        HideEditRobotUI();
    } else {
        ShowEditRobotUI();
    }
}

void GameSceneHUD::ShowSocialClearUI() {
    if (mClearEffectsPanel) {
        mClearEffectsPanel->Show();
    }
}

void GameSceneHUD::HideSocialClearUI() {
    if (mClearEffectsPanel) {
        mClearEffectsPanel->Hide();
    }
}

void GameSceneHUD::ToggleSocialClearUI() {
    if (socialClearShowing()) {
        HideSocialClearUI();
    } else {
        ShowSocialClearUI();
    }
}

// Changing robots.

bool GameSceneHUD::AcceptRobotChangePress(double now) {
    // With no earlier press on record, the press is accepted and starts the wait. If the delay
    // were 500, presses at 1000 and 1600 would be accepted and one at 1200 refused; 1600 clears
    // the record, so one at 1650 is accepted too and starts a new wait.
    if (mLastPressTime == NO_PRESS) {
        mLastPressTime = now;
        return true;
    }
    // A refused press leaves the recorded time alone, so repeated tapping doesn't lengthen the
    // wait.
    if (now - mLastPressTime < CHANGE_ROBOT_UI_DELAY) {
        return false;
    }
    // Cleared, not renewed: the press after this one is accepted whatever its timing.
    mLastPressTime = NO_PRESS;
    return true;
}

void GameSceneHUD::onNextPressed(const Ref<BaseButton>&) {
    NextRobot();
}

void GameSceneHUD::onPrevPressed(const Ref<BaseButton>&) {
    PrevRobot();
}

void GameSceneHUD::NextRobot() {
    stepRobot(1);
}

void GameSceneHUD::PrevRobot() {
    stepRobot(-1);
}

// Shared by both directions. The press is checked first, so one that comes too soon neither moves
// the index nor renews the panels.
void GameSceneHUD::stepRobot(int32_t step) {
    if (!AcceptRobotChangePress(DeltaTime::pLastTime)) {
        return;
    }
    const Ref<UserModel>& user = GameModels::pUser;
    const int32_t count = user && user->Content && user->Content->Vehicles ? user->Content->Vehicles->GetTotal() : 0;
    // Must return before the index is moved: with no robots there is no valid index to wrap to.
    if (count == 0) {
        return;
    }
    if (mRobotChangePanel) {
        // Shown again on an accepted press, so that the panel stays up while the player goes
        // through the robots.
        mRobotChangePanel->Show();
    }
    ShowSocialClearUI();
    // From no robot (-1), next gives the first and previous the last.
    if (step > 0) {
        // Wraps past the end: with three robots, next from index 2 gives 0.
        mCurrentIndex = mCurrentIndex + 1 >= count ? 0 : mCurrentIndex + 1;
    } else {
        // Wraps past the start: with three robots, previous from index 0 gives 2.
        mCurrentIndex = mCurrentIndex - 1 < 0 ? count - 1 : mCurrentIndex - 1;
    }
    changeToRobotAt(mCurrentIndex);
}

// Makes the robot at the index the user's selection and puts it on the scene's own robot, then
// brings the edit panel into line with it.
void GameSceneHUD::changeToRobotAt(int32_t index) {
    const Ref<UserModel>& user = GameModels::pUser;
    const Ref<GameScene> owner = scene();
    if (!user || !owner) {
        return;
    }
    const auto& robots = user->Content->Vehicles->list();
    // An index outside the list or an empty entry changes nothing, so the current robot stays.
    if (index < 0 || index >= static_cast<int32_t>(robots.size()) || !robots[static_cast<size_t>(index)]) {
        return;
    }
    // The session and the scene are given a clone, so they don't hold the object that stands in
    // the user's list.
    const Ref<UserVehicleValueObject> copy = As<UserVehicleValueObject>(robots[static_cast<size_t>(index)]->Clone());
    if (!copy) {
        return;
    }
    user->Session->Vehicle->setSelected(copy);
    LogInfo("hud: the own robot changes to robot {}", copy->ContentId);
    owner->ApplyVOToRobot(owner->pMainUserRobot, copy);
    if (mEditRobotNotification) {
        // Set here too, since this path shows the panel directly and doesn't pass through
        // ShowEditRobotUI(), which otherwise sets the mark.
        mEditRobotNotification->setVisible(!copy->IsFullyUpgraded());
    }
    if (mEditRobotPanel) {
        mEditRobotPanel->Show(false);
    }
}

// Called on any change of the user's robots, but acts when the robot in play is no longer among
// them, for instance after it was deleted.
void GameSceneHUD::onRobotListChanged() {
    const Ref<GameScene> owner = scene();
    const Ref<UserModel>& user = GameModels::pUser;
    if (!owner || !owner->pMainUserRobot || !owner->pMainUserRobot->pRobotVO || !user) {
        return;
    }
    // Still listed, so the change concerned another robot or left this one in place.
    if (user->Content->Vehicles->Get(owner->pMainUserRobot->pRobotVO->ContentId)) {
        return;
    }
    // The robot changed last takes over. If the list has none to give, the own robot stays as it
    // is.
    const Ref<UserVehicleValueObject> latest = As<UserVehicleValueObject>(user->Content->Vehicles->GetLastModified());
    if (!latest) {
        return;
    }
    user->Session->Vehicle->setSelected(latest);
    owner->ApplyVOToRobot(owner->pMainUserRobot, latest);
}

// Buttons.

void GameSceneHUD::onEditRobotPressed(const Ref<BaseButton>&) {
    const Ref<GameScene> owner = scene();
    const Ref<UserModel>& user = GameModels::pUser;
    if (!owner || !owner->pMainUserRobot || !user) {
        return;
    }
    // Opens the session's selected robot, which the two robot-changing paths above keep in step
    // with the one in play.
    if (const Ref<UserVehicleValueObject> selected = user->Session->Vehicle->selectedVehicle()) {
        VehicleCreatorScene::OpenWithRobot(selected, false);
    }
}

void GameSceneHUD::onClearEffectsPressed(const Ref<BaseButton>&) {
    const Ref<UserModel>& user = GameModels::pUser;
    if (!user || !user->UserEffects) {
        return;
    }
    // Passes on the effects of the robot type alone; the user's other effects aren't offered for
    // clearing.
    ZozozaVadmsClearingPopup::Show(
        user->UserEffects->GetEffectsBy(GameInitialReceiveEntityEffectData::EFFECT_TYPE_ROBOT));
}

void GameSceneHUD::onOptionsPressed(const Ref<BaseButton>&) {
    const Ref<GameScene> owner = scene();
    if (!owner) {
        return;
    }
    // The popup gets two callbacks into the scene, so a choice of controls or camera goes straight
    // to the scene without passing through the HUD.
    BasePausePopup::Show(Bind(owner.get(), &GameScene::SetControlsType), Bind(owner.get(), &GameScene::SetCameraType));
}

// Buttons of the subclasses.

Ref<BaseButton> GameSceneHUD::ConnectButton(std::string_view name, const ButtonHandler& handler) {
    // A name the layout doesn't have gives null and connects nothing, so a subclass can call this
    // for optional buttons and test the result.
    const Ref<BaseButton> button = GetComponentByName<BaseButton>(name);
    if (button) {
        button->triggeredSignal()->add(handler);
    }
    return button;
}

void GameSceneHUD::AskToLeaveForLobby(const char* text, const char* title) {
    // The scene changes in the answer's callback, not here: this call returns with the question
    // still open, and any answer but yes leaves the player in place.
    SimpleYesNoPopup::OpenWith(text, title, SimpleYesNoPopup::Answered([](int32_t answer) {
                                   if (answer == SimpleYesNoPopup::RESPONSE_YES) {
                                       SceneManager::GetInstance()->ChangeScene(SceneManager::SCENE_ID_LOBBY);
                                   }
                               }));
}

void GameSceneHUD::InviteFriends() {
    InviteFriendsPopup::OpenWith();
}

// The centre banner.

void GameSceneHUD::EnqueueMessage(const std::optional<std::string>& title, const std::optional<std::string>& message,
                                  double time, double tweenTimeIn, double tweenTimeOut, const Ref<SoundConfig>& sound) {
    if (!mMessages) {
        return;
    }
    // Title, message, times and sound travel together as one entry. Nothing is drawn by this call;
    // the banner works through its queue as OnUpdate drives it. An absent title or message stays
    // distinct from an empty one.
    auto queued = New<EnqueuedMessage>();
    queued->pTitle = title;
    queued->pMessage = message;
    queued->pTime = time;
    queued->pTweenTimeIn = tweenTimeIn;
    queued->pTweenTimeOut = tweenTimeOut;
    queued->pSoundConfig = sound;
    mMessages->Enqueue(queued);
}

void GameSceneHUD::ResetMessageQueue() {
    if (mMessages) {
        mMessages->ResetQueue();
    }
}

// Frames and disposal.

void GameSceneHUD::followActivityBar() {
    const Ref<PlovetteRoot>& root = GlobalData::GetInstance()->plovetteRoot();
    // Without a root the bar counts as taking no room.
    const double offset = root ? root->GetActivityBarOffset() : 0;
    // Called each frame, so the parts are moved only when the offset has changed.
    if (offset == mTopOffset) {
        return;
    }
    mTopOffset = offset;
    for (const auto& [part, homeY] : mTopParts) {
        // Counted from the home height, not the current one, so that offsets don't add up: a part
        // at home on 20 goes to 64 for an offset of 44 and back to 20 for 0.
        part->setY(homeY + offset);
    }
}

void GameSceneHUD::OnUpdate(double time, double deltaTime) {
    followActivityBar();
    if (mRobotChangePanel) {
        // A robot that takes off while the panel is open loses it at once, without waiting for the
        // panel's time to run out.
        if (ownRobotFlying() && mRobotChangePanel->IsShowing()) {
            mRobotChangePanel->Hide();
        }
        mRobotChangePanel->Update(time, deltaTime);
    }
    for (const Ref<TimedDisplayer>& panel : {mEditRobotPanel, mClearEffectsPanel}) {
        if (panel) {
            panel->Update(time, deltaTime);
        }
    }
    if (mMessages) {
        mMessages->Update(time, deltaTime);
    }
}

// Helpers are taken out of their members before they are disposed of, so that a call coming back
// into the HUD meanwhile doesn't find one half torn down.
void GameSceneHUD::OnDispose() {
    if (Ref<BattleMessagesDisplayer> messages = std::move(mMessages)) {
        messages->Dispose();
    }
    if (Ref<EditorChangeActionsDisplayer> change = std::move(pChangeDisplayer)) {
        // Taken off the component list as well, where OnComponentsCreated put it by hand, before
        // the base class disposes of the rest.
        mComponents.erase(CHANGE_DISPLAYER_NAME);
        change->Dispose();
    }
    for (Ref<TimedDisplayer>* panel : {&mRobotChangePanel, &mEditRobotPanel, &mClearEffectsPanel}) {
        if (Ref<TimedDisplayer> held = std::move(*panel)) {
            held->Dispose();
        }
    }
    // The user's list can outlive this HUD, so the handler must come off it, or a later change
    // would call into a disposed HUD. The models are tested again, as they may have gone since the
    // handler was added.
    if (mOnRobotListChanged && GameModels::pUser && GameModels::pUser->Content &&
        GameModels::pUser->Content->Vehicles) {
        GameModels::pUser->Content->Vehicles->changed()->remove(mOnRobotListChanged);
    }
    mOnRobotListChanged = nullptr;
    DynamicSprite::OnDispose();
}

}  // namespace tl

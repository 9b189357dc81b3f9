/*
 * Puts a row of robots, one per known account, beside the login form and keeps the selected robot,
 * the form and the camera in step. The constructor picks the accounts, builds and places the row,
 * then selects the robot matching the name already in the form. A selection made by name goes
 * through the robot's loading behaviour, which reports to OnRobotSelected; that method alone
 * changes pSelected, fills the form and sets the camera view. Enter starts loading and connects
 * the name field and the drag gesture, and disconnect undoes both connections on Exit and on
 * disposal. The row's outermost x positions limit how far a drag may slide the camera.
 */
#include "client/game/scenes/login/states/LoginStateLoginWithUsers.h"

#include <algorithm>

#include "base/Text.h"
#include "client/commonui/ui/inputtext/SmartInputText.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/camera/CameraController.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/scenes/login/GameLoginScene.h"
#include "client/game/scenes/login/behaviors/RobotAvatarLoginBehaviors.h"
#include "client/game/scenes/login/ui/GameLoginSceneHUD.h"
#include "client/game/scenes/login/ui/LoginActiveUserNameTooltip.h"
#include "client/game/scenes/login/ui/LoginUserLoginDisplayer.h"
#include "client/input/KorvaneHolderGestureController.h"
#include "client/managers/crossproduct/CrossProductController.h"
#include "client/managers/crossproduct/CrossProductDataActiveUser.h"
#include "client/managers/crossproduct/CrossProductDataModel.h"
#include "client/managers/tooltips/TooltipManager.h"
#include "client/utils/storage/LoginHelper.h"
#include "engine3d/CustomCamera3D.h"
#include "fingrelcustom/gestures/TransformGestureThreeFingers.h"

namespace tl {
namespace {

/// Whether a camera flight or any other behaviour moves the camera now.
bool RunsAnyBehavior(const GameObject& camera) {
    const auto& behaviors = camera.behaviors();
    // The list can hold empty slots, so its size alone would not tell whether a behaviour is
    // running.
    return std::any_of(behaviors.begin(), behaviors.end(), [](const auto& behavior) { return behavior != nullptr; });
}

}  // namespace

LoginStateLoginWithUsers::LoginStateLoginWithUsers(const Ref<GameLoginScene>& scene) : LoginStateBase(scene) {
    setCameraView(HOME_CAMERA_POSITION, HOME_CAMERA_LOOK_AT);
    if (scene->pHud && scene->pHud->pLoginPanel) {
        mForm = New<LoginUserLoginWithUsersDisplayer>(scene, Ref<LoginStateBase>(this), scene->pHud->pLoginPanel);
        setPanel(mForm);
    }
    const Ref<CrossProductDataModel>& known = CrossProductController::pCrossProductDataModel;
    // The form remains usable without a row. The robot list stays empty, which the later methods
    // allow for.
    if (!known || known->GetUsers().empty()) {
        return;
    }
    std::vector<Ref<CrossProductDataActiveUser>> users = known->GetUsers();
    if (LoginHelper::pIsValidData && LoginHelper::pUserName && LoginHelper::pSite) {
        const Ref<CrossProductDataActiveUser> remembered =
            known->GetUserByName(*LoginHelper::pUserName, *LoginHelper::pSite);
        const auto at = std::find(users.begin(), users.end(), remembered);
        // The order changes only when the remembered account would miss the cut of MAX_USERS. At
        // index 9 of 12 it moves to the front, the accounts at 0 to 5 follow it, and the one at 6
        // drops out of the row. At index 6 or lower everything stays where it is.
        if (remembered && at != users.end() && at - users.begin() >= static_cast<std::ptrdiff_t>(MAX_USERS)) {
            users.erase(at);
            users.insert(users.begin(), remembered);
        }
    }
    buildRow(*scene, std::move(users));
    // The form fills its name from the remembered login.
    const Ref<SmartInputText> name = mForm ? mForm->userNameTextfield() : nullptr;
    const std::string typed = name ? name->text().value_or("") : std::string();
    // An empty name selects nothing and leaves the home camera view in place.
    if (!typed.empty()) {
        SelectRobotByData(typed, LoginHelper::pCountryPossibility.value_or(""));
    }
}

std::string LoginStateLoginWithUsers::NameTagKey(const CrossProductDataActiveUser& user) {
    // A user "anna" with country "DE" gives "anna_DE". Letter case is kept, unlike in the name
    // search, so a tag must be looked up with the key of the same account it was stored under.
    return user.UserName.value_or("") + "_" + user.Country.value_or("");
}

Ref<CrossProductDataActiveUser> LoginStateLoginWithUsers::AccountOf(const Ref<RobotAvatar>& robot) {
    // The account is kept in the robot's loading behaviour, not in a table here, so handing a
    // robot to another account needs no second update. No robot or no such behaviour gives null.
    const auto loading =
        robot ? As<RobotAvatarLazyLoadingBehavior>(robot->GetBehaviorByType(BehaviorType::BEHAVIOR_LAZY_LOADING))
              : nullptr;
    return loading ? loading->user() : nullptr;
}

void LoginStateLoginWithUsers::buildRow(GameLoginScene& owner, std::vector<Ref<CrossProductDataActiveUser>> users) {
    const size_t count = std::min(users.size(), MAX_USERS);
    for (size_t index = 0; index < count; ++index) {
        auto robot = New<RobotAvatar>();
        // The behaviour carries both the account and the handler, which is how a robot's selection
        // comes back to this state.
        robot->AddBehavior(
            New<RobotAvatarLazyLoadingBehavior>(users[index], Bind(this, &LoginStateLoginWithUsers::OnRobotSelected)));
        addNameTag(owner, robot, users[index]);
        owner.pKorvaneView->addChild(robot);
        mRobots.push_back(robot);
    }
    // Placing comes after the whole row is built because the leftmost cell depends on the number
    // of robots.
    placeRow(owner);
}

void LoginStateLoginWithUsers::addNameTag(GameLoginScene& owner, const Ref<RobotAvatar>& robot,
                                          const Ref<CrossProductDataActiveUser>& user) {
    auto tag = New<LoginActiveUserNameTooltip>(robot->pToolTipPivot, Ref<LoginStateLoginWithUsers>(this));
    tag->Disable();
    tag->SetData(user);
    // The tag is reachable in three ways: from this list for enabling and flags, from the scene's
    // table by account key, and through the tooltip manager.
    mNameTags.push_back(tag);
    owner.pAccountNameTags[NameTagKey(*user)] = tag;
    TooltipManager::GetInstance()->AddTooltip(tag);
}

void LoginStateLoginWithUsers::placeRow(GameLoginScene& owner) {
    // Whole-number division centres an odd row on ROW_CELL and lets an even one reach one cell
    // further left. Seven robots start at cell 5 - 3 = 2 and end at 8; four start at 3 and end at
    // 6.
    const int32_t half = static_cast<int32_t>(mRobots.size()) / 2;
    const double halfCell = owner.HalfGridCell();
    for (size_t index = 0; index < mRobots.size(); ++index) {
        const Ref<RobotAvatar>& robot = mRobots[index];
        const Vec3 cell = owner.CellCorner({ROW_CELL.x - half + static_cast<int32_t>(index), ROW_CELL.y, ROW_CELL.z});
        // Each robot stands half a cell further along than its own cell, so neighbours are a cell and a half apart.
        const double x = cell.x + halfCell + static_cast<double>(index) * halfCell;
        const double z = cell.z + halfCell;
        robot->setPosition(x, cell.y, z);
        robot->pPosition.init(x, cell.y, z);
        robot->lookAt(x, cell.y, z + FACING_DISTANCE);
        robot->AddBehavior(New<RobotAvatarLoginSelectionBehavior>());
        // The first robot sets both bounds, so the initial zeros never widen the range; the others
        // only stretch it.
        mLeftBound = index == 0 ? x : std::min(mLeftBound, x);
        mRightBound = index == 0 ? x : std::max(mRightBound, x);
    }
}

// Choosing an account.

void LoginStateLoginWithUsers::SelectRobotByData(const std::string& userName, const std::string& country) {
    // The name is compared in lower case, while the country must match exactly.
    const std::string name = Text::ToLowerAscii(userName);
    Ref<RobotAvatar> choice;
    for (const Ref<RobotAvatar>& robot : mRobots) {
        const Ref<CrossProductDataActiveUser> user = AccountOf(robot);
        if (user && Text::ToLowerAscii(user->UserName.value_or("")) == name && user->Country.value_or("") == country) {
            choice = robot;
            break;
        }
    }
    // Reached when the account has no robot in the row, for example because it fell beyond
    // MAX_USERS. The test for an empty row is needed because the takeover uses the last robot
    // without checking.
    if (!choice && !mRobots.empty() && CrossProductController::pCrossProductDataModel) {
        const Ref<CrossProductDataActiveUser> known =
            CrossProductController::pCrossProductDataModel->GetUserByName(name, country);
        if (known) {
            choice = takeOverLastRobot(known);
        }
    }
    // A robot of the row reports itself through its loading behaviour, whose handler is this state's.
    const auto loading =
        choice ? As<RobotAvatarLazyLoadingBehavior>(choice->GetBehaviorByType(BehaviorType::BEHAVIOR_LAZY_LOADING))
               : nullptr;
    if (loading) {
        loading->ReportSelected();
        return;
    }
    // Usually reached with no choice at all, which clears the selection.
    OnRobotSelected(choice);
}

Ref<RobotAvatar> LoginStateLoginWithUsers::takeOverLastRobot(const Ref<CrossProductDataActiveUser>& user) {
    // The caller must make sure that the row is not empty.
    const Ref<RobotAvatar>& robot = mRobots.back();
    const auto loading =
        As<RobotAvatarLazyLoadingBehavior>(robot->GetBehaviorByType(BehaviorType::BEHAVIOR_LAZY_LOADING));
    if (const Ref<GameLoginScene> owner = scene(); owner && loading && loading->user()) {
        // The tag is still filed under the old account, so this has to happen before setUser
        // replaces that account. If the last robot goes from "bob" to "eve", both of "US", the
        // entry "bob_US" becomes "eve_US" and keeps the same tag object.
        auto tag = owner->pAccountNameTags.find(NameTagKey(*loading->user()));
        if (tag != owner->pAccountNameTags.end()) {
            // Erasing invalidates the iterator and drops the table's reference, so the tag is held
            // here first.
            Ref<BaseTooltip> moved = tag->second;
            owner->pAccountNameTags.erase(tag);
            owner->pAccountNameTags[NameTagKey(*user)] = moved;
            if (const auto nameTag = As<LoginActiveUserNameTooltip>(moved)) {
                nameTag->SetData(user);
            }
        }
    }
    if (loading) {
        // The new account is set first so that the load is made for it and not for the previous
        // one.
        loading->setUser(user);
        loading->LoadData();
    }
    return robot;
}

void LoginStateLoginWithUsers::OnRobotSelected(Ref<RobotAvatar> robot) {
    // Leaving the name field without changing the name selects the same robot again. Stopping here
    // keeps the form from being refilled over a password typed in the meantime.
    if (robot == pSelected) {
        return;
    }
    if (pSelected) {
        // The previous robot is unselected before pSelected changes, as this field is the only
        // record of which one it was.
        if (auto selection = As<RobotAvatarLoginSelectionBehavior>(
                pSelected->GetBehaviorByType(BehaviorType::BEHAVIOR_LOGIN_SELECTION))) {
            selection->Unselect();
        }
    }
    pSelected = robot;
    const Ref<GameLoginScene> owner = scene();
    if (!robot || !owner) {
        // With nothing selected the view returns to home, but no camera flight is requested and
        // the form keeps its text.
        setCameraView(HOME_CAMERA_POSITION, HOME_CAMERA_LOOK_AT);
        return;
    }
    auto selection =
        As<RobotAvatarLoginSelectionBehavior>(robot->GetBehaviorByType(BehaviorType::BEHAVIOR_LOGIN_SELECTION));
    // Robots placed in the row already have this behaviour; one without it receives it now.
    if (!selection) {
        selection = New<RobotAvatarLoginSelectionBehavior>();
        robot->AddBehavior(selection);
    }
    selection->Select(owner->pFirstSetup);
    fillForm(*AccountOf(robot));
    // Only x follows the robot, so the view shifts parallel to the row. A selected x of 230 gives
    // a camera at (230, 288, 438) looking at (230, 275, 322).
    const double x = selection->selectedPos().x;
    const Vec3 position(x, HOME_CAMERA_POSITION.y, HOME_CAMERA_POSITION.z);
    const Vec3 lookAt(x, HOME_CAMERA_LOOK_AT.y, HOME_CAMERA_LOOK_AT.z);
    setCameraView(position, lookAt);
    // While the state is not active, as when a selection is made ahead of entering, only the view
    // is set and the camera is not flown.
    if (active()) {
        owner->MoveCameraTo(position, lookAt, false);
    }
}

void LoginStateLoginWithUsers::fillForm(const CrossProductDataActiveUser& user) {
    if (!mForm) {
        return;
    }
    const std::string name = user.UserName.value_or("");
    const std::string country = user.Country.value_or("");
    // The password is filled in only for the remembered account.
    const bool remembered = LoginHelper::pIsValidData && LoginHelper::pUserName &&
                            Text::ToLowerAscii(*LoginHelper::pUserName) == Text::ToLowerAscii(name) &&
                            LoginHelper::pSite == country;
    // Any other account is given an empty password, so the remembered one is never passed along
    // with a different name or country.
    mForm->FillInfo(name, country, remembered ? LoginHelper::pUserPassword.value_or("") : std::string());
}

void LoginStateLoginWithUsers::OnNameFieldLeft() {
    const Ref<SmartInputText> name = mForm ? mForm->userNameTextfield() : nullptr;
    if (name) {
        SelectRobotByData(name->text().value_or(""), LoginHelper::pCountryPossibility.value_or(""));
    }
    // Comes after the selection, which may have given a tag to another account, and also runs when
    // there is no name field.
    UpdateLocalizedContent();
}

bool LoginStateLoginWithUsers::HasAnyDifferentCountry() const {
    const std::string current = Text::ToLowerAscii(LoginHelper::pCountryPossibility.value_or(""));
    return std::any_of(mRobots.begin(), mRobots.end(), [&current](const Ref<RobotAvatar>& robot) {
        const Ref<CrossProductDataActiveUser> user = AccountOf(robot);
        return user && user->Country.value_or("") != current;
    });
}

// Entering and leaving.

void LoginStateLoginWithUsers::Enter() {
    LoginStateBase::Enter();
    const Ref<GameLoginScene> owner = scene();
    if (owner && owner->pHud) {
        owner->pHud->HideTitle();
    }
    for (const Ref<RobotAvatar>& robot : mRobots) {
        // Loading is requested on entering, not while the row is built, so a state that is only
        // constructed does not load the whole row.
        if (auto loading =
                As<RobotAvatarLazyLoadingBehavior>(robot->GetBehaviorByType(BehaviorType::BEHAVIOR_LAZY_LOADING))) {
            loading->LoadData();
        }
    }
    if (const Ref<SmartInputText> name = mForm ? mForm->userNameTextfield() : nullptr) {
        name->inputTextFocusOut()->add(Bind(this, &LoginStateLoginWithUsers::OnNameFieldLeft));
    }
    for (const Ref<LoginActiveUserNameTooltip>& tag : mNameTags) {
        tag->Enable();
    }
    // The flag keeps the drag handler from being added twice and tells disconnect whether there is
    // one to remove.
    if (!mDragConnected) {
        KorvaneHolderGestureController::GetInstance()->pTransformGestureThreeFingersByState->Add(
            Bind(this, &LoginStateLoginWithUsers::OnDrag));
        mDragConnected = true;
    }
}

void LoginStateLoginWithUsers::Exit() {
    LoginStateBase::Exit();
    disconnect();
    for (const Ref<LoginActiveUserNameTooltip>& tag : mNameTags) {
        tag->Disable();
    }
}

void LoginStateLoginWithUsers::disconnect() {
    // Called from Exit and again from OnDispose, so it has to cope with a second run. The handlers
    // are bound afresh from the same object and method that Enter used, and a change to one side
    // must be made on the other.
    if (const Ref<SmartInputText> name = mForm ? mForm->userNameTextfield() : nullptr) {
        name->inputTextFocusOut()->remove(Bind(this, &LoginStateLoginWithUsers::OnNameFieldLeft));
    }
    if (mDragConnected) {
        KorvaneHolderGestureController::GetInstance()->pTransformGestureThreeFingersByState->Remove(
            Bind(this, &LoginStateLoginWithUsers::OnDrag));
        mDragConnected = false;
    }
}

void LoginStateLoginWithUsers::OnDrag(const Ref<Gesture>& gesture, const GestureState& /*newState*/,
                                      const GestureState& /*oldState*/) {
    const auto drag = As<TransformGestureThreeFingers>(gesture);
    const Ref<GameLoginScene> owner = scene();
    // Drags with more fingers are ignored, and so are drags during a camera flight, where two
    // sources would set the position at once. A row with robots also guarantees that the bounds
    // used below have been set.
    if (!drag || drag->touchesCount() != 1 || mRobots.empty() || !owner || !owner->pCamera ||
        RunsAnyBehavior(*owner->pCameraController)) {
        return;
    }
    Vec3 at;
    owner->pCamera->getPosition(at, false);
    // From x = 215 an offset of 40 leads to 219 and one of -40 to 211, each held within the row's
    // ends. Height and depth are written back unchanged.
    const double x = std::clamp(at.x + DRAG_FACTOR * drag->offsetX(), mLeftBound, mRightBound);
    owner->pCamera->setPosition(x, at.y, at.z, false);
}

void LoginStateLoginWithUsers::UpdateLocalizedContent() {
    for (const Ref<LoginActiveUserNameTooltip>& tag : mNameTags) {
        tag->UpdateFlag();
    }
}

void LoginStateLoginWithUsers::Update(double time, double deltaTime) {
    LoginStateBase::Update(time, deltaTime);
    for (const Ref<RobotAvatar>& robot : mRobots) {
        robot->Update(time, deltaTime);
    }
}

void LoginStateLoginWithUsers::LateUpdate(double time, double deltaTime) {
    for (const Ref<RobotAvatar>& robot : mRobots) {
        robot->LateUpdate(time, deltaTime);
    }
}

void LoginStateLoginWithUsers::OnDispose() {
    // Must come before the form is released, because the name field to disconnect from is reached
    // through it.
    disconnect();
    mForm = nullptr;
    pSelected = nullptr;
    for (const Ref<RobotAvatar>& robot : mRobots) {
        robot->Dispose();
    }
    mRobots.clear();
    // The tags are only let go of here, not disposed, because the scene's table still refers to
    // them.
    mNameTags.clear();
}

}  // namespace tl

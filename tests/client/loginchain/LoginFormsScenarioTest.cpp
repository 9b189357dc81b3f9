// The login forms as a player meets them, against the real backend serving the compiled pack: taps on the fields
// and buttons found by name, typed text and keys, and a picture of each state in build/screens.
#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>

#include "backend/social/SocialService.h"
#include "client/app/DeltaTime.h"
#include "client/app/state/ApplicationStateHandler.h"
#include "client/commonui/PlovetteRoot.h"
#include "client/commonui/itemlist/ItemList.h"
#include "client/commonui/itemlist/ItemRenderer.h"
#include "client/commonui/jsonsprite/plovette/DynamicSprite.h"
#include "client/commonui/popups/PopupCallbackHolder.h"
#include "client/commonui/popups/SimpleTextPopup.h"
#include "client/commonui/ui/BaseCheckBox.h"
#include "client/commonui/ui/inputtext/SmartInputText.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/scenes/login/behaviors/RobotAvatarLoginBehaviors.h"
#include "client/game/scenes/login/ui/FlagItemRenderer.h"
#include "client/game/scenes/login/ui/FlagSelectPopUp.h"
#include "client/game/scenes/login/ui/LoginActiveUserNameTooltip.h"
#include "client/game/scenes/login/ui/LoginFormParts.h"
#include "client/game/scenes/login/ui/LoginNewAccountDisplayer.h"
#include "client/game/scenes/login/ui/LoginUserLoginDisplayer.h"
#include "client/game/scenes/login/ui/ResetPasswordPopup.h"
#include "client/layout/PackFixture.h"
#include "client/loginchain/LoginBackendWorld.h"
#include "client/managers/crossproduct/CrossProductDataActiveUser.h"
#include "client/managers/popups/BasePopup.h"
#include "client/managers/popups/PopupManager.h"
#include "client/managers/resources/Resource.h"
#include "client/managers/resources/ResourceManager.h"
#include "client/managers/scene/BaseScene.h"
#include "client/managers/scene/SceneManager.h"
#include "client/online/catalogs/CatalogService.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/GameParametersDataCollection.h"
#include "client/online/connections/sfs/SFSLobbyConnection.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/content/UserContentCollection.h"
#include "client/online/models/content/UserContentModel.h"
#include "client/online/models/player/HalvaneModel.h"
#include "client/social/MingleronHandler.h"
#include "client/utils/session/SessionHelpers.h"
#include "client/utils/session/UserSessionHelper.h"
#include "client/utils/storage/LoginHelper.h"
#include "client/utils/tween/TweenManager.h"
#include "client/valueobjects/user/UserVehicleValueObject.h"
#include "engine3d/Pivot3D.h"
#include "fingrelcustom/buttons/BaseButton.h"
#include "platform/frame/StageController.h"
#include "platform/stage/KeyCode.h"
#include "platform/stage/StageEvent.h"
#include "platform/textinput/TextEntryFocus.h"
#include "plovettecustom/display/DisplayObject.h"
#include "plovettecustom/text/TextField.h"

namespace tl::test {
namespace {

// The panel ids serve twice: preloadPanel() loads the document under the id, and FormLayout
// returns the same id as its resource, so what was preloaded is what the layout shows.
constexpr const char* LOGIN_PANEL = "jsonsprite.login.hud.login_hud_login_panel_json_sprite";
constexpr const char* NEW_ACCOUNT_PANEL = "jsonsprite.login.hud.login_hud_create_account_panel_json_sprite";
constexpr const char* PASSWORD = "sesame-77";
// The frame limit for waits that span several backend calls. It is a ceiling handed to
// stepUntil(), so raising it costs time just in a failing run.
constexpr int32_t LOGIN_FRAMES = 3000;
constexpr int32_t BUSY_FADE_FRAMES = 40;

/// One of the login panels as the HUD holds it.
class FormLayout final : public DynamicSprite {
public:
    explicit FormLayout(std::string id) : mId(std::move(id)) {}
    std::optional<std::string> resourceId() const override { return mId; }

private:
    std::string mId;
};

// Fixture that stands in for the login scene. It installs the services, waits for an empty scene
// and the catalogues, and then drives each opened form from the stage's frame signal. A test opens
// a panel with openForm(), works it through tapOn(), type() and press(), and waits on the models
// or on the error bubbles.
class LoginFormsScenario : public PackFixture {
protected:
    void SetUp() override {
        PackFixture::SetUp();
        // A fatal failure in the base SetUp() returns from that function alone, so it has to be
        // asked for here before anything is built on the base.
        if (HasFatalFailure()) {
            return;
        }
        TextEntryFocus::Attach(stage, nullptr);
        PopupManager::GetInstance()->Init();
        LoginHelper::Reset();
        // The services talk to the backend at this base address. SignUpAt() is given the same one,
        // so accounts made directly are known to the forms.
        InstallLoginServices(sBackend->base());
        // The login states update their panels every frame, and the main update the tweens.
        mUpdateForms = Callback<void(double)>([this](double elapsed) {
            // The list is read anew on each frame, so a form takes part from the first frame after
            // openForm() has added it.
            for (const Ref<LoginBaseDisplayer>& form : mForms) {
                form->Update(DeltaTime::pLastTime, elapsed);
            }
            TweenManager::GetInstance()->Update(DeltaTime::pLastTime, elapsed);
        });
        StageController::getInstance()->enterFrame()->add(mUpdateForms);
        // The forms start out in Germany. The country tests rely on "de" and check that a tap on a
        // flag turns this same static into "gb".
        LoginHelper::pCountryPossibility = "de";
        // The lobby's replies wait for a ready scene, as in the game.
        ApplicationStateHandler::scene = New<ApplicationStateHandler::SceneState>();
        SceneManager::ResetInstance();
        SceneManager::GetInstance()->Init();
        SceneManager::GetInstance()->ChangeScene(SceneManager::SCENE_ID_TEST_EMPTY);
        ASSERT_TRUE(stepUntil([] { return SceneManager::GetInstance()->IsSceneReady(); }));
        ServiceManager::pCatalogService = New<CatalogService>();
        // The catalogue reply arrives while frames run, so the callback just sets a flag and the
        // next line steps until it is set.
        bool catalogued = false;
        ServiceManager::pCatalogService->GetAllCatalogs([&catalogued] { catalogued = true; });
        ASSERT_TRUE(stepUntil([&] { return catalogued; }));
    }

    void TearDown() override {
        // The frame callback goes first: it walks mForms and captures the fixture, so a later
        // frame would otherwise update forms that are already disposed of.
        StageController::getInstance()->enterFrame()->remove(mUpdateForms);
        for (const Ref<LoginBaseDisplayer>& form : mForms) {
            form->Dispose();
        }
        // Null when no panel was opened, as in the name tag test. Forms are disposed of before the
        // layout that they were built on.
        if (mLayout) {
            mLayout->Dispose();
        }
        UninstallLoginServices();
        ServiceManager::pCatalogService = nullptr;
        if (Ref<BaseScene> scene = BaseScene::current()) {
            scene->Dispose();
        }
        SceneManager::ResetInstance();
        ApplicationStateHandler::scene = nullptr;
        TextEntryFocus::Detach();
        Overlay::GetInstance()->removeAll();
        LoginHelper::Reset();
        LoginHelper::CleanAttemp();
        UserSessionHelper::Reset();
        PackFixture::TearDown();
    }

    /// The panel's document and every picture that it and its check box name, loaded before it is shown, as the
    /// scene's preloading has them.
    void preloadPanel(const char* id) {
        // The document has to be loaded first, because the names of its pictures are read out of
        // its content two lines below. The check box is a layout of its own, so its document and
        // pictures are listed by hand.
        preload({id, BaseCheckBox::LAYOUT, "check_box_frame", "check_box_tick"});
        // A set, so that a picture used by several components of the panel is asked for once.
        std::set<std::string> textures;
        collectNames(ResourceManager::GetInstance()->GetResource(id)->content(), id, textures);
        preload(textures);
    }

    // Loads the panel, puts it on the HUD's layer and waits until its components exist, since both
    // the form and tapOn() find them by name. A second call makes the new panel the one that
    // tapOn() aims at.
    void openPanel(const char* id) {
        preloadPanel(id);
        mLayout = New<FormLayout>(id);
        root->pIngameUILayer->addChild(mLayout);
        ASSERT_TRUE(stepUntil([this] { return mLayout->hasBeenCreated(); }));
    }

    // Form has to be named by the caller, for instance
    // openForm<LoginUserLoginDisplayer>(LOGIN_PANEL). The caller gets the form in its own type,
    // while mForms keeps it as a LoginBaseDisplayer for the updates and the clean-up.
    template <class Form>
    Ref<Form> openForm(const char* id) {
        openPanel(id);
        Ref<Form> form = New<Form>(nullptr, nullptr, mLayout);
        form->Enter();
        // Added after Enter(), so that no Update() reaches a form that has not been entered. The
        // 30 frames that follow are the first to update it.
        mForms.push_back(form);
        frames(30);
        return form;
    }

    /// A tap in the middle of a component of the form, or of another layout on the screen.
    void tapOn(const std::string& name, const Ref<DynamicSprite>& layout = nullptr) {
        // Without a layout the newest panel is searched. The conversion of mLayout gives both
        // branches of the conditional the same type.
        Ref<DisplayObject> target =
            (layout ? layout : Ref<DynamicSprite>(mLayout))->GetComponentByName<DisplayObject>(name);
        ASSERT_TRUE(target) << name;
        // The bounds are taken with no parent to relate them to and go to tap() as they are. A
        // button at x 100 with a width of 40 is tapped at x 120.
        const Rectangle bounds = target->getBounds(nullptr);
        tap(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
    }
    /// Typing as a keyboard does it: each character's key goes down, the character arrives, the key comes up.
    void type(const std::string& text) {
        for (char character : text) {
            // Key codes of letters are those of the capitals: 'a' and 'A' both go down as 65,
            // while the text event keeps the case as typed. The cast to unsigned char is needed
            // because toupper() is undefined for negative values. Each byte is sent as a character
            // of its own, so the text has to be ASCII.
            const uint32_t keyCode = static_cast<uint32_t>(std::toupper(static_cast<unsigned char>(character)));
            StageEvent down;
            down.type = StageEventType::KEY_DOWN;
            down.keyCode = keyCode;
            stage->dispatchEvent(down);
            StageEvent typed;
            typed.type = StageEventType::TEXT_INPUT;
            typed.text = std::string(1, character);
            stage->dispatchEvent(typed);
            StageEvent up;
            up.type = StageEventType::KEY_UP;
            up.keyCode = keyCode;
            stage->dispatchEvent(up);
        }
    }
    // A key without a character: down and up, with no text event between them. This is how Enter
    // ends an input.
    void press(uint32_t keyCode) {
        for (std::string_view kind : {StageEventType::KEY_DOWN, StageEventType::KEY_UP}) {
            StageEvent event;
            event.type = kind;
            event.keyCode = keyCode;
            stage->dispatchEvent(event);
        }
    }
    /// Types into a field after tapping it, and ends the input with Enter.
    void fillIn(const std::string& field, const std::string& text) {
        // The tap gives the field the focus, and the typed events then go through the stage to
        // whatever has it. The field is not emptied first, so a test that fills one a second time
        // calls setText("") before.
        tapOn(field);
        type(text);
        press(KeyCode::ENTER);
        frame();
    }

    // Reads the user model instead of the form, so it reports the end of the whole login chain. It
    // returns false when the frames run out, and callers then print the name bubble's text.
    bool waitForLogin() {
        return stepUntil([] { return GameModels::pUser->IsInitialized; }, LOGIN_FRAMES);
    }
    /// Waits for a bubble, then lets the busy screen fade away as a player would.
    template <class Form>
    bool waitForError(const Ref<Form>& form) {
        // Either bubble ends the wait. Which one it was, and what it says, is for the caller to
        // check. A bubble still standing from an earlier attempt would end the wait at once.
        const bool shown =
            stepUntil([&form] { return form->nameError()->shown() || form->passwordError()->shown(); }, LOGIN_FRAMES);
        frames(BUSY_FADE_FRAMES);
        return shown;
    }

    // The panel opened last; forms opened earlier keep their own reference to theirs.
    Ref<FormLayout> mLayout;
    std::vector<Ref<LoginBaseDisplayer>> mForms;
    // Kept as a member because TearDown() has to hand the same callback to remove() that SetUp()
    // gave to add().
    Callback<void(double)> mUpdateForms;
};

// Follows a sign-up from the empty form to the stored robot, and then asks the server again for
// the list of robots.
TEST_P(LoginFormsScenario, ANewcomerSignsUpGetsThroughTheChainAndTheFirstRobotIsStored) {
    Ref<LoginNewAccountDisplayer> form = openForm<LoginNewAccountDisplayer>(NEW_ACCOUNT_PANEL);
    save("login_new_account_empty");
    fillIn("create_account_user_name_text_input", "Pebble");
    fillIn("create_account_password_text_input", PASSWORD);
    save("login_new_account_filled");
    tapOn("create_account_confirm_button");
    // An initialised user is not enough here, since the checks below also need the first robot, so
    // both conditions have to hold in the same frame.
    ASSERT_TRUE(
        stepUntil([] { return GameModels::pUser->IsInitialized && !GameModels::pUser->Content->Vehicles->IsEmpty(); },
                  LOGIN_FRAMES))
        << form->nameError()->text();
    // The lobby login met the newcomer with error 40 and made the game account.
    EXPECT_TRUE(UserSessionHelper::pSession->pIsFirstSession);
    EXPECT_TRUE(persistentConnection()->IsConnectedToServer());
    EXPECT_EQ(GameModels::pUser->UserName, "Pebble");
    EXPECT_TRUE(LoginHelper::autoLogin());
    // The robot is the server's: a fresh look at the list finds it.
    GameModels::pUser->Content->Vehicles->Dispose();
    bool listed = false;
    ServiceManager::pUserService->GetUserVehicles([&listed] { listed = true; }, nullptr);
    ASSERT_TRUE(stepUntilShown([&listed] { return listed; }));
    // Exactly one: a robot that was not stored would give 0, and one stored twice would give 2.
    EXPECT_EQ(GameModels::pUser->Content->Vehicles->GetTotal(), 1);
    save("login_new_account_signed_in");
}

// Signs up to get a real saved robot, then builds a row robot for that account and checks that it
// changes from the shadow to the saved one, and back to the shadow for an account that has none.
TEST_P(LoginFormsScenario, AKnownAccountsRobotInTheRowIsTheRobotThatItsPlayerSaved) {
    openForm<LoginNewAccountDisplayer>(NEW_ACCOUNT_PANEL);
    fillIn("create_account_user_name_text_input", "Thistle");
    fillIn("create_account_password_text_input", PASSWORD);
    tapOn("create_account_confirm_button");
    ASSERT_TRUE(
        stepUntil([] { return GameModels::pUser->IsInitialized && !GameModels::pUser->Content->Vehicles->IsEmpty(); },
                  LOGIN_FRAMES));
    // The wait above made sure that the list has an entry, so front() is valid.
    const Ref<UserVehicleValueObject> saved =
        As<UserVehicleValueObject>(GameModels::pUser->Content->Vehicles->list().front());
    ASSERT_TRUE(saved);
    auto known = New<CrossProductDataActiveUser>();
    known->UserName = "Thistle";
    known->Country = "de";
    // The profile id ties this hand-made entry to the account that has just signed up. The
    // stranger below gets an id that belongs to no account.
    known->ProfileId = GameModels::pUser->Halvane->ProfileId;
    auto stranger = New<CrossProductDataActiveUser>();
    stranger->UserName = "Nobody";
    stranger->Country = "de";
    stranger->ProfileId = "no-such-profile";
    // With the placeholder already loaded, LoadData() can show it in the same call, which the
    // check right after that call depends on.
    preload({RobotAvatarLazyLoadingBehavior::PLACEHOLDER_ROBOT});
    const Ref<Resource> shadow =
        ResourceManager::GetInstance()->GetResource(RobotAvatarLazyLoadingBehavior::PLACEHOLDER_ROBOT);

    auto robot = New<RobotAvatar>();
    auto loading = New<RobotAvatarLazyLoadingBehavior>(known, RobotAvatarLazyLoadingBehavior::SelectionHandler());
    robot->AddBehavior(loading);
    loading->LoadData();
    ASSERT_TRUE(robot->pRobotVO) << "the shadow stands in at once";
    const auto shadowBody = robot->pRobotVO->ChunkData;
    // A precondition of the test: if the saved robot had the shadow's body, the wait below would
    // be over at once and prove nothing.
    ASSERT_NE(shadowBody, saved->ChunkData) << "the fixture needs a robot unlike the shadow";
    EXPECT_TRUE(stepUntil([&] { return robot->pRobotVO->ChunkData == saved->ChunkData; }));
    EXPECT_EQ(robot->pRobotVO->ChassisCatalogId, saved->ChassisCatalogId);
    EXPECT_EQ(robot->pRobotVO->ChassisColors(), saved->ChassisColors());
    EXPECT_FALSE(robot->GetWeapon()) << "the row's robots come unarmed";

    // The row's robot taken over by an account without a robot of its own shows the shadow for it.
    loading->setUser(stranger);
    loading->LoadData();
    // A fixed run of frames instead of a wait for a condition: the shadow is expected to stay, so
    // replies get time to arrive and a wrong robot would show in the check below.
    frames(60);
    EXPECT_EQ(robot->pRobotVO->ChunkData, shadowBody);
    robot->Dispose();
}

// Goes through two refusals and a success in one form, so it also covers that a refusal leaves the
// form ready for the next attempt.
TEST_P(LoginFormsScenario, ATakenOrForbiddenNameIsSaidUnderTheNameAndTheFormStaysUsable) {
    // Makes the account at the backend directly, without a form, so that the name is already taken
    // when the form asks for it.
    SignUpAt(sBackend->base(), "Taken Name", PASSWORD);
    Ref<LoginNewAccountDisplayer> form = openForm<LoginNewAccountDisplayer>(NEW_ACCOUNT_PANEL);
    fillIn("create_account_user_name_text_input", "Taken Name");
    fillIn("create_account_password_text_input", PASSWORD);
    tapOn("create_account_confirm_button");
    ASSERT_TRUE(waitForError(form));
    // The expected text comes from localize(), so the check holds for the key whatever language is
    // loaded.
    EXPECT_EQ(form->nameError()->text(), localize("QT_ACCOUNT_USERNAMETAKEN"));
    save("login_new_account_name_taken");

    // A name that moderation refuses.
    form->userNameTextfield()->setText("");
    fillIn("create_account_user_name_text_input", "xx shit xx");
    // Typing a new name takes the old bubble away. The wait below relies on it, because
    // waitForError() would otherwise stop at the bubble of the first refusal.
    EXPECT_FALSE(form->nameError()->shown());
    tapOn("create_account_confirm_button");
    ASSERT_TRUE(waitForError(form));
    EXPECT_EQ(form->nameError()->text(), localize("NAME_NOT_ALLOWED"));
    save("login_new_account_name_forbidden");

    // Still usable: a free name goes through.
    form->userNameTextfield()->setText("");
    // Just the name is typed again. The password from the first attempt has to be still in its
    // field for this login to go through.
    fillIn("create_account_user_name_text_input", "Fresh Name");
    tapOn("create_account_confirm_button");
    EXPECT_TRUE(waitForLogin()) << form->nameError()->text();
}

// A child types a long name: the field stops at the longest name that the platform takes, so that the name goes
// through instead of coming back as a forbidden one.
TEST_P(LoginFormsScenario, ANameTypedLongerThanThePlatformTakesStopsAtItsLongestAndGoesThrough) {
    Ref<LoginNewAccountDisplayer> form = openForm<LoginNewAccountDisplayer>(NEW_ACCOUNT_PANEL);
    const std::string typed = "SuperLongNameOfARobotKid2026";
    // Guards the test itself: the typed name has 28 characters, and with a limit of 28 or more
    // nothing would be cut. The name is ASCII, so bytes, characters and UTF-16 units count the
    // same and substr() cuts where the field does.
    ASSERT_GT(typed.size(), backend::SocialService::MAX_NAME_UTF16);
    fillIn("create_account_user_name_text_input", typed);
    EXPECT_EQ(form->userNameTextfield()->text(), typed.substr(0, backend::SocialService::MAX_NAME_UTF16));
    fillIn("create_account_password_text_input", PASSWORD);
    tapOn("create_account_confirm_button");
    EXPECT_TRUE(waitForLogin()) << form->nameError()->text();
    EXPECT_EQ(GameModels::pUser->UserName, typed.substr(0, backend::SocialService::MAX_NAME_UTF16));

    // The login form's name field stops there too.
    Ref<LoginUserLoginDisplayer> login = openForm<LoginUserLoginDisplayer>(LOGIN_PANEL);
    fillIn("login_top_part_user_name_text_input", typed);
    EXPECT_EQ(login->userNameTextfield()->text(), typed.substr(0, backend::SocialService::MAX_NAME_UTF16));
}

// Takes the login form through its refusals in order: no name, no password, a wrong password. Then
// the right password logs in from the same form.
TEST_P(LoginFormsScenario, AWrongPasswordIsSaidUnderTheNameAndTheFormStaysUsable) {
    SignUpAt(sBackend->base(), "Bramble", PASSWORD);
    Ref<LoginUserLoginDisplayer> form = openForm<LoginUserLoginDisplayer>(LOGIN_PANEL);
    save("login_form_empty");
    // The two messages for empty fields are read straight after the tap, with no wait for the
    // backend in between.
    tapOn("login_top_part_login_button");
    EXPECT_EQ(form->nameError()->text(), localize("QT_ACCOUNT_NOUSERNAME"));
    fillIn("login_top_part_user_name_text_input", "Bramble");
    tapOn("login_top_part_login_button");
    EXPECT_EQ(form->passwordError()->text(), localize("KT_ENTER_PASSWORD"));
    // The Enter with which fillIn() ends the password sends the form, so no tap on the login
    // button follows, here or at the second attempt.
    fillIn("login_top_part_password_text_input", "not-it");
    ASSERT_TRUE(waitForError(form));
    EXPECT_EQ(form->nameError()->text(), localize("QT_WRONGUSERNAMEORPASSWORD"));
    // A refused login must not get as far as the lobby, so the persistent connection has to be
    // still closed.
    EXPECT_FALSE(persistentConnection()->IsConnectedToServer());
    save("login_form_wrong_password");

    form->passwordTextfield()->setText("");
    fillIn("login_top_part_password_text_input", PASSWORD);
    EXPECT_TRUE(waitForLogin()) << form->nameError()->text();
}

// Asks for a reset twice: first for an account without an address, which is refused and leaves the
// popup open, then after the address has been set, which sends the link and closes the popup.
TEST_P(LoginFormsScenario, TheForgottenPasswordPopupTakesTheNameAndAddressAndSaysWhetherALinkWasSent) {
    SignUpAt(sBackend->base(), "Juniper", PASSWORD);
    preloadPanel(ResetPasswordPopup::LAYOUT);
    // The parameter is on just while the form opens, so the form has to take it in by then. It
    // belongs to the shared catalogue data and is put back at once, so that nothing later runs
    // with it.
    CatalogsModel::pGameParameters->pEmailValidationEnabled = true;
    Ref<LoginUserLoginDisplayer> form = openForm<LoginUserLoginDisplayer>(LOGIN_PANEL);
    CatalogsModel::pGameParameters->pEmailValidationEnabled = false;
    // Asked anew at each use, because the message popup and the reset popup take turns at the top.
    auto topPopup = [] {
        return PopupManager::GetInstance()->GetCurrent();
    };
    auto openReset = [&] {
        tapOn("reset_password_button");
        // As<> gives null for another kind of popup, so this waits until the reset popup is on top
        // and loaded. EXPECT is used because the lambda returns a value, which ASSERT does not
        // allow; callers check the result for null.
        EXPECT_TRUE(stepUntil([&] {
            const Ref<ResetPasswordPopup> popup = As<ResetPasswordPopup>(topPopup());
            return popup && popup->pIsLoaded;
        }));
        frames(30);
        return As<ResetPasswordPopup>(topPopup());
    };
    auto confirmButton = [](const Ref<ResetPasswordPopup>& popup) {
        return popup->GetComponentByName<BaseButton>("confirm_button");
    };
    // True once a text popup with this message is on top. Any other popup or message keeps it
    // waiting until the frames run out, which gives false.
    auto saysNext = [&](const char* key) {
        return stepUntil(
            [&] {
                const Ref<BasePopup> shown = topPopup();
                return As<SimpleTextPopup>(shown) &&
                       shown->pParams.get(SimpleTextPopup::PARAM_MESSAGE).asText() == localize(key);
            },
            LOGIN_FRAMES);
    };

    fillIn("login_top_part_user_name_text_input", "Juniper");
    Ref<ResetPasswordPopup> popup = openReset();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->GetComponentByName<SmartInputText>("reset_password_name_input_text")->text().value_or(""),
              "Juniper")
        << "the form's name comes along";
    EXPECT_FALSE(confirmButton(popup)->enabled()) << "no address yet";
    tapOn("parent_email_input_text", popup);
    // Typed without fillIn(), so that no Enter reaches the popup before the state of its confirm
    // button is checked.
    type("juniper@example.com");
    frame();
    EXPECT_TRUE(confirmButton(popup)->enabled());
    save("login_reset_password");
    tapOn("confirm_button", popup);
    EXPECT_TRUE(saysNext("KT_RESET_PASSWORD_REFUSED")) << "the account has no address yet";
    EXPECT_TRUE(popup->parent()) << "the popup stays for another try";
    // The message lies on top of the reset popup, so it is closed first, and the reset popup is
    // then closed through the reference kept from openReset().
    topPopup()->CloseMe(true);
    popup->CloseMe(true);
    frames(30);

    // Once the account has that address, a link goes to it.
    fillIn("login_top_part_password_text_input", PASSWORD);
    ASSERT_TRUE(waitForLogin()) << form->nameError()->text();
    bool mailSet = false;
    MingleronHandler::Current()->SetUserMail("juniper@example.com", true,
                                             Callback<void()>([&mailSet] { mailSet = true; }), nullptr);
    ASSERT_TRUE(stepUntil([&mailSet] { return mailSet; }));
    popup = openReset();
    ASSERT_TRUE(popup);
    tapOn("parent_email_input_text", popup);
    // The same address as the one just set but with capitals, so the link is sent only if the
    // comparison ignores case.
    type("Juniper@Example.com");
    frame();
    tapOn("confirm_button", popup);
    EXPECT_TRUE(saysNext("KT_RESET_PASSWORD_SENT"));
    EXPECT_TRUE(stepUntil([&popup] { return !popup->parent(); }))
        << "the reset popup closes once the link is on its way";
}

/// The country choice as either form offers it: the flags of every country on offer, the form's country framed in
/// gold, and a tap on a flag that switches the form to that country.
class FlagChoiceScenario : public LoginFormsScenario {
protected:
    void SetUp() override {
        LoginFormsScenario::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        preloadPanel(FlagSelectPopUp::LAYOUT);
        preloadPanel(FlagItemRenderer::LAYOUT);
        // Each country has two pictures, one for the popup's cells and one for the form's own
        // flag, told apart by their prefixes. Both are needed because the form changes its flag
        // after the tap.
        std::set<std::string> flags;
        for (const std::string& country : CatalogsModel::pGameParameters->pAvailableCountries) {
            flags.insert(FlagItemRenderer::FLAG_PREFIX + country);
            flags.insert(LoginBaseDisplayer::FLAG_PREFIX + country);
        }
        preload(flags);
    }

    /// The cell of a country in the open choice; null when it shows none.
    static Ref<ItemRenderer> CellOf(const Ref<ItemList>& list, const std::string& country) {
        // Looks through the cells on the screen and not through the list's data, so null can also
        // mean a country that is scrolled out of view.
        for (const Ref<ItemRenderer>& cell : list->visibleItems()) {
            if (cell->pData.get(FlagItemRenderer::KEY_CODE).asText() == country) {
                return cell;
            }
        }
        return nullptr;
    }

    /// From the form's country, Germany, to the United Kingdom through the flag button and a tap on its flag.
    void ChooseTheUnitedKingdom(const Ref<LoginBaseDisplayer>& form, const std::string& button,
                                const std::string& label, const std::string& picture) {
        // Sets the country outright, so the start does not depend on what opening the form has
        // applied.
        form->UpdateLocalizedContent("de");
        frames(5);
        EXPECT_EQ(mLayout->GetComponentByName<TextField>(label)->text(), localize("KT_COUNTRY_DE"));
        tapOn(button);
        ASSERT_TRUE(stepUntil(
            [] { return static_cast<bool>(As<FlagSelectPopUp>(PopupManager::GetInstance()->GetCurrent())); }));
        const Ref<BasePopup> popup = PopupManager::GetInstance()->GetCurrent();
        ASSERT_TRUE(stepUntil([&popup] { return popup->pIsLoaded; }));
        frames(30);
        // The screen's size is part of the name because the suite runs at two sizes, and the
        // second picture would otherwise replace the first.
        save(picture + "_" + PackScreenText(GetParam()));
        const Ref<ItemList> list = popup->GetComponentByName<ItemList>("flags_list");
        ASSERT_TRUE(list);
        // Checks the data behind the list, while the loop below checks the cells that are shown.
        EXPECT_EQ(list->data().size(), CatalogsModel::pGameParameters->pAvailableCountries.size());
        for (const Ref<ItemRenderer>& cell : list->visibleItems()) {
            const Ref<DisplayObject> frame = cell->GetComponentByName<DisplayObject>("flag_item_chosen_frame");
            ASSERT_TRUE(frame);
            // Compares two truth values, so it fails both when Germany has no frame and when
            // another country has one.
            EXPECT_EQ(frame->visible(), cell->pData.get(FlagItemRenderer::KEY_CODE).asText() == "de")
                << cell->pData.get(FlagItemRenderer::KEY_CODE).asText();
        }
        const Ref<ItemRenderer> unitedKingdom = CellOf(list, "gb");
        ASSERT_TRUE(unitedKingdom) << "the choice shows all flags at once";
        EXPECT_EQ(unitedKingdom->GetComponentByName<TextField>("flag_item_name")->text(), localize("KT_COUNTRY_GB"));
        // The cell itself is passed as the layout, because a search by name has to find the icon
        // of this cell and not that of another one.
        tapOn("flag_item_icon", unitedKingdom);
        frames(5);
        // The choice has to reach two places: the static that the login code shares and the form
        // that opened the popup.
        EXPECT_EQ(LoginHelper::pCountryPossibility, "gb");
        EXPECT_EQ(form->appliedCountry(), "gb");
        EXPECT_EQ(mLayout->GetComponentByName<TextField>(label)->text(), localize("KT_COUNTRY_GB"));
        // The new account's form is pictured as soon as the choice has closed.
        EXPECT_TRUE(stepUntilShown([&popup] { return !popup->parent(); })) << "the choice closes with the tap";
        // The same country again changes nothing.
        form->UpdateLocalizedContent("gb");
        EXPECT_EQ(form->appliedCountry(), "gb");
    }
};

// Label and button names differ between the two forms, while the steps and checks are the same, so
// both tests hand their own names to ChooseTheUnitedKingdom().
TEST_P(FlagChoiceScenario, TheLoginFormsFlagButtonOffersEveryCountryAndAFlagTapSwitchesTheFormsCountry) {
    Ref<LoginUserLoginDisplayer> form = openForm<LoginUserLoginDisplayer>(LOGIN_PANEL);
    ChooseTheUnitedKingdom(form, "login_account_flag_button", "flag_text", "login_form_country_choice");
}

TEST_P(FlagChoiceScenario, TheNewAccountFormOffersTheSameChoiceForTheCountryThatItMakesTheAccountIn) {
    Ref<LoginNewAccountDisplayer> form = openForm<LoginNewAccountDisplayer>(NEW_ACCOUNT_PANEL);
    ChooseTheUnitedKingdom(form, "create_account_flag_button", "create_account_flag_text",
                           "login_new_account_country_choice");
    save("login_new_account_in_gb_" + PackScreenText(GetParam()));
}

// Runs the country tests at two screen sizes. Instantiating the derived fixture does not run the
// tests of LoginFormsScenario, which have an instantiation of their own at the end.
INSTANTIATE_TEST_SUITE_P(Screens, FlagChoiceScenario, ::testing::Values(PackScreen{1024, 768}, PackScreen{1920, 1080}),
                         PackScreenName);

// Builds one tag for each row of a small table, checks its look and its place, and then uses the
// first tag to check disabling and enabling.
TEST_P(LoginFormsScenario, AKnownAccountsNameTagShowsItsNameInItsTiersColoursAndIgnoresTapsWhenDisabled) {
    preload({LoginActiveUserNameTooltip::LAYOUT});
    std::set<std::string> textures;
    collectNames(ResourceManager::GetInstance()->GetResource(LoginActiveUserNameTooltip::LAYOUT)->content(), "tag",
                 textures);
    preload(textures);
    // One row holds what goes into the account and, after it, what the tag is expected to show.
    struct Account {
        const char* name;
        const char* tier;
        const char* lastApp;
        uint32_t fillTop;
        uint32_t frame;
        bool snapshot;
    };
    // An empty tier and an unknown one, "Not a tier", both get the plain colours. "Star VIP" gets
    // the VIP ones.
    const Account accounts[] = {
        {"Pebble", "", "tessaloom", LoginActiveUserNameTooltip::FILL_TOP, LoginActiveUserNameTooltip::FRAME, false},
        {"Goldie", "Star VIP", "dalvoren", LoginActiveUserNameTooltip::VIP_FILL_TOP,
         LoginActiveUserNameTooltip::VIP_FRAME, true},
        {"Nemo", "Not a tier", "", LoginActiveUserNameTooltip::FILL_TOP, LoginActiveUserNameTooltip::FRAME, false},
    };
    std::vector<Ref<LoginActiveUserNameTooltip>> tags;
    // The tags are stacked 110 apart, at y 150, 260 and 370, so that one picture shows them
    // together.
    double y = 150;
    for (const Account& account : accounts) {
        auto user = New<CrossProductDataActiveUser>();
        user->UserName = account.name;
        user->Country = "de";
        user->VipTier = account.tier;
        user->LastApp = account.lastApp;
        Ref<LoginActiveUserNameTooltip> tag = New<LoginActiveUserNameTooltip>(New<Pivot3D>(), nullptr);
        tag->SetData(user);
        root->pIngameTooltipsBottomLayer->addChild(tag);
        ASSERT_TRUE(stepUntil([&tag] { return tag->hasBeenCreated(); }));
        tag->setX(512);
        tag->setY(y);
        // It hangs from the top of its robot, which stands large before the camera: at rest it floats over the
        // robot's head instead of lying on its face.
        const Rectangle pill = tag->GetComponentByName<DisplayObject>("big_background_frame")->getBounds(tag->parent());
        EXPECT_LE(pill.bottom(), y) << account.name << ": the tag covers its robot";
        EXPECT_GT(pill.bottom(), y - pill.height) << account.name << ": the tag floats far above its robot";
        y += 110;
        EXPECT_EQ(tag->fillTop(), account.fillTop) << account.name;
        EXPECT_EQ(tag->frameColour(), account.frame) << account.name;
        EXPECT_EQ(tag->showsSnapshot(), account.snapshot) << account.name;
        EXPECT_EQ(tag->GetComponentByName<TextField>("big_item_name")->text(), account.name);
        // Without a state that holds accounts of other countries, the big look without the flag shows.
        EXPECT_FALSE(tag->showsFlag());
        tags.push_back(tag);
    }
    frames(10);
    save("login_known_account_name_tags");

    const Ref<LoginActiveUserNameTooltip>& first = tags.front();
    // Disabling takes the touches away at once, while the tag needs some frames to disappear, so
    // visible() is checked after 30 of them.
    first->Disable();
    EXPECT_FALSE(first->touchable);
    EXPECT_FALSE(first->enabled());
    frames(30);
    EXPECT_FALSE(first->visible());
    first->Enable();
    EXPECT_TRUE(first->touchable);
    // These tags are not in mForms, so TearDown() does not know them and the test disposes of them
    // itself.
    for (const Ref<LoginActiveUserNameTooltip>& tag : tags) {
        tag->Dispose();
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, LoginFormsScenario, ::testing::Values(PackScreen{1024, 768}));

}  // namespace
}  // namespace tl::test

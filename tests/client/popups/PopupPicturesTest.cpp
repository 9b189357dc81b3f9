// Every popup and loading screen of these pages as the player sees it, from the compiled pack at two screen sizes:
// opened through its opener, entered through its transition, and saved to build/screens.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "client/commonui/PlovetteRoot.h"
#include "client/commonui/loading/LoadingScreen.h"
#include "client/commonui/loading/LoadingScreenBaseDisplayer.h"
#include "client/commonui/loading/LoadingScreenSimple.h"
#include "client/commonui/popups/ConnectionToGameFailedPopup.h"
#include "client/commonui/popups/NotEnoughLevelPopup.h"
#include "client/commonui/popups/NotOnWebPopup.h"
#include "client/commonui/popups/ReconnectionFailedPopup.h"
#include "client/commonui/popups/ServerDisconnectionWithReasonPopup.h"
#include "client/commonui/popups/SimpleTextPopup.h"
#include "client/commonui/popups/SimpleYesNoPopup.h"
#include "client/commonui/popups/SimpleYesNoWithIconPopup.h"
#include "client/commonui/popups/UserModerationWarningPopup.h"
#include "client/layout/PackFixture.h"
#include "client/managers/nativedialog/NativeDialogWeb.h"
#include "client/managers/popups/transitions/BasePopupTransition.h"
#include "client/online/controller/ConnectionController.h"
#include "client/online/models/social/TovrinCategorisationModel.h"
#include "client/utils/tween/TweenManager.h"
#include "client/valueobjects/user/UserArenaValueObject.h"

namespace tl::test {
namespace {

struct PopupPicture {
    const char* name;
    std::function<void()> open;
};

class PopupPicturesTest : public PackFixture {
protected:
    void SetUp() override {
        PackFixture::SetUp();
        PopupManager::GetInstance()->Init();
        // A lock bit of its own keeps the idle notice's release from starting a reconnection here.
        ConnectionController::GetInstance()->DeactivateTemporary(ConnectionController::LOCK_NO_INTERNET);
    }
    void TearDown() override {
        PopupManager::GetInstance()->RemoveAll();
        ConnectionController::ResetInstance();
        PackFixture::TearDown();
    }
    /// Frames of the whole update until `done`, with the shared tweens and the 2D root.
    bool runUntil(const std::function<bool()>& done, int32_t limit = PACK_LOAD_FRAMES) {
        return stepUntil(
            [&] {
                TweenManager::GetInstance()->Update(sClock, FRAME_MS);
                root->Update(sClock, FRAME_MS);
                return done();
            },
            limit);
    }
    static bool popupIsShown() {
        Ref<BasePopup> current = PopupManager::GetInstance()->GetCurrent();
        return current && current->pIsLoaded && current->pTransition && current->pTransition->pIdle;
    }
    void save(const std::string& name) {
        if (Ref<Bitmap> picture = context->drawToBitmap()) {
            SaveScreen(name + "_" + PackScreenText(GetParam()), *picture);
        }
    }
};

TEST_P(PopupPicturesTest, EveryPopupEntersAndIsPictured) {
    const std::vector<PopupPicture> pictures = {
        {"popup_message",
         [] {
             SimpleTextPopup::OpenWith("KT_CONNECTION_LOST_TEXT", "KT_CONNECTION_LOST");
         }},
        {"popup_message_warning",
         [] {
             SimpleTextPopup::ShowErrorById(5);
         }},
        {"popup_question",
         [] {
             ReconnectionFailedPopup::OpenServerDown();
         }},
        {"popup_question_info",
         [] {
             SimpleYesNoPopup::OpenWith("KT_SERVERS_UP_TEXT", "KT_SERVERS_UP_TITLE", nullptr, 2);
         }},
        {"popup_question_icon",
         [] {
             SimpleYesNoWithIconPopup::OpenWith("KT_LOCKED_POPUP_TITLE", "level_lock_icon_medium", "KT_QUESTS");
         }},
        {"popup_idle_notice",
         [] {
             ServerDisconnectionWithReasonPopup::OpenWith(6);
         }},
        {"popup_game_join_failed",
         [] {
             ConnectionToGameFailedPopup::OpenWith(0, "", "");
         }},
        {"popup_level_lock",
         [] {
             NotEnoughLevelPopup::OpenWithUserLevelLock(12);
         }},
        {"popup_pet_lock",
         [] {
             NotEnoughLevelPopup::OpenWithPetLevelLock(5);
         }},
        {"popup_not_on_web",
         [] {
             PopupManager::GetInstance()->EnqueuePopup(
                 ClassOf<BasePopup>::Of<NotOnWebPopup>(), ClassOf<BasePopupTransition>(),
                 Value::MakeMap({{NotOnWebPopup::PARAM_TEXT, "KT_DOWNLOADABLE_ONLY_BLOCKS"},
                                 {NotOnWebPopup::PARAM_IMAGE, "level_lock_icon_medium"}}),
                 PopupManager::TOP_LAYER);
         }},
        {"popup_moderation_warning",
         [] {
             auto sanction = New<TovrinCategorisationModel>();
             sanction->popupShowRules = true;
             sanction->popupShowHelpCenter = true;
             UserModerationWarningPopup::Show(sanction);
         }},
        {"popup_option_list",
         [] {
             New<NativeDialogWeb>()->ShowPicker("KT_PICK_ONE", "", {"Sky blue", "Grass green", "Sun yellow"}, nullptr,
                                                0);
         }},
    };
    for (const PopupPicture& picture : pictures) {
        SCOPED_TRACE(picture.name);
        picture.open();
        ASSERT_TRUE(runUntil(popupIsShown)) << picture.name << " never entered";
        // The pictures of the popup arrive over the next frames.
        runUntil([] { return false; }, 60);
        save(picture.name);
        PopupManager::GetInstance()->RemoveAll();
        runUntil([] { return false; }, 40);
    }
}

TEST_P(PopupPicturesTest, TheLoadingScreensArePictured) {
    const Ref<LoadingScreen>& loading = root->pLoadingScreen;
    loading->ShowDefault();
    runUntil([] { return false; }, 30);
    loading->pBaseDisplayer->UpdateLoadingBarProgress(0.6, "KT_LOADING_SCREEN_WAIT");
    runUntil([] { return false; }, 10);
    save("loading_screen");
    loading->Hide();
    loading->ShowForScene(15);
    runUntil([] { return false; }, 30);
    save("loading_screen_mine");
    loading->Hide();
    runUntil([] { return false; }, 5);
    // A world without a picture to fetch: the area keeps its place and shows the name.
    auto world = New<UserArenaValueObject>();
    world->ContentName = "Sky Garden";
    loading->ShowGameMode(world, 1);
    runUntil([] { return false; }, 30);
    save("loading_screen_world");
    loading->Hide();
    runUntil([] { return false; }, 5);

    const Ref<LoadingScreenSimple>& busy = root->pLoadingScreenSimple;
    busy->Show(std::string("Saving your world..."), true);
    runUntil([] { return false; }, 60);
    save("loading_screen_busy");
    busy->Hide(true);
}

INSTANTIATE_TEST_SUITE_P(Screens, PopupPicturesTest, testing::Values(PackScreen{1024, 768}, PackScreen{1920, 1080}),
                         PackScreenName);

}  // namespace
}  // namespace tl::test

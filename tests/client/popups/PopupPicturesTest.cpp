// Every popup and loading screen of these pages as the player sees it, from the compiled pack at two screen sizes:
// opened through its opener, entered through its transition, and saved to build/screens.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "client/commonui/PlovetteRoot.h"
#include "client/commonui/loading/LoadingScreen.h"
#include "client/commonui/loading/LoadingScreenBaseDisplayer.h"
#include "client/commonui/loading/LoadingScreenCloud.h"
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
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/GameModesCatalogItemCollection.h"
#include "client/online/controller/ConnectionController.h"
#include "client/online/models/social/TovrinCategorisationModel.h"
#include "client/utils/tween/TweenManager.h"
#include "client/valueobjects/catalog/GameModeCatalogItemValueObject.h"
#include "client/valueobjects/user/UserArenaValueObject.h"
#include "platform/Clock.h"
#include "platform/image/Bitmap.h"
#include "plovettecustom/text/TextField.h"
#include "support/LocalTime.h"

namespace tl::test {
namespace {

struct PopupPicture {
    const char* name;
    std::function<void()> open;
};

/// The relative luminance of a colour (0xRRGGBB, its top byte ignored), 0 for black to 1 for white.
double Luminance(uint32_t colour) {
    double sum = 0;
    const double weights[] = {0.2126, 0.7152, 0.0722};
    for (int channel = 0; channel < 3; ++channel) {
        const double value = static_cast<double>(colour >> (16 - 8 * channel) & 0xFF) / 255;
        sum += weights[channel] * (value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4));
    }
    return sum;
}

/// How well a line of text stands out on the screen: the contrast ratio (1 to 21) between its colour and what lies
/// behind it, the colour that most of its box shows, since its glyphs cover little of the box.
double ContrastBehind(const Bitmap& screen, TextField& line) {
    const Rectangle box = line.getBounds(nullptr);
    std::vector<double> behind;
    for (int32_t y = static_cast<int32_t>(box.y); y < static_cast<int32_t>(box.bottom()); ++y) {
        for (int32_t x = static_cast<int32_t>(box.x); x < static_cast<int32_t>(box.right()); ++x) {
            if (x >= 0 && y >= 0 && x < screen.width() && y < screen.height()) {
                behind.push_back(Luminance(screen.getPixel32(x, y)));
            }
        }
    }
    if (behind.empty()) {
        return 0;
    }
    std::nth_element(behind.begin(), behind.begin() + static_cast<std::ptrdiff_t>(behind.size() / 2), behind.end());
    const double back = behind[behind.size() / 2];
    const double text = Luminance(line.color());
    return (std::max(back, text) + 0.05) / (std::min(back, text) + 0.05);
}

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
        Clock::UseRealClocks();
    }
    /// Frames of the whole update until `done`, with the shared tweens and the 2D root.
    bool runUntil(const std::function<bool()>& done, std::optional<int32_t> limit = std::nullopt) {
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

/// Milliseconds since 1970 of today at `hour` o'clock on the device's clock face.
int64_t TodayAt(int32_t hour) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return static_cast<int64_t>(test::LocalTimeMs(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, hour, 30));
}

/// Each cloud of the sky is drawn at the size that the layout gives it (in the layout's pixels, which the stage
/// scales): a cloud at the size of its texture grows past its lane on a large screen and covers the title.
void expectCloudsOfTheirLayoutsSize(const LoadingScreen& loading) {
    int32_t clouds = 0;
    for (int32_t index = 0; index < 4; ++index) {
        const Ref<LoadingScreenCloud> cloud =
            loading.GetComponentByName<LoadingScreenCloud>("cloud_" + std::to_string(index));
        if (!cloud) {
            continue;
        }
        ++clouds;
        const Rectangle drawn = cloud->getBounds(nullptr);
        const double width = cloud->forceWidth();
        const double height = cloud->forceHeight();
        EXPECT_LE(drawn.width, width + 1) << index;
        EXPECT_LE(drawn.height, height + 1) << index;
        EXPECT_GE(std::max(drawn.width / width, drawn.height / height), 0.97) << index;
    }
    EXPECT_EQ(clouds, 4);
}

TEST_P(PopupPicturesTest, TheLoadingScreensArePictured) {
    const Ref<LoadingScreen>& loading = root->pLoadingScreen;
    // The sky takes the colours of the hour: what the screen says stands out from each sky and from the tip's
    // panel enough to be read, at dawn, in the day, at dusk and at night.
    struct SkyHour {
        const char* picture;
        int32_t hour;
    };
    constexpr SkyHour HOURS[] = {
        {"loading_screen_dawn", 5}, {"loading_screen", 12}, {"loading_screen_dusk", 18}, {"loading_screen_night", 23}};
    constexpr double LARGE_TEXT_CONTRAST = 3;
    for (const SkyHour& sky : HOURS) {
        SCOPED_TRACE(sky.picture);
        Clock::SetWallMs(TodayAt(sky.hour));
        loading->ShowDefault();
        runUntil([] { return false; }, 30);
        loading->pBaseDisplayer->UpdateLoadingBarProgress(0.6, "KT_LOADING_SCREEN_WAIT");
        runUntil([] { return false; }, 10);
        save(sky.picture);
        expectCloudsOfTheirLayoutsSize(*loading);
        const Ref<Bitmap> screen = context->drawToBitmap();
        ASSERT_TRUE(screen);
        for (const char* name : {"progress_bar_message", "tip_message"}) {
            const Ref<TextField> line = loading->GetComponentByName<TextField>(name);
            ASSERT_TRUE(line) << name;
            EXPECT_GE(ContrastBehind(*screen, *line), LARGE_TEXT_CONTRAST) << name;
        }
        loading->Hide();
        runUntil([] { return false; }, 5);
    }
    // The screens of a scene and of a world take the sky of noon too, whatever hour the tests run at.
    Clock::SetWallMs(TodayAt(12));
    loading->ShowForScene(15);
    runUntil([] { return false; }, 30);
    save("loading_screen_mine");
    loading->Hide();
    runUntil([] { return false; }, 5);
    // A battle's world without a picture to fetch: the area keeps its place, shows the name and says in its band
    // what a battle is about, from the pack's game modes.
    std::ifstream modes("content/catalogues/gameModes.json");
    std::stringstream catalogue;
    catalogue << modes.rdbuf();
    CatalogsModel::pGameModeCatalog->LoadFromObject(ParseJson(catalogue.str()).value(), std::nullopt);
    auto world = New<UserArenaValueObject>();
    world->ContentName = "Sky Garden";
    loading->ShowGameMode(world, GameModeCatalogItemValueObject::GAME_MODE_DEATH_MATCH);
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

// Player pictures: two displayers of one profile share one download, a missing picture gives both the placeholder,
// faces are cut from body pictures by the band of the product that made them, and a picture fades in before it
// reports.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <vector>

#include "ClientHttpFixture.h"
#include "SnapshotFixture.h"
#include "base/ClassOf.h"
#include "client/app/DeltaTime.h"
#include "client/app/state/ApplicationStateHandler.h"
#include "client/app/state/Context3DHandler.h"
#include "client/commonui/ui/snapshot/GameUserSnapshotDisplayer.h"
#include "client/commonui/widgets/ContentLoadingDisplay.h"
#include "client/managers/resources/Resource.h"
#include "client/managers/resources/ResourceManager.h"
#include "client/social/Friend.h"
#include "client/utils/process/ProcessQueue.h"
#include "client/utils/process/runner/ProcessRunner.h"
#include "client/utils/process/runner/ProcessRunnerQueue.h"
#include "client/utils/process/specific/ProcessCallback.h"
#include "client/utils/process/specific/snapshot/ProcessSnapshotBitmapdataLoading.h"
#include "client/utils/process/specific/snapshot/SnapshotLoader.h"
#include "client/utils/session/SessionHelpers.h"
#include "client/utils/session/UserSessionHelper.h"
#include "client/utils/tween/TweenManager.h"
#include "client/valueobjects/user/UserContentValueObject.h"
#include "platform/gpu/GpuContext.h"
#include "platform/image/Bitmap.h"
#include "platform/image/ImageCodec.h"
#include "plovettecustom/Plovette.h"
#include "plovettecustom/display/Sprite.h"
#include "plovettecustom/textures/Texture.h"

namespace tl::test {
namespace {

constexpr double PICTURE_FRAME_MS = 17;
// Side of the square box that MakeDisplayer uses unless told otherwise.
constexpr double FACE_BOX = 100;

// Stands in for the running program round a displayer: placeholders in the resource manager,
// profiles whose addresses lead to the scripted server, and frames that move both the clock and
// the tweens. Tests make displayers through MakeDisplayer so that TearDown can dispose of them.
class PlayerPictureTest : public SnapshotFixture {
protected:
    void SetUp() override {
        SnapshotFixture::SetUp();
        // A failed assertion in the base SetUp returns from that function only, so this one has to
        // ask before it builds on it.
        if (HasFatalFailure()) {
            return;
        }
        // The manager is a singleton, so resources of an earlier test are cleared before the
        // placeholders are added, and these are cleared in TearDown.
        ResourceManager::GetInstance()->Reset();
        // Registered under the ids the displayer asks for, so that a missing picture finds
        // something to show in its place.
        for (std::string_view id :
             {GameUserSnapshotDisplayer::FACE_PLACEHOLDER, GameUserSnapshotDisplayer::FULL_PLACEHOLDER}) {
            Ref<Texture> texture = Texture::fromColor(64, 64, 0x3FA9F5, 1);
            Ref<Resource> resource =
                ResourceManager::GetInstance()->AddDynamicResource(std::string(id), std::nullopt, "plovette-texture");
            resource->setContent(Value(texture));
        }
    }
    void TearDown() override {
        // Displayers go before the resources, since their parts may still count as users of a
        // resource. A test may have disposed of its displayer already, so Dispose must bear a
        // second call.
        for (const Ref<GameUserSnapshotDisplayer>& displayer : mDisplayers) {
            displayer->Dispose();
        }
        ResourceManager::GetInstance()->Reset();
        SnapshotFixture::TearDown();
    }

    // The size comes before the position here, while the constructor takes the position first.
    // Given 100, 50, 10, 20, the box is 100 x 50 at 10, 20.
    Ref<GameUserSnapshotDisplayer> MakeDisplayer(std::string_view kind, double width = FACE_BOX,
                                                 double height = FACE_BOX, double x = 10, double y = 20) {
        auto displayer = New<GameUserSnapshotDisplayer>(kind, x, y, width, height);
        mParent->addChild(displayer);
        mDisplayers.push_back(displayer);
        return displayer;
    }

    /// A profile whose picture record is in hand, with its addresses on the scripted server.
    Ref<Friend> Profile(const std::string& face, const std::string& full, const std::string& gameId = "VMR") {
        // Each profile of a test gets a new id, so two of them are not taken for the same player.
        auto profile = New<Friend>("profile_" + std::to_string(++mProfiles));
        // An empty address is passed on as empty, meaning that there is no such picture; with the
        // server's base in front it would become a real request.
        profile->snapshot().InitializeWithData(face.empty() ? "" : mServer.base() + face,
                                               full.empty() ? "" : mServer.base() + full, gameId);
        return profile;
    }

    /// Frames with the frame clock and the tweens moving, as the running program's.
    bool StepUntil(const std::function<bool()>& done) {
        // The clock moves first, then the tweens advance to it, and then the condition is asked,
        // so it sees the state of the new frame. Without the tween update a fade would never end.
        return mFrames.StepUntil([&] {
            DeltaTime::pLastTime += PICTURE_FRAME_MS;
            TweenManager::GetInstance()->Update(DeltaTime::pLastTime, PICTURE_FRAME_MS);
            return done();
        });
    }
    bool FadedIn(const Ref<GameUserSnapshotDisplayer>& displayer) {
        // Having loaded is not enough, because the picture is there before its fade is over. The
        // comparison with 1 is exact, so the fade must end on that very value.
        return StepUntil([&] { return displayer->hasLoaded() && displayer->alpha() == 1 && displayer->visible(); });
    }

    Ref<Sprite> mParent = New<Sprite>();
    std::vector<Ref<GameUserSnapshotDisplayer>> mDisplayers;
    int mProfiles = 0;
    // Atomic because the server counts on its own thread. It is declared before the server, so it
    // is still there until the handler can no longer run.
    std::atomic<int> mRequests = 0;
    // "/body_W_H.png" is a picture of that size; "/missing..." is not there.
    ScriptedServer mServer{[this](const httplib::Request& request, httplib::Response& response) {
        ++mRequests;
        if (request.path.starts_with("/missing")) {
            response.status = 404;
            return;
        }
        int width = 64;
        int height = 64;
        // Reads the size from the name: /body_200_600.png gives 200 x 600. Where the name does not
        // match, the numbers keep their defaults of 64.
        std::sscanf(request.path.c_str(), "/body_%d_%d", &width, &height);
        Bitmap picture(width, height, true, 0xFF5CCB3A);
        std::vector<uint8_t> png = ImageCodec::EncodePng(picture);
        response.set_content(std::string(png.begin(), png.end()), "image/png");
    }};
};

TEST_F(PlayerPictureTest, TwoDisplayersOfOneProfileMakeOneDownloadAndAMissingPictureGivesBothThePlaceholder) {
    Ref<Friend> profile = Profile("/body_64_64.png", "");
    Ref<GameUserSnapshotDisplayer> first = MakeDisplayer(GameUserSnapshotDisplayer::FACE_KIND);
    Ref<GameUserSnapshotDisplayer> second = MakeDisplayer(GameUserSnapshotDisplayer::FACE_KIND);
    first->ShowProfile(profile);
    // Asked before a frame has been stepped, so both displayers wait for the same load.
    second->ShowProfile(profile);
    EXPECT_TRUE(first->loadingDisplay()->visible());
    ASSERT_TRUE(FadedIn(first) && FadedIn(second));
    EXPECT_EQ(1, mRequests.load());
    EXPECT_EQ(first->texture(), second->texture());
    EXPECT_FALSE(first->failed());
    EXPECT_FALSE(first->loadingDisplay()->visible());

    Ref<Friend> missing = Profile("/missing_face.png", "");
    first->ShowProfile(missing);
    second->ShowProfile(missing);
    // The placeholder counts as loaded too, so the wait is the same as for a real picture, and
    // failed() tells the two apart.
    ASSERT_TRUE(StepUntil([&] { return first->hasLoaded() && second->hasLoaded(); }));
    // One request for the first picture and one for the missing one, again shared by both
    // displayers.
    EXPECT_EQ(2, mRequests.load());
    for (const Ref<GameUserSnapshotDisplayer>& each : {first, second}) {
        EXPECT_TRUE(each->failed());
        EXPECT_EQ(std::string(GameUserSnapshotDisplayer::FACE_PLACEHOLDER), each->currentResourceId().value_or(""));
    }
    // No profile at all shows the placeholder too, without a download.
    first->ShowProfile(nullptr);
    // No frame is stepped in between, so the placeholder is chosen within ShowProfile.
    EXPECT_TRUE(first->failed());
    EXPECT_EQ(2, mRequests.load());
}

TEST_F(PlayerPictureTest, ADisposedPictureLetsGoOfItsSpinner) {
    // The spinner's picture is registered before the displayer is made, so the loading display can
    // find it. Its pointer count then tells whether somebody still holds it.
    Ref<Resource> spinner = ResourceManager::GetInstance()->AddDynamicResource(ContentLoadingDisplay::SPINNER_RESOURCE,
                                                                               std::nullopt, "plovette-texture");
    spinner->setContent(Value(Texture::fromColor(16, 16, 0xFFFFFF, 1)));
    Ref<GameUserSnapshotDisplayer> displayer = MakeDisplayer(GameUserSnapshotDisplayer::FACE_KIND);
    displayer->ShowProfile(Profile("/body_64_64.png", ""));
    ASSERT_TRUE(displayer->loadingDisplay()->visible());
    // The one holder is the loading display of the picture that is still coming.
    EXPECT_EQ(spinner->pointerCount(), 1);
    // Disposed while its picture still comes: the spinner's picture must not keep the spinner alive.
    displayer->Dispose();
    EXPECT_EQ(spinner->pointerCount(), 0);
    // The displayer gives up its loading display as well, so code that may run after Dispose must
    // check this pointer.
    EXPECT_FALSE(displayer->loadingDisplay());
}

TEST_F(PlayerPictureTest, FacesAreCutFromBodyPicturesByTheBandOfTheirProduct) {
    struct Case {
        std::string name;
        std::string face;
        std::string full;
        std::string gameId;
        // Texture coordinates run from 0 at the top to 1 at the bottom, while the band is measured
        // from the bottom. In a picture 600 high, 440 above the bottom is 1 - 440 / 600, about
        // 0.267, and 240 is 0.6.
        double top;  // texture coordinates of the band shown
        double bottom;
    };
    // The cases vary what decides the cut: the product's id, whether the profile has a face
    // picture, which is then shown whole, and the height. A picture 200 high ends below the band's
    // lower edge at 240.
    const std::vector<Case> cases{
        // 600 pixels tall: the band from 240 to 440 above the bottom.
        {"this game", "", "/body_200_600.png", "VMR", 1 - 440.0 / 600, 1 - 240.0 / 600},
        {"an unknown product is cut as this game", "", "/body_200_600.png", "unknown", 1 - 440.0 / 600,
         1 - 240.0 / 600},
        {"a product whose pictures are faces", "", "/body_200_600.png", "DLV_2", 0, 1},
        {"a face of its own", "/body_100_100.png", "/body_200_600.png", "VMR", 0, 1},
        // Shorter than the band: nothing to cut, the whole picture shows.
        {"a picture shorter than the band", "", "/body_100_200.png", "VMR", 0, 1},
    };
    for (const Case& each : cases) {
        Ref<GameUserSnapshotDisplayer> displayer = MakeDisplayer(GameUserSnapshotDisplayer::FACE_KIND);
        displayer->ShowProfile(Profile(each.face, each.full, each.gameId));
        ASSERT_TRUE(FadedIn(displayer)) << each.name;
        // Corner 0 is at the top of the picture and corner 3 at the bottom, so these two give the
        // height of the part shown.
        EXPECT_NEAR(each.top, displayer->getTexCoords(0).y, 1e-6) << each.name;
        EXPECT_NEAR(each.bottom, displayer->getTexCoords(3).y, 1e-6) << each.name;
        EXPECT_NEAR(FACE_BOX, displayer->height(), 1e-6) << each.name;
        // The width is only bounded: a 200 x 600 picture shown whole at a height of 100 is about
        // 33 wide in proportion, while the 200-pixel band of the same picture is square.
        EXPECT_LE(displayer->width(), FACE_BOX + 1e-6) << each.name;
        EXPECT_GE(displayer->x(), 10) << each.name;
    }
}

TEST_F(PlayerPictureTest, ABodyPictureIsCentredInItsBox) {
    // A box of 100 x 50 at 10, 20, twice as wide as high, so that a square picture leaves room at
    // its sides.
    Ref<GameUserSnapshotDisplayer> displayer = MakeDisplayer("full", 100, 50, 10, 20);
    displayer->ShowProfile(Profile("/body_64_64.png", "/body_512_512.png"));
    ASSERT_TRUE(FadedIn(displayer));
    EXPECT_DOUBLE_EQ(50, displayer->width());
    EXPECT_DOUBLE_EQ(50, displayer->height());
    // The square picture is limited by the height and becomes 50 x 50. Half of the remaining 50 is
    // 25, which moves it to 35; the height is filled, so y stays at 20.
    EXPECT_DOUBLE_EQ(10 + 25, displayer->x());
    EXPECT_DOUBLE_EQ(20, displayer->y());
}

TEST_F(PlayerPictureTest, TheCallbackRunsAfterTheFadeNotWhenThePictureArrives) {
    Ref<GameUserSnapshotDisplayer> displayer = MakeDisplayer(GameUserSnapshotDisplayer::FACE_KIND);
    int called = 0;
    double arrivedAt = -1;
    double calledAt = -1;
    // Set before ShowProfile, so that no report can be missed. The time is taken from the frame
    // clock that StepUntil moves.
    displayer->pOnLoadedCallback = [&] {
        ++called;
        calledAt = DeltaTime::pLastTime;
    };
    displayer->ShowProfile(Profile("/body_80_80.png", ""));
    ASSERT_TRUE(StepUntil([&] { return displayer->hasLoaded(); }));
    arrivedAt = DeltaTime::pLastTime;
    // The picture is in hand but still fading, so hasLoaded() alone must not be taken as a sign
    // that the callback has run.
    EXPECT_EQ(0, called);
    EXPECT_LT(displayer->alpha(), 1);
    ASSERT_TRUE(StepUntil([&] { return called == 1; }));
    // Both times lie on a clock that moves in steps of 17 ms, so the difference is a number of
    // whole steps and can exceed the length of the fade.
    EXPECT_GE(calledAt - arrivedAt, GameUserSnapshotDisplayer::FADE_MS);
}

}  // namespace
}  // namespace tl::test

namespace tl::test {
namespace {

// A creation whose picture cannot be had still lets the editor's preparation go on, without a starting picture.
TEST(EditorStartingPictureTest, AMissingPictureLetsTheQueueGoOn) {
    // The editor's session is static, so a picture left by earlier code is removed first;
    // otherwise the last check on it would prove nothing.
    UserSessionHelper::pEditor->pSessionData->pStarterSnapshot = nullptr;
    auto queue = New<ProcessQueue>();
    // A content object with nothing filled in, so there is no picture to be had.
    queue->Register(New<ProcessSnapshotBitmapdataLoading>(New<UserContentValueObject>(), "KT_LOADING"));
    bool nextRan = false;
    // Registered second, it runs only if the process before it reports its end although it found
    // no picture.
    queue->Register(New<ProcessCallback>([&] { nextRan = true; }));
    bool finished = false;
    queue->Start([&] { finished = true; });
    // Checked right after Start without stepping a frame, so the whole queue has run within that
    // call.
    EXPECT_TRUE(nextRan);
    EXPECT_TRUE(finished);
    EXPECT_FALSE(UserSessionHelper::pEditor->pSessionData->pStarterSnapshot);
    // The name is made from the label alone, so it can be had without a content object.
    EXPECT_EQ("Service Call Node - KT_LOADING",
              New<ProcessSnapshotBitmapdataLoading>(nullptr, "KT_LOADING")->toString());
}

}  // namespace
}  // namespace tl::test

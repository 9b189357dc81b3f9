// The steps of the reconnection queue, each alone.
#include <gtest/gtest.h>

#include "ConnectionTestSupport.h"
#include "client/app/DeltaTime.h"
#include "client/online/controller/ConnectionProcesses.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/player/HalvaneModel.h"
#include "client/utils/process/ProcessQueue.h"
#include "client/utils/storage/LoginHelper.h"

namespace tl {
namespace {

// A token with this many seconds left is inside the margin in which the platform step renews it.
constexpr int32_t TOKEN_SECONDS_NEAR_ITS_END = 1000;
// An upper bound, so a step that calls neither failed nor cancelled ends the loop and shows up as
// a failed count of 0 instead of a hang.
constexpr int STEP_FRAMES = 60;

// Pairs a token that counts as expired with no valid login data, then drives the step alone in its
// own queue and counts its three callbacks.
TEST(ReconnectionStepsTest, ThePlatformStepWithoutARememberedLoginFailsBeforeItAnnouncesWork) {
    test::ConnectionWorld world;
    const Ref<UserModel>& user = GameModels::pUser;
    user->IsInitialized = true;
    user->Halvane->SetAccessToken("token", TOKEN_SECONDS_NEAR_ITS_END);
    ASSERT_TRUE(user->Halvane->IsTokenExpired());
    // The flag is static and outlives this test, so its value is kept for later ones. The ASSERT
    // comes before the change, so its early return leaves the flag untouched.
    const bool remembered = LoginHelper::pIsValidData;
    LoginHelper::pIsValidData = false;

    int32_t started = 0;
    int32_t cancelled = 0;
    int32_t failed = 0;
    auto queue = New<ProcessQueue>();
    // The callbacks hold references to the local counters, which must outlive the queue's run.
    queue->Register(New<ConnectionProcessHalvane>(Callback<void()>([&started] { ++started; }),
                                                  Callback<void()>([&cancelled] { ++cancelled; }),
                                                  Callback<void()>([&failed] { ++failed; })));
    queue->Start();
    // A started call does not end the loop; it is only counted.
    for (int frame = 0; frame < STEP_FRAMES && failed == 0 && cancelled == 0; ++frame) {
        world.frame();
        queue->Update(DeltaTime::pLastTime, test::SceneWorld::FRAME_MS);
        queue->LateUpdate(DeltaTime::pLastTime, test::SceneWorld::FRAME_MS);
    }
    // Read before Dispose, so it shows the state that the step itself left.
    const bool refreshing = user->Halvane->isRefreshing();
    queue->Dispose();
    LoginHelper::pIsValidData = remembered;

    EXPECT_EQ(cancelled, 0) << "the device was ready";
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(started, 0) << "no busy spinner for a step that cannot renew the token";
    EXPECT_FALSE(refreshing);
}

}  // namespace
}  // namespace tl

// The pet's face cut from the picture of the whole pet: the band round its face fills the box, a picture too low
// for the band shows whole, and a missing picture leaves the box empty and says so.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <functional>
#include <string>

#include "ClientHttpFixture.h"
#include "SnapshotFixture.h"
#include "client/app/DeltaTime.h"
#include "client/commonui/ui/snapshot/PetFaceDisplayer.h"
#include "client/commonui/widgets/ContentLoadingDisplay.h"
#include "client/online/services/ServiceManager.h"
#include "client/online/services/host/config/ConfigService.h"
#include "client/utils/tween/TweenManager.h"
#include "client/valueobjects/user/UserPetValueObject.h"
#include "platform/image/Bitmap.h"
#include "platform/image/ImageCodec.h"
#include "plovettecustom/display/Sprite.h"
#include "plovettecustom/textures/Texture.h"

namespace tl::test {
namespace {

constexpr double PET_FRAME_MS = 17;
constexpr double PET_BOX = 100;
constexpr int32_t MISSING_PET = 404;

class PetFacePictureTest : public SnapshotFixture {
protected:
    void SetUp() override {
        SnapshotFixture::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        // The content delivery is the scripted server.
        ServiceManager::pConfigService = New<ConfigService>();
        ASSERT_TRUE(ServiceManager::pConfigService->ApplyConfigData(
            R"({"configs": {"cdn_url": ")" + mServer.base() + R"(/", "cdn_game": "pets"}, "configscountry": {}})"));
        mDisplayer = New<PetFaceDisplayer>(10, 20, PET_BOX, PET_BOX);
        mParent->addChild(mDisplayer);
        mDisplayer->loaded()->add([this](Ref<DynamicImage>) { ++mLoaded; });
        mDisplayer->loadError()->add([this] { ++mErrors; });
    }
    void TearDown() override {
        mDisplayer->Dispose();
        ServiceManager::pConfigService = nullptr;
        SnapshotFixture::TearDown();
    }

    /// A pet whose picture, on the scripted server, is as many pixels square as its content id.
    static Ref<UserPetValueObject> PetWithPicture(int32_t contentId) {
        auto pet = New<UserPetValueObject>();
        pet->ContentId = contentId;
        pet->ContentVersion = 1;
        pet->ContentSocialRegion = "de";
        pet->ModifiedOn = 5;
        return pet;
    }

    bool StepUntil(const std::function<bool()>& done) {
        return mFrames.StepUntil([&] {
            DeltaTime::pLastTime += PET_FRAME_MS;
            TweenManager::GetInstance()->Update(DeltaTime::pLastTime, PET_FRAME_MS);
            return done();
        });
    }

    Ref<Sprite> mParent = New<Sprite>();
    Ref<PetFaceDisplayer> mDisplayer;
    int mLoaded = 0;
    int mErrors = 0;
    std::atomic<int> mRequests = 0;
    std::string mLastPath;
    // A pet's picture is as many pixels square as its content id; the id 404 has none.
    ScriptedServer mServer{[this](const httplib::Request& request, httplib::Response& response) {
        ++mRequests;
        mLastPath = request.path;
        // The picture's name is the pet's content id.
        int edge = 0;
        std::sscanf(request.path.c_str() + request.path.rfind('/') + 1, "%d", &edge);
        if (edge == MISSING_PET || edge <= 0) {
            response.status = 404;
            return;
        }
        Bitmap picture(edge, edge, true, 0xFFFFB74D);
        std::vector<uint8_t> png = ImageCodec::EncodePng(picture);
        response.set_content(std::string(png.begin(), png.end()), "image/png");
    }};
};

TEST_F(PetFacePictureTest, TheBandRoundTheFaceFillsTheBoxAndIsShiftedRight) {
    mDisplayer->ShowContent(PetWithPicture(400));
    EXPECT_TRUE(mDisplayer->loadingDisplay()->visible());
    ASSERT_TRUE(StepUntil([&] { return mLoaded == 1; })) << mRequests.load() << " requests, the last " << mLastPath;
    EXPECT_FALSE(mDisplayer->loadingDisplay()->visible());
    EXPECT_DOUBLE_EQ(mDisplayer->alpha(), 1);
    // From 70 to 350 pixels above the bottom of the 400-pixel picture, at the box's height.
    EXPECT_DOUBLE_EQ(mDisplayer->height(), PET_BOX);
    EXPECT_LE(mDisplayer->width(), PET_BOX);
    const double top = 1 - 350.0 / 400;
    const double bottom = 1 - 70.0 / 400;
    EXPECT_DOUBLE_EQ(mDisplayer->getTexCoords(0).y, top);
    EXPECT_DOUBLE_EQ(mDisplayer->getTexCoords(3).y, bottom);
    // The band is 280 of 400 pixels high and so 100 / 0.7 wide at that height: 0.7 of the picture's width shows.
    // The offset of -20 pixels moves its left edge 20 pixels to the right of the middle's and its right edge 40.
    EXPECT_NEAR(mDisplayer->getTexCoords(0).x, 0.15 + 20.0 / 400, 1e-9);
    EXPECT_NEAR(mDisplayer->getTexCoords(1).x, 0.85 + 40.0 / 400, 1e-9);
    EXPECT_DOUBLE_EQ(mDisplayer->width(), PET_BOX) << "no wider than the box";
}

TEST_F(PetFacePictureTest, APictureNoHigherThanTheBandsBottomShowsWholeAndAMissingOneLeavesTheBoxEmpty) {
    mDisplayer->ShowContent(PetWithPicture(64));
    ASSERT_TRUE(StepUntil([&] { return mLoaded == 1; }));
    EXPECT_DOUBLE_EQ(mDisplayer->getTexCoords(0).y, 0) << "the whole picture, not a band below its bottom";
    EXPECT_DOUBLE_EQ(mDisplayer->getTexCoords(3).y, 1);
    EXPECT_DOUBLE_EQ(mDisplayer->height(), PET_BOX);

    mDisplayer->ShowContent(PetWithPicture(MISSING_PET));
    ASSERT_TRUE(StepUntil([&] { return mErrors == 1; }));
    EXPECT_FALSE(mDisplayer->hasLoaded());
    EXPECT_FALSE(mDisplayer->loadingDisplay()->visible());
    EXPECT_EQ(mLoaded, 1);
}

}  // namespace
}  // namespace tl::test

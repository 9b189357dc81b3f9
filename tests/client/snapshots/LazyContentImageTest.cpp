// Creation pictures in layouts: two images of one address share one download and one texture, a missing picture
// reports to both, and the spinner box is sized and placed on its box.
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
#include "client/commonui/ui/lazy/LazyUserContentImage.h"
#include "client/commonui/widgets/ContentLoadingDisplay.h"
#include "client/utils/process/runner/ProcessRunner.h"
#include "client/utils/process/runner/ProcessRunnerQueue.h"
#include "client/utils/process/specific/snapshot/SnapshotLoader.h"
#include "platform/gpu/GpuContext.h"
#include "platform/image/Bitmap.h"
#include "platform/image/ImageCodec.h"
#include "plovettecustom/Plovette.h"
#include "plovettecustom/display/Sprite.h"
#include "plovettecustom/textures/Texture.h"

namespace tl::test {
namespace {

// The served picture is this wide and half as high, 16 x 8, so its proportions show in the size an
// image takes.
constexpr int32_t LAZY_PICTURE_EDGE = 16;
constexpr double LAZY_FRAME_MS = 17;

// Images share one parent, one scripted server and one pair of counters, so a test with two images
// waits for a count of two. The counters are not reset between the steps of a test.
class LazyContentImageTest : public SnapshotFixture {
protected:
    void TearDown() override {
        // The images are disposed while the base fixture is still set up, and so before its own
        // teardown runs.
        for (const Ref<LazyUserContentImage>& image : mImages) {
            image->Dispose();
        }
        SnapshotFixture::TearDown();
    }

    /// A lazy image on a parent, with a 100 x 100 box, counting what it reports.
    Ref<LazyUserContentImage> MakeImage() {
        Ref<LazyUserContentImage> image = New<LazyUserContentImage>();
        image->setForceWidth(100);
        image->setForceHeight(100);
        image->CreateLoadingDisplay();
        // The parent is given before any loading starts: while a picture loads, the spinner box is
        // expected on the image's own parent.
        mParent->addChild(image);
        image->loaded()->add([this](Ref<DynamicImage>) { ++mLoadedCount; });
        image->loadError()->add([this] { ++mErrorCount; });
        mImages.push_back(image);
        return image;
    }

    bool StepUntil(const std::function<bool()>& done) {
        // The frame clock moves by 17 ms before the condition is asked, so code that reads
        // DeltaTime sees time pass between frames.
        return mFrames.StepUntil([&] {
            DeltaTime::pLastTime += LAZY_FRAME_MS;
            return done();
        });
    }

    Ref<Sprite> mParent = New<Sprite>();
    std::vector<Ref<LazyUserContentImage>> mImages;
    int mLoadedCount = 0;
    int mErrorCount = 0;
    // Atomic because the server's handler counts on a thread of its own while the test reads. It
    // is declared before the server, so it is destroyed after it and outlives the handler that
    // writes to it.
    std::atomic<int> mRequests = 0;
    ScriptedServer mServer{[this](const httplib::Request& request, httplib::Response& response) {
        ++mRequests;
        if (request.path.starts_with("/missing")) {
            response.status = 404;
            return;
        }
        // The bytes are PNG whatever the address ends in, and the first test asks for a .jpg, so
        // loading must not rest on the ending of the name.
        Bitmap picture(LAZY_PICTURE_EDGE, LAZY_PICTURE_EDGE / 2, true, 0xFF3366CC);
        std::vector<uint8_t> png = ImageCodec::EncodePng(picture);
        response.set_content(std::string(png.begin(), png.end()), "image/png");
    }};
};

TEST_F(LazyContentImageTest, TwoImagesOfOneAddressMakeOneDownloadAndShowOneTexture) {
    const std::string url = mServer.base() + "/snap/world_1.jpg?Version=1&modifiedOn=5";
    Ref<LazyUserContentImage> first = MakeImage();
    Ref<LazyUserContentImage> second = MakeImage();
    first->LoadByValues(url, std::nullopt);
    // No frame has been stepped since the first request, so the second joins a load that is still
    // open.
    second->LoadByValues(url, std::nullopt);
    // The spinner shows as soon as the load is asked for, and it leaves the parent again once the
    // picture is there.
    EXPECT_TRUE(first->loadingDisplay()->visible());
    EXPECT_EQ(first->loadingDisplay()->parent(), mParent.get());
    ASSERT_TRUE(StepUntil([&] { return mLoadedCount == 2; }));
    EXPECT_EQ(mRequests.load(), 1);
    EXPECT_EQ(first->texture(), second->texture());
    EXPECT_TRUE(first->visible());
    EXPECT_FALSE(first->loadingDisplay()->visible());
    EXPECT_EQ(first->loadingDisplay()->parent(), nullptr);
    // Kept inside the 100 x 100 forced box with the picture's proportions.
    EXPECT_DOUBLE_EQ(first->width(), 100);
    // A width of 100 is 6.25 times the picture's 16 pixels, and 8 pixels times 6.25 give 50.
    EXPECT_DOUBLE_EQ(first->height(), 50);

    // Asking again for the address shown does nothing; cleaning lets the texture go with the last image.
    first->LoadByValues(url, std::nullopt);
    EXPECT_TRUE(first->visible());
    first->Clean();
    EXPECT_TRUE(SnapshotLoader::Content->IsCached(url));
    second->Clean();
    EXPECT_FALSE(SnapshotLoader::Content->IsCached(url));
}

TEST_F(LazyContentImageTest, AMissingPictureReportsToBothImagesAndAnEmptyAddressAtOnce) {
    const std::string url = mServer.base() + "/missing/robot_2.jpg";
    Ref<LazyUserContentImage> first = MakeImage();
    Ref<LazyUserContentImage> second = MakeImage();
    first->LoadByValues(url, std::nullopt);
    second->LoadByValues(url, std::nullopt);
    // One answer of 404 has to raise the error of both waiting images, which the single request
    // below confirms.
    ASSERT_TRUE(StepUntil([&] { return mErrorCount == 2; }));
    EXPECT_EQ(mRequests.load(), 1);
    EXPECT_EQ(mLoadedCount, 0);
    EXPECT_FALSE(first->visible());
    EXPECT_FALSE(second->loadingDisplay()->visible());

    // The same failed address is not asked again.
    first->LoadByValues(url, std::nullopt);
    EXPECT_EQ(mErrorCount, 2);

    Ref<LazyUserContentImage> empty = MakeImage();
    empty->LoadByValues("", std::nullopt);
    // Two errors from the missing picture and one from the empty address. No frame is stepped
    // before this check, so the empty address reports from within LoadByValues itself.
    EXPECT_EQ(mErrorCount, 3);
    EXPECT_EQ(mRequests.load(), 1);
}

TEST_F(LazyContentImageTest, TheSpinnerBoxIsForcedToHalfItsBoxWhenThatIsSmallEnough) {
    struct Case {
        double width;
        double height;
        double forcedWidth;
        double forcedHeight;
    };
    // A value of -1 means not forced, or for the box, without a size. Width and height are judged
    // apart: half of 100 is 50 and is forced, while half of 200 or 300 is too large and leaves
    // that side free.
    const Case cases[] = {
        {100, 100, 50, 50},
        {200, 100, -1, 50},
        {100, 300, 50, -1},
        {-1, -1, -1, -1},
    };
    for (const Case& entry : cases) {
        // The fractions in the position show the rounding down: a 100 x 300 box at 10.7, 20.2 puts
        // the display at 10 + 50 = 60 and 20 + 150 = 170.
        Ref<ContentLoadingDisplay> box = New<ContentLoadingDisplay>(10.7, 20.2, entry.width, entry.height);
        EXPECT_EQ(box->spinner()->forceWidth(), entry.forcedWidth) << entry.width << " x " << entry.height;
        EXPECT_EQ(box->spinner()->forceHeight(), entry.forcedHeight) << entry.width << " x " << entry.height;
        // The width alone decides here, since the one case without a size has -1 for both sides.
        const bool sized = entry.width != -1;
        EXPECT_EQ(box->x(), sized ? 10 + std::floor(entry.width / 2) : 10);
        EXPECT_EQ(box->y(), sized ? 20 + std::floor(entry.height / 2) : 20);
        box->Dispose();
    }
}

TEST_F(LazyContentImageTest, TheSpinnerTurnsWhileVisibleAndEverySettingOfVisibilityResetsIt) {
    Ref<ContentLoadingDisplay> box = New<ContentLoadingDisplay>(0, 0, 100, 100);
    box->setVisible(true);
    box->Update(0, 100);
    EXPECT_DOUBLE_EQ(box->spinner()->rotation(), 1);
    // The display is visible already, so this shows that the reset does not depend on a change of
    // the value.
    box->setVisible(true);
    EXPECT_DOUBLE_EQ(box->spinner()->rotation(), 0);
    box->setVisible(false);
    // While hidden, an update leaves the rotation at the 0 that the setter put there.
    box->Update(0, 100);
    EXPECT_DOUBLE_EQ(box->spinner()->rotation(), 0);
    box->Dispose();
}

}  // namespace
}  // namespace tl::test

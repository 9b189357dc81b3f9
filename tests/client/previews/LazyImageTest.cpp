/*
 * Checks an image that loads its picture by id and shows a spinner meanwhile. The fixture builds
 * the image with a forced box and its spinner, and counts the loaded and error signals. Tests then
 * ask for registered, unknown or empty ids, run a few frames and compare the counts with what is
 * visible. Spinner placement is checked separately, without any loading.
 */
#include <gtest/gtest.h>

#include "client/commonui/ui/lazy/LazyDynamicImage.h"
#include "client/commonui/widgets/ContentLoadingDisplay.h"
#include "client/layout/LayoutFixture.h"
#include "plovettecustom/display/Sprite.h"
#include "support/ExpectLog.h"

namespace tl::test {
namespace {

class LazyImageTest : public LayoutFixture {
protected:
    // Sizes the image before creating its spinner, because the spinner is placed by the image's
    // box. The listeners count into the fixture, so they rely on it outliving the image's signals.
    Ref<LazyDynamicImage> image() {
        auto parent = New<Sprite>();
        root->addChild(parent);
        auto made = New<LazyDynamicImage>();
        made->setForceWidth(100);
        made->setForceHeight(100);
        made->CreateLoadingDisplay();
        parent->addChild(made);
        made->loaded()->add([this](Ref<DynamicImage>) { ++loadedCount; });
        made->loadError()->add([this] { ++errorCount; });
        return made;
    }
    int loadedCount = 0;
    int errorCount = 0;
};

TEST_F(LazyImageTest, APictureLoadsBehindItsSpinnerOnceAndFitsItsBox) {
    addTexture("wide_picture", 200, 100, 0xFFFFFFFF);
    Ref<LazyDynamicImage> picture = image();
    picture->Load("wide_picture");
    picture->Load("wide_picture");  // the id already asked for: nothing new
    frames(3);
    EXPECT_EQ(1, loadedCount);
    EXPECT_TRUE(picture->visible());
    EXPECT_FALSE(picture->loadingDisplay()->visible());
    EXPECT_DOUBLE_EQ(100, picture->width());
    // The 200 x 100 picture is scaled by 0.5 to fit the 100 x 100 box and keeps its proportions,
    // so half of the height stays free.
    EXPECT_DOUBLE_EQ(50, picture->height());
    picture->Load("");
    EXPECT_FALSE(picture->visible());
    EXPECT_FALSE(picture->loadingDisplay()->visible()) << "an empty id cleans and shows no spinner";
    picture->Dispose();
}

TEST_F(LazyImageTest, AnUnknownIdFailsAtOnceAndHidesTheSpinner) {
    Ref<LazyDynamicImage> picture = image();
    {
        // The scope holds only the Load() call, so the error has to be logged during the call and
        // not in a later frame.
        ExpectLoggedErrors expected;
        picture->Load("no_such_picture");
    }
    frames(2);
    EXPECT_EQ(1, errorCount);
    EXPECT_EQ(0, loadedCount);
    EXPECT_FALSE(picture->visible());
    EXPECT_FALSE(picture->loadingDisplay()->visible());
    picture->Dispose();
}

TEST_F(LazyImageTest, TheSpinnerBoxIsTheFitOnBoxAndFollowsAMovedImageOnlyWhenAskedTo) {
    // The box of 60 x 40 at (10, 20) wins over the forced 100 x 100: the spinner stands at its centre.
    Ref<LazyDynamicImage> picture = image();
    picture->setFitOn(Rectangle{0, 0, 60, 40});
    picture->setX(10);
    picture->setY(20);
    // Created again now that the fit-on box and the position are known: the centre is 10 + 60 / 2
    // = 40 across and 20 + 40 / 2 = 40 down.
    picture->CreateLoadingDisplay();
    picture->ShowSpinner();
    EXPECT_DOUBLE_EQ(40, picture->loadingDisplay()->x());
    EXPECT_DOUBLE_EQ(40, picture->loadingDisplay()->y());
    const struct {
        bool resize;
        double x;
        double y;
    } cases[] = {{false, 40, 40}, {true, 230, 320}};
    for (const auto& c : cases) {
        // Hidden first, so that the ShowSpinner() below is a real new showing and applies the
        // flag.
        picture->HideSpinner();
        picture->setX(200);
        picture->setY(300);
        picture->pResizeSpinnerOnLoad = c.resize;
        picture->ShowSpinner();
        EXPECT_DOUBLE_EQ(c.x, picture->loadingDisplay()->x()) << c.resize;
        EXPECT_DOUBLE_EQ(c.y, picture->loadingDisplay()->y()) << c.resize;
    }
    picture->Dispose();
}

TEST_F(LazyImageTest, ACleanedImageLoadsTheSamePictureAgain) {
    addTexture("badge_picture", 50, 50, 0xFFFFFFFF);
    Ref<LazyDynamicImage> picture = image();
    picture->Load("badge_picture");
    frames(2);
    // Cleaning also forgets the id; otherwise the second Load() would count as a repeat and be
    // ignored.
    picture->Clean();
    EXPECT_FALSE(picture->visible());
    picture->Load("badge_picture");
    frames(2);
    EXPECT_EQ(2, loadedCount);
    EXPECT_TRUE(picture->visible());
    picture->Dispose();
}

}  // namespace
}  // namespace tl::test

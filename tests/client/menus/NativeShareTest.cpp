// Sharing a creation's picture outside the game on the desktop: the picture is kept as a PNG in the player's
// pictures folder under a name made of the creation's numbers alone, and the player is told where; a folder that
// cannot be written is an error, not a success.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

#include "MenusFixture.h"
#include "client/app/GlobalData.h"
#include "client/config/OSConfig.h"
#include "client/managers/nativedialog/NativeShareController.h"
#include "client/utils/Utils.h"
#include "client/utils/process/specific/NativeShareContentSnapshotProcess.h"
#include "client/valueobjects/user/UserArenaValueObject.h"
#include "engine3d/CustomCamera3D.h"
#include "engine3d/Scene3D.h"
#include "platform/Clock.h"
#include "platform/image/Bitmap.h"
#include "platform/image/ImageCodec.h"
#include "plovettecustom/text/TextField.h"

namespace tl::test {
namespace {

constexpr int64_t NOW_MS = 1'700'000'000'000;
constexpr int32_t WORLD_GROUP = 3;

class NativeShareTest : public MenusFixture {
protected:
    void SetUp() override {
        MenusFixture::SetUp();
        mFolder = std::filesystem::temp_directory_path() / ("tl-share-pictures-" + std::to_string(::getpid()));
        std::filesystem::remove_all(mFolder);
        setenv("XDG_PICTURES_DIR", mFolder.c_str(), 1);
        Clock::SetWallMs(NOW_MS);
        mWorld->ContentId = 42;
        mWorld->ContentName = "../../home/evil";
    }
    void TearDown() override {
        unsetenv("XDG_PICTURES_DIR");
        std::filesystem::remove_all(mFolder);
        MenusFixture::TearDown();
    }
    std::string shownText(const char* component) {
        settle(60);
        const Ref<BasePopup> shown = popups->GetCurrent();
        const Ref<TextField> field = shown ? shown->GetComponentByName<TextField>(component) : nullptr;
        return field ? field->text() : std::string();
    }

    static Ref<Bitmap> ReadPicture(const std::filesystem::path& file) {
        std::ifstream stream(file, std::ios::binary);
        const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
        return ImageCodec::Decode(bytes);
    }

    std::filesystem::path mFolder;
    Ref<UserArenaValueObject> mWorld = New<UserArenaValueObject>();
};

TEST_F(NativeShareTest, ADirectShareKeepsThePictureUnderTheCreationsNumbers) {
    ASSERT_TRUE(OSConfig::IsDesktop());
    EXPECT_EQ(NativeShareController::FileNameFor(WORLD_GROUP, 42, NOW_MS), "tessaloom-3-42-1700000000000.png");
    New<NativeShareContentSnapshotProcess>(mWorld, New<Bitmap>(8, 6, true, 0xFF3366CC), true);
    const std::filesystem::path file = mFolder / "tessaloom-3-42-1700000000000.png";
    ASSERT_TRUE(std::filesystem::exists(file)) << "the player's text never names the file";
    const Ref<Bitmap> kept = ReadPicture(file);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->width(), 8);
    EXPECT_EQ(kept->height(), 6);
    EXPECT_EQ(shownText("title_text"), "KT_SHARE_PICTURE_SAVED_TITLE");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(mFolder), std::filesystem::directory_iterator()), 1);
}

TEST_F(NativeShareTest, AFolderThatCannotBeWrittenIsAnError) {
    std::ofstream(mFolder) << "a file where the folder should be";
    New<NativeShareContentSnapshotProcess>(mWorld, New<Bitmap>(8, 6), true);
    EXPECT_EQ(shownText("message_text"), "KT_GENERAL_ERROR");
}

// The stored snapshot of a creation that the backend does not hold fails to load: the caller's picture goes instead,
// without the text, and without a picture of the caller's the player is told of the error.
TEST_F(NativeShareTest, ASnapshotThatDoesNotLoadSharesTheCallersPictureOrSaysItFailed) {
    New<NativeShareContentSnapshotProcess>(mWorld, New<Bitmap>(8, 6, true, 0xFF3366CC), false);
    EXPECT_EQ(shownText("title_text"), "KT_SHARE_PICTURE_SAVED_TITLE");
    EXPECT_TRUE(std::filesystem::exists(mFolder / "tessaloom-3-42-1700000000000.png"));
    popups->RemoveAll();
    settle(10);
    New<NativeShareContentSnapshotProcess>(mWorld, nullptr, false);
    EXPECT_EQ(shownText("message_text"), "KT_GENERAL_ERROR");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(mFolder), std::filesystem::directory_iterator()), 1);
}

// The snapshot of what the view shows alone, as the moderators' menu takes it: the picture is offered as
// "snapshot.png", which the desktop keeps in the pictures folder, and a second one beside it, never over it.
TEST_F(NativeShareTest, AContentOnlySnapshotIsKeptAsSnapshotPngAndASecondOneBesideIt) {
    ASSERT_TRUE(context) << "an off-screen GPU context";
    const Ref<Scene3D> scene = New<Scene3D>();
    scene->setContext(context);
    scene->setFrameDispatcher(nullptr);
    scene->setCamera(New<CustomCamera3D>());
    scene->setClearColor(0.2, 0.4, 0.8, 1);
    GlobalData::GetInstance()->Setup(scene, root);

    const Ref<Bitmap> first = Utils::CreateContentGenericScreenshot(true, true, false);
    ASSERT_TRUE(first);
    EXPECT_EQ(shownText("title_text"), "KT_SHARE_PICTURE_SAVED_TITLE");
    const Ref<Bitmap> kept = ReadPicture(mFolder / "snapshot.png");
    ASSERT_TRUE(kept) << "the picture is read back from the pictures folder";
    ASSERT_EQ(kept->width(), first->width());
    ASSERT_EQ(kept->height(), first->height());
    for (const auto& [x, y] : {std::pair{0, 0}, std::pair{first->width() / 2, first->height() / 2},
                               std::pair{first->width() - 1, first->height() - 1}}) {
        EXPECT_EQ(kept->getPixel32(x, y), first->getPixel32(x, y)) << x << ", " << y;
    }

    popups->RemoveAll();
    settle(10);
    ASSERT_TRUE(Utils::CreateContentGenericScreenshot(true, true, false));
    EXPECT_TRUE(ReadPicture(mFolder / "snapshot-2.png"));
    EXPECT_TRUE(ReadPicture(mFolder / "snapshot.png")) << "the first picture is still there";
    scene->dispose();
    GlobalData::GetInstance()->Setup(nullptr, root);
}

}  // namespace
}  // namespace tl::test

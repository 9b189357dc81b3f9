// The placed social items that show what another player linked or took: a content sign and a world portal load
// only a creation of a known region and a whole id, and a polaroid's bytes go through the image decoder, bad ones
// giving a small black picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>

#include "../robot/RobotTestSupport.h"
#include "client/config/VoxelConfig.h"
#include "client/game/components/socialitems/PolaroidDisplayer.h"
#include "client/game/components/socialitems/ZozozaVadmPictureBehaviors.h"
#include "client/game/components/voxel/ChunkManager.h"
#include "client/game/components/voxel/VoxelMeshObject.h"
#include "client/managers/imageprocessor/ImageProcessor.h"
#include "client/managers/resources/ResourceManager.h"
#include "client/managers/resources/types/ResourceModels.h"
#include "client/utils/process/specific/snapshot/ProcessSelfieSnapshot.h"
#include "client/valueobjects/catalog/BaseVoxelMeshValueObject.h"
#include "client/valueobjects/catalog/ZozozaVadmCatalogItemValueObject.h"
#include "engine3d/Pivot3D.h"
#include "engine3d/materials/Shader3D.h"
#include "engine3d/primitives/Primitives3D.h"
#include "platform/image/Bitmap.h"
#include "support/SaveScreen.h"

namespace tl {
namespace {

TEST(PlacedPicturesTest, OnlyACreationOfAKnownRegionAndAWholeIdIsLoaded) {
    struct Link {
        std::optional<std::string> region;
        int32_t id;
        bool loaded;
    };
    const Link links[] = {
        {"eu", 42, true}, {"us", 7, true}, {"ca", 42, false}, {"../eu", 42, false}, {"eu/../x", 42, false},
        {"", 42, false},  {{}, 42, false}, {"eu", 0, false},  {"eu", -1, false},
    };
    for (const Link& link : links) {
        MeshExtraData extra;
        extra.pContentCountry = link.region;
        extra.pContentId = link.id;
        EXPECT_EQ(ZozozaVadmImageSignBehavior::HasKnownAddress(extra), link.loaded)
            << link.region.value_or("(none)") << " " << link.id;
    }
}

TEST(PlacedPicturesTest, APolaroidShowsItsDecodedPhotoAndBadOrEmptyBytesAsASmallBlackPicture) {
    const Ref<Bitmap> photo = New<Bitmap>(6, 5, false, 0xFF3FA9F5);
    const auto good = std::make_shared<Bytes>(ImageProcessor::Encode(*photo, ImageProcessor::FORMAT_IMAGE_C));
    const Ref<Bitmap> shown = ZozozaVadmPolaroidBehavior::PictureOf(good);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->width(), 6);
    EXPECT_EQ(shown->height(), 5);
    EXPECT_EQ(shown->getPixel32(2, 2), 0xFF3FA9F5U);

    Bytes cut = *good;
    cut.resize(cut.size() / 2);
    for (const std::shared_ptr<Bytes>& bad :
         {std::shared_ptr<Bytes>(), std::make_shared<Bytes>(), std::make_shared<Bytes>(Bytes{1, 2, 3, 4, 5}),
          std::make_shared<Bytes>(cut)}) {
        const Ref<Bitmap> black = ZozozaVadmPolaroidBehavior::PictureOf(bad);
        ASSERT_TRUE(black);
        EXPECT_EQ(black->width(), ImageProcessor::EMPTY_IMAGE_EDGE);
        EXPECT_EQ(black->height(), ImageProcessor::EMPTY_IMAGE_EDGE);
        EXPECT_EQ(black->getPixel32(0, 0), 0xFF000000U);
    }
}

TEST(PlacedPicturesTest, APolaroidStandsAsThePolaroidModel) {
    const Ref<ChunkManager> world = New<ChunkManager>();
    world->pVoxelsConfig = New<VoxelConfig>();
    world->pVoxelsConfig->pGridSize = 16;
    const Ref<VoxelMeshObject> placed = New<VoxelMeshObject>();
    placed->Initialize(New<BaseVoxelMeshValueObject>(), world, New<ZozozaVadmCatalogItemValueObject>(), nullptr);
    placed->AddBehavior(New<ZozozaVadmPolaroidBehavior>(New<ZozozaVadmCatalogItemValueObject>()));
    EXPECT_EQ(placed->viewId(), PolaroidDisplayer::MODEL_ID);
    placed->Dispose();
}

// A selfie camera's photo reaches the others only within what the room passes on: a plain one goes at its width,
// a busy one (noise compresses worst) smaller, and either comes back as the polaroid reads it.
TEST(PlacedPicturesTest, ASelfiePhotoFitsWhatTheRoomPassesOnAndIsReadBackAsThePolaroidsPicture) {
    struct PhotoCase {
        const char* what;
        bool busy;
        int32_t width;
    };
    for (const PhotoCase& each : {PhotoCase{"a plain photo", false, ZozozaVadmSelfieBehavior::PHOTO_WIDTH},
                                  PhotoCase{"a photo of noise", true, ZozozaVadmSelfieBehavior::PHOTO_WIDTH / 2}}) {
        SCOPED_TRACE(each.what);
        auto photo = New<Bitmap>(512, 384, false, 0xFF4FA8F0);
        if (each.busy) {
            uint32_t seed = 12345;
            for (int32_t y = 0; y < photo->height(); ++y) {
                for (int32_t x = 0; x < photo->width(); ++x) {
                    seed = seed * 1664525U + 1013904223U;
                    photo->setPixel32(x, y, 0xFF000000U | (seed >> 8));
                }
            }
        }
        const Bytes bytes = ZozozaVadmSelfieBehavior::PhotoBytes(*photo);
        ASSERT_FALSE(bytes.empty());
        EXPECT_LE(bytes.size(), ZozozaVadmSelfieBehavior::MAX_PHOTO_BYTES);
        const Ref<Bitmap> shown = ZozozaVadmPolaroidBehavior::PictureOf(std::make_shared<Bytes>(bytes));
        EXPECT_EQ(shown->width(), each.width);
        EXPECT_EQ(shown->height(), each.width * 3 / 4);
    }
}

// The selfie camera turns its head to the player who stands near it, wherever the camera stands and however it was
// turned when placed: the lens, on the head's front (+z), where a photo looks out, faces the robot's middle.
TEST(PlacedPicturesTest, ASelfieCamerasHeadFacesTheRobotWhereverTheCameraStands) {
    struct Placement {
        Vec3 camera;
        double turn;
        Vec3 robot;
    };
    for (const Placement& each :
         {Placement{Vec3(0, 0, 0), 0, Vec3(40, 0, 40)}, Placement{Vec3(520, 64, 300), 90, Vec3(560, 64, 260)},
          Placement{Vec3(-300, 32, 800), 215, Vec3(-340, 40, 830)}}) {
        SCOPED_TRACE(each.turn);
        const Ref<Pivot3D> camera = New<Pivot3D>();
        camera->setPosition(each.camera.x, each.camera.y, each.camera.z);
        camera->rotateY(each.turn);
        const Ref<Pivot3D> head = New<Pivot3D>();
        head->setPosition(0, 9.5, 0);
        camera->addChild(head);
        ZozozaVadmSelfieBehavior::TurnHeadTo(*head, each.robot);
        Vec3 from;
        Vec3 lensWay;
        head->localToGlobal(Vec3(0, 0, 0), from);
        head->localToGlobal(Vec3(0, 0, 10), lensWay);
        const double middleY = each.robot.y + ZozozaVadmSelfieBehavior::ROBOT_MIDDLE_HEIGHT;
        const double facing = std::atan2(lensWay.x - from.x, lensWay.z - from.z);
        const double wanted = std::atan2(each.robot.x - from.x, each.robot.z - from.z);
        EXPECT_NEAR(std::remainder(facing - wanted, 2 * std::numbers::pi), 0, 1e-6);
        const double pitch = std::atan2(lensWay.y - from.y, std::hypot(lensWay.x - from.x, lensWay.z - from.z));
        const double wantedPitch =
            std::atan2(middleY - from.y, std::hypot(each.robot.x - from.x, each.robot.z - from.z));
        EXPECT_NEAR(pitch, wantedPitch, 1e-6) << "the head looks at the robot's middle";
    }
}

/// The part of a picture where two pictures of one size differ: what one of them shows and the other does not.
struct Outline {
    int32_t left = INT32_MAX;
    int32_t top = INT32_MAX;
    int32_t right = -1;
    int32_t bottom = -1;

    bool empty() const { return right < 0; }
};

/// Hides a node and everything below it, as a photo hides the camera that takes it.
void HideWholly(Pivot3D& node) {
    node.setOwnVisibility(false);
    for (const Ref<Pivot3D>& child : node.children()) {
        HideWholly(*child);
    }
}

Outline DifferingOutline(const Bitmap& a, const Bitmap& b) {
    Outline outline;
    for (int32_t y = 0; y < a.height(); ++y) {
        for (int32_t x = 0; x < a.width(); ++x) {
            if (a.getPixel32(x, y) != b.getPixel32(x, y)) {
                outline.left = std::min(outline.left, x);
                outline.top = std::min(outline.top, y);
                outline.right = std::max(outline.right, x);
                outline.bottom = std::max(outline.bottom, y);
            }
        }
    }
    return outline;
}

// The selfie camera's photo shows the player who stands before it: with the robot a little way off, where a player
// who has just put the camera down stands, or further, the picture through the camera's lens holds the whole robot,
// about the middle of the picture, with room above its head.
TEST(PlacedPicturesTest, ASelfieCamerasPhotoShowsTheWholeRobotThatItWatches) {
    constexpr double CELL = 16;
    /// A robot on a flying disc rides this far above the ground.
    constexpr double FLYING_DISC_RISE = 8;
    struct Stand {
        const char* name;
        double distance;
        double turn;
        double rise;
    };
    test::RobotWorld world;
    ASSERT_TRUE(world.hasGpu());
    world.RegisterModels("social_item");
    world.scene()->addChild(New<Plane3D>("ground", 800, 800, 1, Shader3D::SolidColor(0x7CCB5A), PlaneFacing::Up));
    const Ref<RobotAvatar> robot = world.Robot("vehicle.robot.bolt");
    const Ref<Resource> model = ResourceManager::GetInstance()->GetResource("social_item.selfie_camera");
    ASSERT_TRUE(model);
    for (const Stand& each : {Stand{"near", 2 * CELL, 30, 0}, Stand{"on_a_disc", 2 * CELL, 120, FLYING_DISC_RISE},
                              Stand{"far", 5 * CELL, 200, 0}}) {
        SCOPED_TRACE(each.name);
        const Ref<Pivot3D> camera = As<Pivot3D>(model->content().asObject());
        ASSERT_TRUE(camera);
        const double angle = each.turn * std::numbers::pi / 180;
        camera->setPosition(std::sin(angle) * each.distance, 0, std::cos(angle) * each.distance);
        camera->rotateY(each.turn);
        world.scene()->addChild(camera);
        robot->setPosition(0, each.rise, 0);
        robot->lookAt(camera->x(), each.rise, camera->z());
        Vec3 standing;
        robot->getPosition(standing, false);
        const Ref<Pivot3D> head = camera->getChildByName(ZozozaVadmSelfieBehavior::HEAD_PART);
        const Ref<Pivot3D> lens = camera->getChildByName(ZozozaVadmSelfieBehavior::LENS_PART);
        ASSERT_TRUE(head && lens);
        ZozozaVadmSelfieBehavior::TurnHeadTo(*head, standing);
        // The camera does not photograph itself.
        HideWholly(*camera);
        ProcessSelfieSnapshot::AimThroughTheLens(*world.camera(), *lens,
                                                 ZozozaVadmSelfieBehavior::PhotoFieldOfView(*lens, standing));
        const Ref<Bitmap> photo = world.Picture();
        robot->removeFromParent();
        const Ref<Bitmap> empty = world.Picture();
        world.scene()->addChild(robot);
        camera->removeFromParent();
        camera->dispose();
        test::SaveScreen(std::string("selfie_photo_") + each.name, *photo);

        const Outline shown = DifferingOutline(*photo, *empty);
        ASSERT_FALSE(shown.empty()) << "the robot is not in the photo";
        EXPECT_GT(shown.top, 0) << "the robot's head is cut off";
        EXPECT_LT(shown.left, photo->width() / 2);
        EXPECT_GT(shown.right, photo->width() / 2);
        EXPECT_LT(shown.top, photo->height() / 2);
        EXPECT_GT(shown.bottom, photo->height() / 2);
    }
}

}  // namespace
}  // namespace tl

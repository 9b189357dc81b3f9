/*
 * Checks how camera state is stored and put back, and how packed integers place a node. A camera's
 * position and direction go through GenerateCameraDataFromCamera into a compressed record and
 * return through SetupCameraFromByteArray, while CameraConfig also carries lens values and uses
 * NaN for what is unset. Packed start positions are unpacked straight onto a pivot.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "base/ByteArray.h"
#include "base/DecodeError.h"
#include "client/config/CameraConfig.h"
#include "client/game/components/objects/GameObject.h"
#include "client/utils/Utils.h"
#include "engine3d/CustomCamera3D.h"
#include "engine3d/Pivot3D.h"

namespace tl {
namespace {

TEST(CameraRecordsTest, CameraConfigIsFilledByAnyValue) {
    auto fresh = New<CameraConfig>();
    EXPECT_FALSE(fresh->isFilled());
    EXPECT_TRUE(std::isnan(fresh->pX()));
    auto lens = New<CameraConfig>();
    lens->setPFarClip(4000);
    lens->setPNearClip(1);
    lens->setPFOV(52);
    EXPECT_TRUE(lens->isFilled());
    CameraConfig copy;
    lens->Clone(copy);
    EXPECT_EQ(copy.pFOV(), 52);
    EXPECT_EQ(copy.pFarClip(), 4000);
    EXPECT_TRUE(std::isnan(copy.pZ()));
    // A record applied to no camera does nothing.
    lens->SetPropertiesOnCamera(nullptr);
}

TEST(CameraRecordsTest, CameraRecordIsSixBigEndianFloatsInZlib) {
    auto camera = New<CustomCamera3D>();
    ByteArray record = Utils::GenerateCameraDataFromCamera(camera);
    ByteArray content(record.bytes());
    content.uncompress();
    ASSERT_EQ(content.length(), 24u);
    // Skips five of the six floats, 5 * 4 = 20 bytes, to reach the z part of the direction.
    content.setPosition(20);
    // The unplaced camera looks along +z.
    EXPECT_EQ(content.readFloat(), 1.0f);
    // 1.0f is stored as 3F 80 00 00 when the high byte comes first, so this byte shows the order
    // without relying on readFloat.
    EXPECT_EQ(content.bytes()[20], 0x3F);
}

TEST(CameraRecordsTest, ShortOrBrokenCameraRecordsFail) {
    auto camera = New<CustomCamera3D>();
    // Valid zlib data, but it unpacks to 4 bytes instead of 24, so the failure comes from the
    // length and not from the compression.
    ByteArray shortRecord;
    shortRecord.writeFloat(1);
    shortRecord.compress();
    EXPECT_THROW(Utils::SetupCameraFromByteArray(camera, shortRecord), DecodeError);
    ByteArray broken(Bytes{1, 2, 3});
    EXPECT_THROW(Utils::SetupCameraFromByteArray(camera, broken), DecodeError);
}

TEST(CameraRecordsTest, RecordRoundTripsPositionAndDirection) {
    auto source = New<CustomCamera3D>();
    source->setPosition(10, 20, 30);
    source->lookAt(10, 20, 40);
    ByteArray record = Utils::GenerateCameraDataFromCamera(source);
    auto target = New<CustomCamera3D>();
    Utils::SetupCameraFromByteArray(target, record);
    Vec3 position;
    Vec3 direction;
    EXPECT_EQ(target->getPosition(position), Vec3(10, 20, 30));
    target->getDir(direction);
    EXPECT_NEAR(direction.z, 1, 1e-6);
    EXPECT_NEAR(direction.x, 0, 1e-6);
}

TEST(CameraRecordsTest, ConfigCopiedFromOneCameraAppliesToAnother) {
    auto editorCamera = New<CustomCamera3D>();
    editorCamera->setPosition(1, 2, 3);
    editorCamera->setFieldOfView(70);
    auto kept = New<CameraConfig>();
    kept->CopyCameraProperties(editorCamera);
    auto testCamera = New<CustomCamera3D>();
    testCamera->setPosition(9, 9, 9);
    kept->SetPropertiesOnCamera(testCamera);
    EXPECT_EQ(testCamera->x(), 1);
    EXPECT_EQ(testCamera->z(), 3);
    EXPECT_EQ(testCamera->fieldOfView(), 70);

    // With no position set, the NaN coordinates must be skipped: the camera keeps x = 1 from the
    // earlier config while its lens changes.
    auto lensOnly = New<CameraConfig>();
    lensOnly->setPFOV(52);
    lensOnly->setPNearClip(1);
    lensOnly->setPFarClip(4000);
    lensOnly->SetPropertiesOnCamera(testCamera);
    EXPECT_EQ(testCamera->x(), 1);
    EXPECT_EQ(testCamera->fieldOfView(), 52);
    EXPECT_EQ(testCamera->farClip(), 4000);
}

TEST(CameraRecordsTest, JoiningRobotPlacedFromItsPackedStart) {
    // Puts two coordinates in one integer, 16 bits each, shifted by 1000 so that negatives down to
    // -1000 fit. For example pack(10, -20) holds 1010 in the low half and 980 in the high half.
    const auto pack = [](int32_t low, int32_t high) {
        return (low + 1000) | ((high + 1000) << 16);
    };
    auto robot = New<Pivot3D>("robot");
    // The arguments are x and z of the position, x and z of the point to look at, then both
    // heights. Here the two points coincide, so there is no direction to turn to and the rotation
    // must stay zero.
    Utils::PlacePivotFromCompressedPosition(pack(0, 0), pack(0, 0), pack(0, 0), robot);
    Vec3 position;
    EXPECT_EQ(robot->getPosition(position), Vec3(0, 0, 0));
    Vec3 rotation;
    EXPECT_EQ(robot->getRotation(rotation), Vec3(0, 0, 0));

    // Position (10, 4, -20) looks at (15, 4, -20), so the forward axis becomes +x.
    Utils::PlacePivotFromCompressedPosition(pack(10, -20), pack(15, -20), pack(4, 4), robot);
    EXPECT_EQ(robot->getPosition(position), Vec3(10, 4, -20));
    Vec3 forward;
    robot->getDir(forward);
    EXPECT_NEAR(forward.x, 1, 1e-9);

    // A look-at point straight above turns the node too.
    Utils::PlacePivotFromCompressedPosition(pack(10, -20), pack(10, -20), pack(4, 9), robot);
    robot->getDir(forward);
    EXPECT_NEAR(forward.y, 1, 1e-9);
}

TEST(CameraRecordsTest, AJoiningGameObjectKnowsItsPositionBeforeItsFirstUpdate) {
    const auto pack = [](int32_t low, int32_t high) {
        return (low + 1000) | ((high + 1000) << 16);
    };
    auto robot = New<GameObject>("robot");
    Utils::PlacePivotFromCompressedPosition(pack(10, -20), pack(15, -20), pack(4, 4), robot);
    EXPECT_EQ(robot->pPosition, Vec3(10, 4, -20));
}

}  // namespace
}  // namespace tl

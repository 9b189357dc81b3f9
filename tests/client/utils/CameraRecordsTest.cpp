#include <gtest/gtest.h>

#include <cmath>

#include "base/ByteArray.h"
#include "base/DecodeError.h"
#include "client/config/CameraConfig.h"
#include "client/utils/Utils.h"
#include "engine3d/CustomCamera3D.h"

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
    content.setPosition(20);
    // The unplaced camera looks along +z.
    EXPECT_EQ(content.readFloat(), 1.0f);
    EXPECT_EQ(content.bytes()[20], 0x3F);
}

TEST(CameraRecordsTest, ShortOrBrokenCameraRecordsFail) {
    auto camera = New<CustomCamera3D>();
    ByteArray shortRecord;
    shortRecord.writeFloat(1);
    shortRecord.compress();
    EXPECT_THROW(Utils::SetupCameraFromByteArray(camera, shortRecord), DecodeError);
    ByteArray broken(Bytes{1, 2, 3});
    EXPECT_THROW(Utils::SetupCameraFromByteArray(camera, broken), DecodeError);
}

}  // namespace
}  // namespace tl

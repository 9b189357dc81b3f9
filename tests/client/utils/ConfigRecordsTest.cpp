/*
 * Checks the reading of small configuration records and of byte fields in messages. Weapon offsets
 * are parsed from key:value parts split by '|', and FixAnchorOffsetFor turns a hit face and the
 * grid size into an offset within the cell. SFSObjectHelper reads bytes back from several stored
 * forms and returns nullopt for what it cannot decode.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "client/config/RobotConfig.h"
#include "client/config/VoxelConfig.h"
#include "client/config/WeaponOffsetConfig.h"
#include "client/game/components/voxel/ChunkManager.h"
#include "client/utils/SFSObjectHelper.h"
#include "engine3d/Pivot3D.h"

namespace tl {
namespace {

TEST(ConfigRecordsTest, WeaponOffsetsFromText) {
    auto config = WeaponOffsetConfig::CreateFromString("u:0.5|f:1.25");
    ASSERT_TRUE(config);
    EXPECT_EQ(config->pOffsetUp, 0.5);
    EXPECT_EQ(config->pOffsetFront, 1.25);
    EXPECT_EQ(config->pOffsetDown + config->pOffsetLeft + config->pOffsetRight + config->pOffsetBack, 0);

    auto unknown = WeaponOffsetConfig::CreateFromString("x:3");
    ASSERT_TRUE(unknown);
    EXPECT_EQ(unknown->pOffsetUp, 0);
    EXPECT_EQ(WeaponOffsetConfig::CreateFromString("u:")->pOffsetUp, 0);
    // A repeated key ends with its last value; the amounts are not added up.
    EXPECT_EQ(WeaponOffsetConfig::CreateFromString("u:1|u:2")->pOffsetUp, 2);
    EXPECT_EQ(WeaponOffsetConfig::CreateFromString("b= 4 |r:-1")->pOffsetBack, 4);
    // Text that is no number gives NaN, whereas an unknown letter leaves the offsets at 0.
    EXPECT_TRUE(std::isnan(WeaponOffsetConfig::CreateFromString("d:deep")->pOffsetDown));
    EXPECT_FALSE(WeaponOffsetConfig::CreateFromString(""));
    EXPECT_FALSE(WeaponOffsetConfig::CreateFromString(std::nullopt));
}

TEST(ConfigRecordsTest, AnchorOffsetsByFace) {
    auto world = New<ChunkManager>();
    world->pVoxelsConfig = New<VoxelConfig>();
    world->pVoxelsConfig->pGridSize = 10;
    auto anchor = New<Pivot3D>();
    const struct {
        int32_t face;
        // Moves the offset to the opposite side of the cell for some faces: FACE_TOP goes from y =
        // 0 to y = 10, FACE_LEFT from x = 10 to x = 0.
        bool hitGrid;
        Vec3 offset;
    } cases[] = {
        {WeaponOffsetConfig::FACE_TOP, false, {5, 0, 5}},     {WeaponOffsetConfig::FACE_TOP, true, {5, 10, 5}},
        {WeaponOffsetConfig::FACE_NONE, false, {5, 0, 5}},    {WeaponOffsetConfig::FACE_LEFT, false, {10, 5, 5}},
        {WeaponOffsetConfig::FACE_LEFT, true, {0, 5, 5}},     {WeaponOffsetConfig::FACE_RIGHT, false, {0, 5, 5}},
        {WeaponOffsetConfig::FACE_FRONT, true, {5, 5, 10}},   {WeaponOffsetConfig::FACE_BACK, false, {5, 5, 10}},
        {WeaponOffsetConfig::FACE_BOTTOM, false, {5, 10, 5}},
    };
    // The order of the rows matters at the end: FACE_BOTTOM runs last and leaves (5, 10, 5), which
    // the check after the loop expects to see again.
    for (const auto& c : cases) {
        EXPECT_EQ(WeaponOffsetConfig::FixAnchorOffsetFor(world, anchor, c.face, c.hitGrid), c.offset) << c.face;
    }
    // Another code keeps the previous call's offset.
    EXPECT_EQ(WeaponOffsetConfig::FixAnchorOffsetFor(world, anchor, 1), Vec3(5, 10, 5));
}

TEST(ConfigRecordsTest, RobotConfigIsUnsetUntilFilled) {
    auto config = New<RobotConfig>();
    EXPECT_TRUE(std::isnan(config->pBaseAcceleration));
    EXPECT_TRUE(std::isnan(config->pBaseBackDeceleration));
}

TEST(ConfigRecordsTest, ByteFieldsOfMessages) {
    Value message = Value::MakeMap({
        {"pieces", Value::MakeList({"AQI=", "AwQ="})},
        {"raw", Value(Bytes{9, 8})},
        {"text", "AQID"},
        {"empty", ""},
        {"broken", "not base64!"},
    });
    // Each list item is decoded by itself and the results are joined: AQI= gives 1, 2 and AwQ=
    // gives 3, 4. Joining the texts first would put padding in the middle.
    EXPECT_EQ(SFSObjectHelper::getBytes(message, "pieces"), (Bytes{1, 2, 3, 4}));
    EXPECT_EQ(SFSObjectHelper::getBytes(message, "raw"), (Bytes{9, 8}));
    EXPECT_EQ(SFSObjectHelper::getBytes(message, "text"), (Bytes{1, 2, 3}));
    EXPECT_EQ(SFSObjectHelper::getBytes(message, "empty"), std::nullopt);
    EXPECT_EQ(SFSObjectHelper::getBytes(message, "missing"), std::nullopt);
    EXPECT_EQ(SFSObjectHelper::getBytes(message, "broken"), std::nullopt);

    // Empty bytes add no key, so a reader gets nullopt as for a missing field.
    SFSObjectHelper::putBytes(message, "none", Bytes{});
    EXPECT_FALSE(message.has("none"));
    SFSObjectHelper::putBytes(message, "blob", Bytes{5});
    EXPECT_EQ(SFSObjectHelper::getBytes(message, "blob"), (Bytes{5}));
}

}  // namespace
}  // namespace tl

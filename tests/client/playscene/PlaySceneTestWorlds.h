#pragma once

#include "client/utils/voxel/formats/chunks/ChunkParser.h"
#include "client/valueobjects/user/UserArenaValueObject.h"
#include "client/voxel/VoxelTestWorld.h"

namespace tl::test {

inline constexpr int32_t GRASS_BLOCK = 58;
inline constexpr int32_t JUMP_PAD_BLOCK = 20;
inline constexpr int32_t LADDER_BLOCK = 21;
inline constexpr int32_t SHAPE_SLOPE = 1;
/// The cell row on which robots stand in the course: the meadow's top is the row below.
inline constexpr int32_t COURSE_ROW = 3;
inline constexpr int32_t COURSE_START_Z = 8;

/// The lanes of the course, each a column of cells along z where one thing is tried.
struct CourseLanes {
    static constexpr int32_t SEAMS = 3;
    static constexpr int32_t ONE_CELL_STEP = 7;
    static constexpr int32_t TWO_CELL_WALL = 11;
    static constexpr int32_t RAMP = 15;
    static constexpr int32_t LADDER = 19;
    static constexpr int32_t JUMP_PAD = 23;
    static constexpr int32_t WALL_Z = COURSE_START_Z + 3;
};

inline Ref<UserArenaValueObject> RecordOf(ChunkManager& world) {
    auto record = New<UserArenaValueObject>();
    record->LayoutId = "world_layout_01";
    record->ChunkData = ChunkParser::Export(world);
    record->ChunkDataVersion = ChunkParser::CurrentVersion();
    record->ParsedMeshesData.emplace();
    record->setSkydomeColors(std::vector<uint32_t>{0x7CC8FF, 0xFFFFFF});
    return record;
}

/// A meadow of 2 x 2 chunks with the course of the player's robot: a lane of plain seams, a step of one cell, a
/// wall of two, a ramp up onto a block, a ladder and a jump pad, each in a lane of its own along z.
inline Ref<UserArenaValueObject> RobotCourse() {
    constexpr int32_t CELLS = 32;
    constexpr int32_t TOP = COURSE_ROW - 1;
    auto builder = MakeWorld(2, 2, 2);
    ChunkManager& world = *builder;
    for (int32_t x = 0; x < CELLS; ++x) {
        for (int32_t z = 0; z < CELLS; ++z) {
            for (int32_t y = 0; y <= TOP; ++y) {
                PutBlock(world, x, y, z, y < TOP ? DIRT_BLOCK : GRASS_BLOCK);
            }
        }
    }
    auto lane = [&](int32_t lane, int32_t fromZ, int32_t toZ, int32_t height, int32_t tile) {
        for (int32_t x = lane - 1; x <= lane + 1; ++x) {
            for (int32_t z = fromZ; z < toZ; ++z) {
                for (int32_t y = COURSE_ROW; y < COURSE_ROW + height; ++y) {
                    PutBlock(world, x, y, z, tile);
                }
            }
        }
    };
    lane(CourseLanes::ONE_CELL_STEP, CourseLanes::WALL_Z, CELLS, 1, PLAIN_BLOCK);
    lane(CourseLanes::TWO_CELL_WALL, CourseLanes::WALL_Z, CELLS, 2, STONE_BLOCK);
    // The ramp is met going towards -z: its slope rises towards the block behind it.
    for (int32_t x = CourseLanes::RAMP - 1; x <= CourseLanes::RAMP + 1; ++x) {
        PutBlock(world, x, COURSE_ROW, COURSE_START_Z, PLAIN_BLOCK, SHAPE_SLOPE, 0);
        for (int32_t z = 0; z < COURSE_START_Z; ++z) {
            PutBlock(world, x, COURSE_ROW, z, PLAIN_BLOCK);
        }
    }
    for (int32_t y = COURSE_ROW; y < COURSE_ROW + 6; ++y) {
        PutBlock(world, CourseLanes::LADDER, y, COURSE_START_Z + 1, LADDER_BLOCK);
    }
    PutBlock(world, CourseLanes::JUMP_PAD, TOP, COURSE_START_Z, JUMP_PAD_BLOCK);
    Ref<UserArenaValueObject> record = RecordOf(world);
    builder->Dispose();
    return record;
}

/// A flat meadow of 2 x 2 chunks whose top is the cell row `groundTop`.
inline Ref<UserArenaValueObject> FlatMeadow(int32_t groundTop = 2) {
    constexpr int32_t CELLS = 32;
    auto builder = MakeWorld(2, 2, 2);
    for (int32_t x = 0; x < CELLS; ++x) {
        for (int32_t z = 0; z < CELLS; ++z) {
            for (int32_t y = 0; y <= groundTop; ++y) {
                PutBlock(*builder, x, y, z, y < groundTop ? DIRT_BLOCK : GRASS_BLOCK);
            }
        }
    }
    Ref<UserArenaValueObject> record = RecordOf(*builder);
    builder->Dispose();
    return record;
}

}  // namespace tl::test

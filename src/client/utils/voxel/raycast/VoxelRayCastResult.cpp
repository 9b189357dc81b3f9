/*
 * Holds the outcome of a ray cast and derives from the hit face the cell next to it, where a new
 * voxel would go. The normal is computed from face on each call, so the neighbouring cell follows
 * any change to the cell or the face.
 */
#include "client/game/components/voxel/VoxelRayCastResult.h"

#include <fmt/format.h>

#include "client/constants/ChunkConstants.h"
#include "client/game/components/voxel/Chunk.h"

namespace tl {
namespace {

using CC = ChunkConstants;

// A face that is neither of the two gives 0, so a result without a face has a zero normal.
int32_t SignOfFace(int32_t face, int32_t positive, int32_t negative) {
    return face == positive ? 1 : face == negative ? -1 : 0;
}

}  // namespace

// The shape, rotation, colour, from and dir keep their values; a caller that reuses a result has
// to set those itself.
void VoxelRayCastResult::Reset() {
    hit = false;
    hitGrid = false;
    face = CC::NO_FACES;
    type = 0;
    distance = -1;
    tileX = tileY = tileZ = -1;
    worldX = worldY = worldZ = -1;
    chunk = nullptr;
}

// Two faces of one cell count as different, and two freshly reset results count as the same.
bool VoxelRayCastResult::IsSameVoxel(const VoxelRayCastResult& result) const {
    return tileX == result.tileX && tileY == result.tileY && tileZ == result.tileZ && face == result.face;
}

void VoxelRayCastResult::Copy(const VoxelRayCastResult& result) {
    tileX = result.tileX;
    tileY = result.tileY;
    tileZ = result.tileZ;
    worldX = result.worldX;
    worldY = result.worldY;
    worldZ = result.worldZ;
    distance = result.distance;
    type = result.type;
    face = result.face;
    hit = result.hit;
    hitGrid = result.hitGrid;
    chunk = result.chunk;
    shapeType = result.shapeType;
    rotationCase = result.rotationCase;
    color = result.color;
    from = result.from;
    dir = result.dir;
}

std::string VoxelRayCastResult::ToString() const {
    return fmt::format(
        "distance: {}\nface: {}\ncell: {}, {}, {}\nfree cell: {}, {}, {}\nnormal: {}, {}, {}\npoint: {}, {}, {}\n"
        "hit: {}, grid: {}\ntile: {}\nchunk: {}",
        distance, CC::FaceToString(face), tileX, tileY, tileZ, toAddTileX(), toAddTileY(), toAddTileZ(), normalX(),
        normalY(), normalZ(), worldX, worldY, worldZ, hit, hitGrid, type, chunk ? chunk->toString() : "none");
}

int32_t VoxelRayCastResult::normalX() const {
    return SignOfFace(face, CC::FACE_RIGHT, CC::FACE_LEFT);
}

int32_t VoxelRayCastResult::normalY() const {
    return SignOfFace(face, CC::FACE_TOP, CC::FACE_BOTTOM);
}

int32_t VoxelRayCastResult::normalZ() const {
    return SignOfFace(face, CC::FACE_FRONT, CC::FACE_BACK);
}

// With tile (4, 2, 7) and the top face hit, the three methods give (4, 3, 7). Without a face they
// give the tile itself.
int32_t VoxelRayCastResult::toAddTileX() const {
    return tileX + normalX();
}

int32_t VoxelRayCastResult::toAddTileY() const {
    return tileY + normalY();
}

int32_t VoxelRayCastResult::toAddTileZ() const {
    return tileZ + normalZ();
}

// Moves the hit cell so that toAddTileX returns value. Set face first, since the normal is
// subtracted here: with the top face, setToAddTileY(3) stores tileY 2.
void VoxelRayCastResult::setToAddTileX(int32_t value) {
    tileX = value - normalX();
}

void VoxelRayCastResult::setToAddTileY(int32_t value) {
    tileY = value - normalY();
}

void VoxelRayCastResult::setToAddTileZ(int32_t value) {
    tileZ = value - normalZ();
}

}  // namespace tl

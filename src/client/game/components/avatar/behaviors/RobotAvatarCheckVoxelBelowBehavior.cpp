/*
 * Keeps a cached picture of the blocks beneath a robot, so that questions by type, tile or slot
 * need no world lookup. An update compares the tracked point with the last one seen and, when it
 * has moved, lets the box's contacts decide between sampling five points and emptying the slots.
 * Sampling turns a point into a grid cell and stores that cell with its block; shape and rotation
 * are read later, on first request. Since an unmoved robot is not sampled again, a changed world
 * calls for Reset and a sudden placement for ForceTouchBelowBlock.
 */
#include "client/game/components/avatar/behaviors/RobotAvatarCheckVoxelBelowBehavior.h"

#include "client/config/VoxelConfig.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/avatar/behaviors/RobotBehaviorSupport.h"
#include "client/game/components/voxel/ChunkManager.h"
#include "client/utils/voxel/CompositionDataEntry.h"
#include "client/valueobjects/catalog/content/BaseBlockCatalogItemValueObject.h"
#include "engine3d/Collider.h"

namespace tl {

using namespace robotbehavior;

namespace {

// The bottom corners of a box, in slot order: bit 0 of a corner index is its +x side, bit 2 its +z side.
constexpr int32_t BOTTOM_CORNERS[4] = {0, 1, 4, 5};
// How far above a block's top a box's bottom may be and still rest on it, for the physics' skin.
constexpr double RESTING_TOLERANCE = 0.5;

// The cast drops the fraction: with an offset of 0 and a grid of 20, 59 units give 2.95 and so
// cell 2.
int32_t CellOf(double units, double offset, double grid) {
    return static_cast<int32_t>((units - offset) / grid);
}

}  // namespace

void RobotAvatarCheckVoxelBelowBehavior::OnInitialize() {
    mRobot = RobotOf(*this);
}

// With the robot gone this returns mLastSeen itself, which a caller comparing the two reads as no
// movement.
Vec3 RobotAvatarCheckVoxelBelowBehavior::trackedPoint() const {
    const Ref<RobotAvatar> robot = mRobot.lock();
    if (!robot) {
        return mLastSeen;
    }
    if (const Ref<BoxCollider> collider = BoxColliderOf(*robot)) {
        return collider->position;
    }
    return robot->pPosition;
}

void RobotAvatarCheckVoxelBelowBehavior::OnUpdate(double, double) {
    const Ref<RobotAvatar> robot = mRobot.lock();
    if (!robot) {
        return;
    }
    const Vec3 point = trackedPoint();
    // Standing still ends the update here and keeps the slots. The -999 that Reset writes into
    // mLastSeen gets an unmoved robot past this test.
    if (point == mLastSeen) {
        return;
    }
    mLastSeen = point;
    // Dropped on every move, even one within a cell, where sample returns early; the next shape or
    // rotation query reads them afresh.
    for (Slot& slot : mSlots) {
        slot.shape = UNINITIALIZED_VALUE;
        slot.rotation = UNINITIALIZED_VALUE;
    }
    if (const Ref<BoxCollider> collider = BoxColliderOf(*robot)) {
        // Without a floor contact the robot is in the air, and a block below it must not count as
        // ground however near it is.
        if (touchesFloorFace(*collider)) {
            sampleAll(*collider);
        } else {
            clearSlots();
        }
        return;
    }
    // A robot without a box has no contacts to ask, so its centre is sampled directly; in
    // STATE_PRESENT the slots keep what they held.
    if (PlayerStateOf(*robot) != STATE_PRESENT) {
        sampleCentreOnly();
    }
}

// A contact counts when its normal has a vertical part, of either sign, and its point lies no
// higher than the box's centre. A wall with normal.y at 0 fails, and so does a ceiling met by the
// upper half.
bool RobotAvatarCheckVoxelBelowBehavior::touchesFloorFace(const BoxCollider& collider) const {
    // Reset sets contactCount to 0 without emptying the list, so entries past the count are stale
    // and the loop needs both bounds.
    for (int32_t index = 0; index < collider.contactCount && index < static_cast<int32_t>(collider.contacts.size());
         ++index) {
        const ColliderContact& contact = collider.contacts[index];
        const Ref<Collider> other = contact.collider.lock();
        // Triggers do not carry the robot. A contact whose collider has expired is still tested
        // below.
        if (other && other->isTrigger) {
            continue;
        }
        if (contact.normal.y != 0 && contact.point.y <= collider.position.y) {
            return true;
        }
    }
    return false;
}

void RobotAvatarCheckVoxelBelowBehavior::sampleAll(const BoxCollider& collider) {
    // The corner table indexes into a box's eight vertices; until they are filled in, the slots
    // stay as they were.
    if (collider.vertices.size() < 8) {
        return;
    }
    for (int32_t slot = 0; slot < 4; ++slot) {
        sample(slot, collider.vertices[BOTTOM_CORNERS[slot]]);
    }
    sample(INDEX_CENTER, collider.position);
}

void RobotAvatarCheckVoxelBelowBehavior::sampleCentreOnly() {
    if (const Ref<RobotAvatar> robot = mRobot.lock()) {
        sample(INDEX_CENTER, robot->pPosition);
    }
}

// The cells go along with the blocks: if they stayed, landing again in the same cell would match
// in sample and leave the block null.
void RobotAvatarCheckVoxelBelowBehavior::clearSlots() {
    for (Slot& slot : mSlots) {
        slot.cellX = slot.cellY = slot.cellZ = UNINITIALIZED_VALUE;
        slot.block = nullptr;
    }
}

// The result is remembered per cell, so a point moving within its cell costs no lookup. Without a
// world or its config the slot stays unchanged.
void RobotAvatarCheckVoxelBelowBehavior::sample(int32_t index, const Vec3& point) {
    const Ref<ChunkManager> world = SceneWorld();
    if (!world || !world->pVoxelsConfig) {
        return;
    }
    const VoxelConfig& config = *world->pVoxelsConfig;
    const double grid = config.pGridSize;
    const int32_t x = CellOf(point.x, config.pOffsetTileXInUnits, grid);
    // Half a cell is taken off because a resting point lies on the boundary of two cells. With an
    // offset of 0 and a grid of 20, a bottom at 40 gives 30 / 20, so cell 1, whose top is at 40;
    // without the shift it would give cell 2, the one above.
    const int32_t y = CellOf(point.y - grid / 2, config.pOffsetTileYInUnits, grid);
    const int32_t z = CellOf(point.z, config.pOffsetTileZInUnits, grid);
    Slot& slot = mSlots[index];
    // A block replaced within the same cell goes unnoticed here until Reset or clearSlots wipes
    // the cell.
    if (slot.cellX == x && slot.cellY == y && slot.cellZ == z) {
        return;
    }
    slot.cellX = x;
    slot.cellY = y;
    slot.cellZ = z;
    // A block buried under a colliding block is not what the robot stands on.
    const int32_t above = world->GetVoxelInTile(x, y + 1, z);
    if (above >= FIRST_BLOCK_TILE) {
        const Ref<BaseBlockCatalogItemValueObject> cover = BlockOfTile(above);
        if (cover && cover->Collide) {
            // The cell stays remembered with a null block, so the covered result is cached as
            // well.
            slot.block = nullptr;
            return;
        }
    }
    slot.block = BlockOfTile(world->GetVoxelInTile(x, y, z));
}

// Loads both values together on first use, with shape as the mark that they are loaded. Without a
// world, the defaults of a new CompositionDataEntry are stored.
void RobotAvatarCheckVoxelBelowBehavior::readShapeAndRotation(Slot& slot) {
    if (slot.shape != UNINITIALIZED_VALUE) {
        return;
    }
    CompositionDataEntry cell;
    const Ref<ChunkManager> world = SceneWorld();
    if (world) {
        world->GetVoxelData(slot.cellX, slot.cellY, slot.cellZ, cell, false, false, true, true, false);
    }
    slot.shape = cell.pShape;
    slot.rotation = cell.pRotation;
}

bool RobotAvatarCheckVoxelBelowBehavior::holdsType(int32_t index, std::string_view type) const {
    const Ref<BaseBlockCatalogItemValueObject>& block = mSlots[index].block;
    return block && block->IsType(type);
}

// One slot is enough, so a robot held over an edge by a single corner is still on the ground.
bool RobotAvatarCheckVoxelBelowBehavior::IsTouchingGround() const {
    for (const Slot& slot : mSlots) {
        if (slot.block) {
            return true;
        }
    }
    return false;
}

bool RobotAvatarCheckVoxelBelowBehavior::IsTouchingType(std::string_view type) const {
    return GetIndexTouchingType(type) != UNINITIALIZED_VALUE;
}

int32_t RobotAvatarCheckVoxelBelowBehavior::GetIndexTouchingType(std::string_view type) const {
    for (int32_t index = 0; index < SLOTS; ++index) {
        if (holdsType(index, type)) {
            return index;
        }
    }
    return UNINITIALIZED_VALUE;
}

bool RobotAvatarCheckVoxelBelowBehavior::IsMiddleTouchingType(std::string_view type) const {
    return holdsType(INDEX_CENTER, type);
}

// Leaves the centre out, unlike GetIndexTouchingType, and reports a miss as -1 rather than -999,
// so the two results need different tests.
int32_t RobotAvatarCheckVoxelBelowBehavior::GetFirstIndexTouchingType(std::string_view type) const {
    for (int32_t index = 0; index < INDEX_CENTER; ++index) {
        if (holdsType(index, type)) {
            return index;
        }
    }
    return -1;
}

Ref<BaseBlockCatalogItemValueObject>
RobotAvatarCheckVoxelBelowBehavior::GetFirstTileByType(std::string_view type) const {
    const int32_t index = GetFirstIndexTouchingType(type);
    return index < 0 ? nullptr : mSlots[index].block;
}

// Asks the four corners; a tile under the centre alone does not count.
bool RobotAvatarCheckVoxelBelowBehavior::IsTouchingTileId(int32_t tileId) const {
    for (int32_t index = 0; index < INDEX_CENTER; ++index) {
        if (mSlots[index].block && mSlots[index].block->TileId == tileId) {
            return true;
        }
    }
    return false;
}

Ref<BaseBlockCatalogItemValueObject> RobotAvatarCheckVoxelBelowBehavior::GetBlockUnder(int32_t index) const {
    return index >= 0 && index < SLOTS ? mSlots[index].block : nullptr;
}

// Not const, since the first call after a move fills the slot's cache. An index outside 0 to 4
// gives 0.
int32_t RobotAvatarCheckVoxelBelowBehavior::GetShapeUnder(int32_t index) {
    if (index < 0 || index >= SLOTS) {
        return 0;
    }
    readShapeAndRotation(mSlots[index]);
    return mSlots[index].shape;
}

int32_t RobotAvatarCheckVoxelBelowBehavior::GetRotationUnder(int32_t index) {
    if (index < 0 || index >= SLOTS) {
        return 0;
    }
    readShapeAndRotation(mSlots[index]);
    return mSlots[index].rotation;
}

Vec3& RobotAvatarCheckVoxelBelowBehavior::GetFirstGridPositionTouched(Vec3& out) const {
    static constexpr int32_t ORDER[SLOTS] = {INDEX_CENTER, 0, 1, 2, 3};
    for (int32_t index : ORDER) {
        const Slot& slot = mSlots[index];
        if (slot.block) {
            return out.init(slot.cellX, slot.cellY, slot.cellZ);
        }
    }
    return out.init(0, 0, 0);
}

// The static vector is shared across robots too, and the next call overwrites it, so a caller that
// needs the value later must copy it. A cleared centre reads as -999 on each axis.
const Vec3& RobotAvatarCheckVoxelBelowBehavior::GetLastCenterPosition() const {
    static Vec3 shared;
    const Slot& centre = mSlots[INDEX_CENTER];
    return shared.init(centre.cellX, centre.cellY, centre.cellZ);
}

void RobotAvatarCheckVoxelBelowBehavior::ForceTouchBelowBlock() {
    const Ref<RobotAvatar> robot = mRobot.lock();
    if (!robot) {
        return;
    }
    const Ref<BoxCollider> collider = BoxColliderOf(*robot);
    if (collider) {
        sampleAll(*collider);
    } else if (PlayerStateOf(*robot) != STATE_PRESENT) {
        sampleCentreOnly();
    }
    // Held as seen, the sample would keep a robot placed in the air standing on a ground it never touches, since
    // gravity leaves a grounded robot where it is and an unmoved robot is not sampled again.
    if (!collider || restsOnSampledBlock(*collider)) {
        mLastSeen = trackedPoint();
    } else {
        mLastSeen.init(UNINITIALIZED_VALUE, UNINITIALIZED_VALUE, UNINITIALIZED_VALUE);
    }
}

// Cell 1 with an offset of 0 and a grid of 20 has its top at 40: a bottom at 40.4 rests on it, one
// at 41 does not. A bottom sunk below the top passes too.
bool RobotAvatarCheckVoxelBelowBehavior::restsOnSampledBlock(const BoxCollider& collider) const {
    const Ref<ChunkManager> world = SceneWorld();
    if (!world || !world->pVoxelsConfig) {
        return false;
    }
    const VoxelConfig& config = *world->pVoxelsConfig;
    const double bottom = collider.position.y - collider.size.y / 2;
    for (const Slot& slot : mSlots) {
        const double top = config.pOffsetTileYInUnits + (slot.cellY + 1) * config.pGridSize;
        if (slot.block && bottom - top <= RESTING_TOLERANCE) {
            return true;
        }
    }
    return false;
}

// Both memories must go: mLastSeen so that the next update runs for an unmoved robot, the cells so
// that sample looks the blocks up again in the same place.
void RobotAvatarCheckVoxelBelowBehavior::Reset() {
    mLastSeen.init(UNINITIALIZED_VALUE, UNINITIALIZED_VALUE, UNINITIALIZED_VALUE);
    for (Slot& slot : mSlots) {
        slot.cellX = slot.cellY = slot.cellZ = UNINITIALIZED_VALUE;
    }
    if (const Ref<RobotAvatar> robot = mRobot.lock()) {
        if (const Ref<Collider>& collider = robot->collider) {
            // Old contacts could otherwise vouch for a floor that has since changed.
            collider->contactCount = 0;
        }
    }
}

void RobotAvatarCheckVoxelBelowBehavior::OnDispose() {
    for (Slot& slot : mSlots) {
        slot.block = nullptr;
    }
    mRobot = nullptr;
}

}  // namespace tl

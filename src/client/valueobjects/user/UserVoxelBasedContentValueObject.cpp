/*
 * Carries the chunk data and its version into a clone or over from another record; the other side
 * is left alone when it is not voxel based.
 */
#include "client/valueobjects/user/UserVoxelBasedContentValueObject.h"

namespace tl {

void UserVoxelBasedContentValueObject::OnClone(UserContentValueObject& out) const {
    auto* copy = dynamic_cast<UserVoxelBasedContentValueObject*>(&out);
    if (!copy) {
        return;
    }
    copy->ChunkData = ChunkData;
    copy->ChunkDataVersion = ChunkDataVersion;
}

void UserVoxelBasedContentValueObject::OnCopyFrom(const UserContentValueObject& content) {
    const auto* source = dynamic_cast<const UserVoxelBasedContentValueObject*>(&content);
    if (!source) {
        return;
    }
    // A source whose voxels are not loaded must not wipe the ones held here.
    if (source->ChunkData) {
        ChunkData = source->ChunkData;
    }
    ChunkDataVersion = source->ChunkDataVersion;
}

}  // namespace tl

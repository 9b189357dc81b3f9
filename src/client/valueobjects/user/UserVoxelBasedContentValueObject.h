#pragma once

#include <cstdint>
#include <optional>

#include "base/Bytes.h"
#include "client/valueobjects/user/UserContentValueObject.h"

namespace tl {

/// The base of the creations built of voxels (worlds, homes, prefabs, robots, paintings): their chunk data.
class UserVoxelBasedContentValueObject : public UserContentValueObject {
public:
    /// The newest chunk data format this client reads.
    static constexpr int32_t MAX_COMPATIBLE_CHUNK_DATA_VERSION = 3;

    /// The voxels in the chunk data format; none until loaded.
    std::optional<Bytes> ChunkData;
    int32_t ChunkDataVersion = 0;

    void DisposeDataFromMemory() override { ChunkData.reset(); }
    bool IsEditable() const override { return true; }
    bool IsClonable() const override { return true; }
    bool IsFullyLoaded() const override { return ChunkData.has_value(); }
    bool IsContentCompatible() const override { return ChunkDataVersion <= MAX_COMPATIBLE_CHUNK_DATA_VERSION; }

protected:
    void OnClone(UserContentValueObject& out) const override;
    void OnCopyFrom(const UserContentValueObject& content) override;
};

}  // namespace tl

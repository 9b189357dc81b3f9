#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "base/Ref.h"
#include "client/utils/voxel/VoxelComposition.h"

namespace tl {

/// The orientation table of one placeable catalogue item: per face bit its compositions, whose position in the
/// face's list is their rotation index, and a default rotation index per face.
class VoxelMeshOrientationData final : public virtual Object {
public:
    using CompositionList = std::vector<Ref<VoxelComposition>>;

    /// Appends a composition of these values to the list of `face`.
    void AddOrientationData(int32_t face, std::shared_ptr<const VoxelComposition::CellList> composition,
                            int32_t rotationX, int32_t rotationY, int32_t rotationZ, double offsetX, double offsetY,
                            double offsetZ, int32_t rotationOrder);
    /// Marks the composition last appended to `face` as mirrored on x; nothing for a face without a list.
    void SetOrientationDataFlipedX(int32_t face, bool flippedX);
    void SetDefaultOrientation(int32_t face, int32_t index);
    /// The stored index; 0 for a face without one.
    int32_t GetDefaultOrientation(int32_t face) const;
    /// The compositions of a face, or null when it has none.
    const CompositionList* GetCompositionsPerFace(int32_t face) const;
    /// Entry `rotation` of the face's list; null when the face has no list or the index lies outside it.
    Ref<VoxelComposition> GetVoxelComposition(int32_t face, int32_t rotation) const;

private:
    std::map<int32_t, CompositionList> mCompositionsPerFace;
    std::map<int32_t, int32_t> mDefaultOrientations;
};

}  // namespace tl

/*
 * Keeps, for each face, an ordered list of compositions and one default rotation index. A
 * composition's rotation index is its place in the list, so the order of the AddOrientationData
 * calls fixes what GetVoxelComposition later answers. The defaults live in a map of their own, so
 * a face may have one without the other.
 */
#include "client/utils/voxel/VoxelMeshOrientationData.h"

#include <utility>

namespace tl {

void VoxelMeshOrientationData::AddOrientationData(int32_t face,
                                                  std::shared_ptr<const VoxelComposition::CellList> composition,
                                                  int32_t rotationX, int32_t rotationY, int32_t rotationZ,
                                                  double offsetX, double offsetY, double offsetZ,
                                                  int32_t rotationOrder) {
    mCompositionsPerFace[face].push_back(New<VoxelComposition>(face, std::move(composition), rotationX, rotationY,
                                                               rotationZ, offsetX, offsetY, offsetZ, rotationOrder));
}

// Acts on the last entry only, so it has to follow the AddOrientationData call it belongs to,
// before the next one for the same face.
void VoxelMeshOrientationData::SetOrientationDataFlipedX(int32_t face, bool flippedX) {
    const auto found = mCompositionsPerFace.find(face);
    if (found == mCompositionsPerFace.end() || found->second.empty()) {
        return;
    }
    found->second.back()->pFlippedX = flippedX;
}

void VoxelMeshOrientationData::SetDefaultOrientation(int32_t face, int32_t index) {
    mDefaultOrientations[face] = index;
}

int32_t VoxelMeshOrientationData::GetDefaultOrientation(int32_t face) const {
    const auto found = mDefaultOrientations.find(face);
    return found == mDefaultOrientations.end() ? 0 : found->second;
}

const VoxelMeshOrientationData::CompositionList* VoxelMeshOrientationData::GetCompositionsPerFace(int32_t face) const {
    const auto found = mCompositionsPerFace.find(face);
    return found == mCompositionsPerFace.end() ? nullptr : &found->second;
}

Ref<VoxelComposition> VoxelMeshOrientationData::GetVoxelComposition(int32_t face, int32_t rotation) const {
    const CompositionList* list = GetCompositionsPerFace(face);
    // With three compositions, rotations 0 to 2 are answered, while -1 and 3 give null.
    if (!list || rotation < 0 || rotation >= static_cast<int32_t>(list->size())) {
        return nullptr;
    }
    return (*list)[rotation];
}

}  // namespace tl

/*
 * Keeps a prefab's data as a list of variants indexed by rotation case, with the unturned one
 * first. Loading may stop at that one, and FinishCreation adds the rest.
 */
#include "client/utils/voxel/prefabs/PrefabComposition.h"

#include "client/utils/voxel/formats/prefabs/PrefabParser.h"
#include "client/utils/voxel/prefabs/PrefabCompositionData.h"

namespace tl {

Result<bool> PrefabComposition::LoadFromByteArray(int32_t chunkVersion, std::span<const uint8_t> byteArray,
                                                  bool onlyOneRotation) {
    auto read = PrefabParser::Import(chunkVersion, byteArray);
    // A failed import returns before the list is touched, so variants loaded earlier remain.
    if (!read.ok()) {
        return Result<bool>::Fail(read.error());
    }
    pPrefabRotationCases = {read.value()};
    if (!onlyOneRotation) {
        BuildTurnedVariants();
    }
    return true;
}

void PrefabComposition::FinishCreation() {
    if (pPrefabRotationCases.size() != 1) {
        return;
    }
    // Cloned first, so that this composition no longer shares its data with whoever else holds it.
    // Any count other than one variant is left alone.
    pPrefabRotationCases[0] = pPrefabRotationCases[0]->Clone();
    BuildTurnedVariants();
}

std::shared_ptr<PrefabComposition> PrefabComposition::Clone() const {
    auto copy = std::make_shared<PrefabComposition>();
    if (!pPrefabRotationCases.empty()) {
        copy->pPrefabRotationCases = {pPrefabRotationCases[0]->Clone()};
        copy->BuildTurnedVariants();
    }
    return copy;
}

void PrefabComposition::Dispose() {
    pPrefabRotationCases.clear();
}

Ref<PrefabCompositionData> PrefabComposition::variant(int32_t rotationCase) const {
    if (rotationCase < 0 || rotationCase >= static_cast<int32_t>(pPrefabRotationCases.size())) {
        return nullptr;
    }
    return pPrefabRotationCases[rotationCase];
}

void PrefabComposition::BuildTurnedVariants() {
    // Drops old turned variants but needs the unturned one in place. Each new variant is the
    // previous one turned once more, so the 180 case comes from the 90 case.
    pPrefabRotationCases.resize(1);
    for (int32_t rotationCase = ROTATION_CASE_90; rotationCase <= ROTATION_CASE_270; ++rotationCase) {
        pPrefabRotationCases.push_back(pPrefabRotationCases.back()->CloneAndRotate(1));
    }
}

}  // namespace tl

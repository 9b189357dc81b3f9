/*
 * Groups data by colour and lists the colours from the largest group to the smallest. Groups are
 * collected through GetGroupByColor; the first request for the colours sorts them and keeps the
 * list for later requests.
 */
#include "client/utils/voxel/colordata/ChunkColorData.h"

#include <algorithm>

namespace tl {

Ref<ChunkColorGroupData> ChunkColorGroupData::Clone() const {
    auto copy = New<ChunkColorGroupData>();
    copy->pColor = pColor;
    copy->pComposition = pComposition;
    return copy;
}

Ref<ChunkColorGroupData> ChunkColorData::GetGroupByColor(uint32_t color) {
    for (const Ref<ChunkColorGroupData>& group : pGroups) {
        if (group->pColor == color) {
            return group;
        }
    }
    auto group = New<ChunkColorGroupData>();
    group->pColor = color;
    pGroups.push_back(group);
    return group;
}

void ChunkColorData::BuildColors() {
    // Once built the list stays as it is, so the groups have to be complete before the colours are
    // first asked for.
    if (mDefaultColors) {
        return;
    }
    // Stable, so equally large groups keep their order: sizes 2, 5, 5 come out as second, third,
    // first.
    std::stable_sort(pGroups.begin(), pGroups.end(),
                     [](const Ref<ChunkColorGroupData>& a, const Ref<ChunkColorGroupData>& b) {
                         return a->pComposition.size() > b->pComposition.size();
                     });
    mDefaultColors.emplace();
    for (const Ref<ChunkColorGroupData>& group : pGroups) {
        mDefaultColors->push_back(group->pColor);
    }
}

std::vector<uint32_t> ChunkColorData::colors() {
    BuildColors();
    return *mDefaultColors;
}

const std::vector<uint32_t>& ChunkColorData::colorsRef() {
    BuildColors();
    return *mDefaultColors;
}

Ref<ChunkColorData> ChunkColorData::Clone() const {
    // The built colour list is not carried over; the copy sorts its own groups when first asked.
    auto copy = New<ChunkColorData>();
    for (const Ref<ChunkColorGroupData>& group : pGroups) {
        copy->pGroups.push_back(group->Clone());
    }
    return copy;
}

}  // namespace tl

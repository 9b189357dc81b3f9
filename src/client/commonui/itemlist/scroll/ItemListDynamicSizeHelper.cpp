/*
 * Measures records of differing length with one spare cell and keeps their sizes and start offsets
 * along the scroll axis. CalculateSizes fills both from the list's records, storing sizes by data
 * and offsets by index. Insert and Remove adjust single entries, and RecalculateTotalOffsets
 * rebuilds the offsets from stored sizes without measuring again. The records stay in the caller's
 * vector, to which only a pointer is kept, so that vector must outlive its use here.
 */
#include "client/commonui/itemlist/scroll/ItemListDynamicSizeHelper.h"

#include <algorithm>

#include "base/Numbers.h"
#include "client/commonui/itemlist/ItemListItemInfo.h"
#include "client/commonui/itemlist/ItemRenderer.h"

namespace tl {

ItemListDynamicSizeHelper::ItemListDynamicSizeHelper(const ClassOf<Object>& rendererClass, bool horizontal,
                                                     int32_t padding)
    : mRendererClass(rendererClass), mHorizontal(horizontal), mPadding(padding) {}

void ItemListDynamicSizeHelper::OnConstructed() {
    mMeasuringCell = As<ItemRenderer>(mRendererClass.create());
    if (mMeasuringCell) {
        // Set before InitManually, so that the cell can already tell it is the measuring one while
        // its layout is built.
        mMeasuringCell->pItemListDynamicSizeHelper = Weak<ItemListDynamicSizeHelper>(this);
        mMeasuringCell->InitManually();
    }
}

int32_t ItemListDynamicSizeHelper::recordCount() const {
    return mRecords ? static_cast<int32_t>(mRecords->size()) : 0;
}

double ItemListDynamicSizeHelper::measure(const Ref<ItemListItemInfo>& itemInfo) {
    // Without a cell, when the class made no ItemRenderer or after Dispose, every record gets the
    // same minimal length.
    if (!mMeasuringCell) {
        return mPadding + MEASURE_ROUNDING;
    }
    mMeasuringCell->SetData(itemInfo, true);
    const double length = mHorizontal ? mMeasuringCell->width() : mMeasuringCell->height();
    return length + mPadding + MEASURE_ROUNDING;
}

// A linear search by equality, so records with equal data share one size. The pointer is valid
// only until mSizes next changes.
const double* ItemListDynamicSizeHelper::sizeOf(const Value& data) const {
    for (const auto& [key, size] : mSizes) {
        if (key == data) {
            return &size;
        }
    }
    return nullptr;
}

void ItemListDynamicSizeHelper::rememberSize(const Value& data, double size) {
    for (auto& entry : mSizes) {
        if (entry.first == data) {
            entry.second = size;
            return;
        }
    }
    mSizes.emplace_back(data, size);
}

void ItemListDynamicSizeHelper::setOffset(int32_t index, double offset) {
    if (index < 0) {
        return;
    }
    const auto slot = static_cast<size_t>(index);
    // Slots skipped while growing are marked as unset: index 4 on empty arrays makes five slots,
    // of which only the last has an offset.
    if (slot >= mOffsets.size()) {
        mOffsets.resize(slot + 1, 0);
        mHasOffset.resize(slot + 1, false);
    }
    mOffsets[slot] = offset;
    mHasOffset[slot] = true;
}

void ItemListDynamicSizeHelper::CalculateSizes(const Records* datas) {
    Clean();
    mRecords = datas;
    // The first record starts after one padding. With padding 10 and measured sizes 100 and 50,
    // the offsets are 10 and 110 and the end is 160.
    mEndOffset = mPadding;
    if (!mRecords) {
        return;
    }
    for (const Ref<ItemListItemInfo>& record : *mRecords) {
        const double size = measure(record);
        rememberSize(record->pData, size);
        setOffset(record->pIndex, mEndOffset);
        mEndOffset += size;
    }
}

void ItemListDynamicSizeHelper::Insert(const Ref<ItemListItemInfo>& itemInfo) {
    if (!itemInfo) {
        return;
    }
    const double size = measure(itemInfo);
    rememberSize(itemInfo->pData, size);
    // The running end is the right place only for an appended record; after any other insertion
    // RecalculateTotalOffsets has to run.
    setOffset(itemInfo->pIndex, mEndOffset);
    mEndOffset += size;
}

void ItemListDynamicSizeHelper::Remove(const Ref<ItemListItemInfo>& itemInfo) {
    if (!itemInfo) {
        return;
    }
    // Needs the record's index and data, so call it before the record is released, which resets
    // both. Later offsets and the end stay as they were until RecalculateTotalOffsets.
    const int32_t index = itemInfo->pIndex;
    if (index >= 0 && static_cast<size_t>(index) < mHasOffset.size()) {
        mHasOffset[static_cast<size_t>(index)] = false;
    }
    std::erase_if(mSizes, [&](const auto& entry) { return entry.first == itemInfo->pData; });
}

void ItemListDynamicSizeHelper::RecalculateTotalOffsets() {
    mEndOffset = mPadding;
    // Clears slots beyond the end of a list that has become shorter, which the loop below does not
    // reach.
    std::fill(mHasOffset.begin(), mHasOffset.end(), false);
    if (!mRecords) {
        return;
    }
    for (int32_t index = 0; index < recordCount(); ++index) {
        const Ref<ItemListItemInfo>& record = (*mRecords)[static_cast<size_t>(index)];
        // Uses the position in the vector rather than pIndex, so the result does not depend on the
        // records having been renumbered.
        setOffset(index, mEndOffset);
        const double* size = sizeOf(record->pData);
        mEndOffset += size ? *size : 0;
    }
}

int32_t ItemListDynamicSizeHelper::GetIndexByOffset(double offset) const {
    const int32_t count = recordCount();
    if (count == 0) {
        return -1;
    }
    const int32_t wanted = ToInt32(offset);
    for (int32_t index = 0; index < count; ++index) {
        // Finds the first record starting at or after the offset: with starts 10, 110 and 160, an
        // offset of 50 gives index 1, and 500 falls through to the last, 2.
        if (GetTotalOffsetByIndex(index) >= wanted) {
            return index;
        }
    }
    return count - 1;
}

int32_t ItemListDynamicSizeHelper::GetTotalOffsetByIndex(int32_t index) const {
    if (index < 0 || static_cast<size_t>(index) >= mHasOffset.size() || !mHasOffset[static_cast<size_t>(index)]) {
        // Zero also stands for an unknown offset, so callers cannot tell the two apart.
        return 0;
    }
    return ToInt32(mOffsets[static_cast<size_t>(index)]);
}

int32_t ItemListDynamicSizeHelper::GetSizeByIndex(int32_t index) const {
    Ref<ItemListItemInfo> record = GetItemInfoByIndex(index);
    return record ? GetSize(record->pData) : 0;
}

int32_t ItemListDynamicSizeHelper::GetSize(const Value& data) const {
    const double* size = sizeOf(data);
    return size ? ToInt32(*size) : 0;
}

int32_t ItemListDynamicSizeHelper::GetOffsetFromTo(int32_t from, int32_t to) const {
    int32_t total = 0;
    // Covers `from` up to but not including `to`, clamped to the list. The leading padding is left
    // out: sizes 100 and 50 give 150 for 0 to 2, whatever the padding.
    for (int32_t index = std::max(from, 0); index < std::min(to, recordCount()); ++index) {
        total += GetSizeByIndex(index);
    }
    return total;
}

int32_t ItemListDynamicSizeHelper::GetOffsetToIndex(int32_t index) const {
    return GetOffsetFromTo(0, index);
}

Ref<ItemListItemInfo> ItemListDynamicSizeHelper::GetItemInfoByIndex(int32_t index) const {
    if (index < 0 || index >= recordCount()) {
        return nullptr;
    }
    return (*mRecords)[static_cast<size_t>(index)];
}

// Keeps the record pointer, so RecalculateTotalOffsets still walks the list afterwards but finds
// no sizes and counts each record as 0.
void ItemListDynamicSizeHelper::Clean() {
    mSizes.clear();
    mOffsets.clear();
    mHasOffset.clear();
    mEndOffset = 0;
}

void ItemListDynamicSizeHelper::Dispose() {
    Clean();
    mRecords = nullptr;
    if (Ref<ItemRenderer> cell = std::exchange(mMeasuringCell, nullptr)) {
        cell->Dispose();
    }
}

}  // namespace tl

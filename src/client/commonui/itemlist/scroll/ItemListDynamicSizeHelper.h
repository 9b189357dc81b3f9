#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "base/ClassOf.h"
#include "base/Value.h"

namespace tl {

class ItemListItemInfo;
class ItemRenderer;

/// The sizes of a single-line list whose cells differ in length along the scroll axis: one cell of the list's class
/// measures every record, and the helper keeps each data object's size and each record's start offset.
class ItemListDynamicSizeHelper final : public virtual Object {
public:
    using Records = std::vector<Ref<ItemListItemInfo>>;

    ItemListDynamicSizeHelper(const ClassOf<Object>& rendererClass, bool horizontal, int32_t padding);
    void OnConstructed() override;

    /// Measures every record of the list's own sequence and lays out all start offsets.
    void CalculateSizes(const Records* datas);
    /// Measures one record and places it at the current end.
    void Insert(const Ref<ItemListItemInfo>& itemInfo);
    void Remove(const Ref<ItemListItemInfo>& itemInfo);
    void RecalculateTotalOffsets();
    /// The first index whose start offset is at or past the offset; the last one when none is, -1 without records.
    int32_t GetIndexByOffset(double offset) const;
    int32_t GetTotalOffsetByIndex(int32_t index) const;
    int32_t GetSizeByIndex(int32_t index) const;
    int32_t GetSize(const Value& data) const;
    int32_t GetOffsetFromTo(int32_t from, int32_t to) const;
    int32_t GetOffsetToIndex(int32_t index) const;
    Ref<ItemListItemInfo> GetItemInfoByIndex(int32_t index) const;
    double GetTotalOffset() const { return mEndOffset; }
    void Clean();
    void Dispose();

private:
    static constexpr double MEASURE_ROUNDING = 0.5;

    double measure(const Ref<ItemListItemInfo>& itemInfo);
    const double* sizeOf(const Value& data) const;
    void rememberSize(const Value& data, double size);
    void setOffset(int32_t index, double offset);
    int32_t recordCount() const;

    ClassOf<Object> mRendererClass;
    Ref<ItemRenderer> mMeasuringCell;
    bool mHorizontal = false;
    int32_t mPadding = 0;
    const Records* mRecords = nullptr;
    // Sizes by data object (records with one data object share a size), start offsets by record index.
    std::vector<std::pair<Value, double>> mSizes;
    std::vector<double> mOffsets;
    std::vector<bool> mHasOffset;
    double mEndOffset = 0;
};

}  // namespace tl

#pragma once

#include <vector>

#include "client/commonui/ui/picker/IPickerType.h"

namespace tl {

class BaseBlockCatalogItemValueObject;
class BaseCatalogItemValueObject;
class BundleCatalogItemEntry;

/// Which member of a block family the selected block is: the current values are the entries of the block's bundle,
/// one a cell drawn in its block's colour, the default value is the selected block, and its cell wears the frame. A
/// tap chooses that entry: the caller hears the entry, the frame moves to it, and the reset button, shown while the
/// choice differs from the block the picker opened on, chooses that block again.
class BlockFamilyPickerType : public IPickerType {
public:
    void Initialize(const ResetVisibility& resetVisibility, const ValuesUpdated& valuesUpdated, int32_t maxValues,
                    const Ref<PlovetteJSONSprite>& layout, const std::string& prefix) override;
    void SetValues(const Value& currentValues, const Value& defaultValues, const Chosen& callback) override;
    Value GetValueAt(int32_t index) const override;
    void SetValueAt(int32_t index, const Value& value) override;
    void ResetValues() override;
    void ValueSelected(int32_t index) override;
    bool HasDefaultValues() const override { return mOpenedOn != nullptr; }
    bool HasCurrentValues() const override { return !mEntries.empty(); }
    int32_t GetDefaultValuesLength() const override { return mOpenedOn ? 1 : 0; }
    int32_t GetCurrentValuesLength() const override { return static_cast<int32_t>(mEntries.size()); }
    const std::vector<Ref<PickerDisplayWrapper>>& GetDisplayWrappers() const override { return mWrappers; }
    void SetEnabled(bool enabled) override;
    void Dispose() override;

    /// Whether the entry stands for the block chosen now.
    bool IsChosen(const Ref<BundleCatalogItemEntry>& entry) const;
    const Ref<BaseCatalogItemValueObject>& chosen() const { return mChosen; }

protected:
    /// What choosing a member does beyond telling the caller; nothing in the base.
    virtual void OnChosen(const Ref<BaseBlockCatalogItemValueObject>& /*block*/) {}

private:
    void choose(const Ref<BaseCatalogItemValueObject>& block);
    void changed();

    ResetVisibility mResetVisibility;
    ValuesUpdated mValuesUpdated;
    Chosen mCallback;
    std::vector<Ref<BundleCatalogItemEntry>> mEntries;
    Ref<BaseCatalogItemValueObject> mOpenedOn;
    Ref<BaseCatalogItemValueObject> mChosen;
    std::vector<Ref<PickerDisplayWrapper>> mWrappers;
};

/// Which sound of a sound-block family; choosing one plays it.
class SoundPickerType final : public BlockFamilyPickerType {
protected:
    void OnChosen(const Ref<BaseBlockCatalogItemValueObject>& block) override;
};

/// Which conveyor of a conveyor-block family.
class ConveyorPickerType final : public BlockFamilyPickerType {};

}  // namespace tl

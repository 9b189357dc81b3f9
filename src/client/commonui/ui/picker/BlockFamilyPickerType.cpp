/*
 * Lets the player choose one member of a block family from a row of cells. SetValues stores the
 * members and the block the picker opened on, the cell wrappers draw each member's colour and
 * frame, and ValueSelected records a choice and reports it. The choice is held as the member's
 * block and not as an index, so a cell learns whether it is framed by asking IsChosen. After a
 * change of values or choice, changed() tells the owner whether a reset makes sense and that the
 * cells need drawing again.
 */
#include "client/commonui/ui/picker/BlockFamilyPickerType.h"

#include <algorithm>

#include "client/commonui/jsonsprite/plovette/images/DynamicImage.h"
#include "client/commonui/ui/picker/GenericPickerSmallDisplayer.h"
#include "client/commonui/ui/picker/SwatchDisplayWrapper.h"
#include "client/managers/sound/Soma.h"
#include "client/valueobjects/catalog/BundleCatalogItemValueObject.h"
#include "client/valueobjects/catalog/content/BaseBlockCatalogItemValueObject.h"
#include "plovettecustom/display/Sprite.h"

namespace tl {

namespace {

// Used for an empty cell and for a member whose entity is not a block.
constexpr uint32_t MEMBER_FALLBACK_COLOR = 0xFFFFFF;

Ref<BundleCatalogItemEntry> EntryOf(const Value& value) {
    return value.asObjectOf<BundleCatalogItemEntry>();
}

/// Draws one member of the family into a cell, its block's colour and the frame while it is chosen; a tap reports the
/// member back to the picker.
class BlockFamilyDisplayWrapper final : public SwatchDisplayWrapper {
public:
    // The picker holds its wrappers, so a strong reference back would form a cycle that keeps both
    // alive.
    explicit BlockFamilyDisplayWrapper(Weak<BlockFamilyPickerType> type) : mType(std::move(type)) {}

    void OnShowingValueChanged() override {
        Ref<GenericPickerSmallDisplayer> cell = wrappedCell();
        if (!cell) {
            return;
        }
        const Ref<BundleCatalogItemEntry> entry = EntryOf(cell->pShowingValue);
        const auto block = entry ? As<BaseBlockCatalogItemValueObject>(entry->entity) : nullptr;
        if (cell->pIcon) {
            cell->pIcon->setColor(block ? block->HexColor : MEMBER_FALLBACK_COLOR);
        }
        if (cell->pFrame) {
            const Ref<BlockFamilyPickerType> type = mType.lock();
            // The frame is hidden when the cell is empty or the picker is already gone.
            cell->pFrame->setVisible(type && entry && type->IsChosen(entry));
        }
    }
    void OnDisplayTapped() override {
        if (Ref<GenericPickerSmallDisplayer> cell = wrappedCell(); cell && cell->pOnChange) {
            // Passes the tap on through the cell; the choice and the frame are left untouched
            // here.
            cell->pOnChange(cell->pIndex, cell->pShowingValue);
        }
    }
    void OnOtherDisplayTapped() override {}  // the frame follows the choice when the cells are drawn again

private:
    Weak<BlockFamilyPickerType> mType;
};

}  // namespace

void BlockFamilyPickerType::Initialize(const ResetVisibility& resetVisibility, const ValuesUpdated& valuesUpdated,
                                       int32_t maxValues, const Ref<PlovetteJSONSprite>& /*layout*/,
                                       const std::string& /*prefix*/) {
    mResetVisibility = resetVisibility;
    mValuesUpdated = valuesUpdated;
    mWrappers = WrappersForCells<BlockFamilyDisplayWrapper>(maxValues, Weak<BlockFamilyPickerType>(Ref(this)));
}

void BlockFamilyPickerType::SetValues(const Value& currentValues, const Value& defaultValues, const Chosen& callback) {
    // Values that are not bundle entries are dropped and the rest close up. A list of entry, null,
    // entry gives indices 0 and 1, so an index into mEntries can differ from one into the given
    // list.
    mEntries.clear();
    if (currentValues.isList()) {
        for (const Value& value : currentValues.asList()) {
            if (Ref<BundleCatalogItemEntry> entry = EntryOf(value)) {
                mEntries.push_back(entry);
            }
        }
    }
    // The default is the catalog item itself, not a bundle entry. If it is something else, both
    // fields are null and no cell is framed.
    mOpenedOn = defaultValues.asObjectOf<BaseCatalogItemValueObject>();
    mChosen = mOpenedOn;
    mCallback = callback;
    changed();
}

Value BlockFamilyPickerType::GetValueAt(int32_t index) const {
    if (index < 0 || index >= GetCurrentValuesLength()) {
        return Value();
    }
    return Value(mEntries[static_cast<size_t>(index)]);
}

void BlockFamilyPickerType::SetValueAt(int32_t index, const Value& value) {
    // A wrong type or an index out of range leaves the list as it is. The owner is not told of a
    // replacement.
    if (Ref<BundleCatalogItemEntry> entry = EntryOf(value); entry && index >= 0 && index < GetCurrentValuesLength()) {
        mEntries[static_cast<size_t>(index)] = entry;
    }
}

void BlockFamilyPickerType::ResetValues() {
    // Restores the choice silently: no callback, no sound and no redraw come from here.
    mChosen = mOpenedOn;
}

// An index within the list makes a new choice. Any other index, such as -1, reports the present
// choice again without calling OnChosen, so after ResetValues it hands the callback the member the
// picker opened on. If no member matches, the callback is not called, but the owner is still told
// to refresh.
void BlockFamilyPickerType::ValueSelected(int32_t index) {
    Ref<BundleCatalogItemEntry> entry;
    if (index >= 0 && index < GetCurrentValuesLength()) {
        entry = mEntries[static_cast<size_t>(index)];
        choose(entry->entity);
    } else {
        auto found =
            std::find_if(mEntries.begin(), mEntries.end(), [this](const auto& member) { return IsChosen(member); });
        entry = found != mEntries.end() ? *found : nullptr;
    }
    if (entry && mCallback) {
        mCallback(Value(entry));
    }
    changed();
}

bool BlockFamilyPickerType::IsChosen(const Ref<BundleCatalogItemEntry>& entry) const {
    // Compares the entity, so two entries with the same block would both count as chosen.
    return entry && mChosen && entry->entity == mChosen;
}

void BlockFamilyPickerType::SetEnabled(bool /*enabled*/) {}

// With the entries and callbacks gone, a late ValueSelected finds no member and calls nobody.
void BlockFamilyPickerType::Dispose() {
    mWrappers.clear();
    mEntries.clear();
    mOpenedOn = nullptr;
    mChosen = nullptr;
    mCallback = nullptr;
    mValuesUpdated = nullptr;
    mResetVisibility = nullptr;
}

void BlockFamilyPickerType::choose(const Ref<BaseCatalogItemValueObject>& block) {
    // Set before the hook runs, so OnChosen already sees the new choice. The hook gets null when
    // the entity is not a block.
    mChosen = block;
    OnChosen(As<BaseBlockCatalogItemValueObject>(block));
}

void BlockFamilyPickerType::changed() {
    if (mResetVisibility) {
        // Opened on A, choosing B offers the reset and choosing A again withdraws it. A picker
        // opened on nothing does not offer one, whatever is chosen.
        mResetVisibility(mOpenedOn && mChosen != mOpenedOn);
    }
    if (mValuesUpdated) {
        mValuesUpdated();
    }
}

// Plays the block's sound as a preview when a member is picked by index. Opening the picker stays
// silent because SetValues sets the choice directly, while picking the same member again repeats
// the sound.
void SoundPickerType::OnChosen(const Ref<BaseBlockCatalogItemValueObject>& block) {
    if (block && block->pSoundconfig) {
        Soma::GetInstance()->PlaySound(block->pSoundconfig);
    }
}

}  // namespace tl

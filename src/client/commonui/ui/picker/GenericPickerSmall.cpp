/*
 * Drives a small strip of cells that shows the values of one picker type at a time and passes
 * changes on. OnConstructed finds the layout's parts, builds the cells and sets the first type;
 * SetValues then hands values to the current type, which calls back into onValuesUpdated to
 * redraw. A tap comes in through onCellChanged, goes to the type and from there to the caller. The
 * strip stands either at a fixed point or by a target that Update keeps following.
 */
#include "client/commonui/ui/picker/GenericPickerSmall.h"

#include <algorithm>
#include <cmath>

#include "base/Numbers.h"
#include "client/app/GlobalData.h"
#include "client/app/state/ApplicationStateHandler.h"
#include "client/app/state/ScreenState.h"
#include "client/commonui/PlovetteRoot.h"
#include "client/commonui/jsonsprite/plovette/DisplayObjectList.h"
#include "client/commonui/jsonsprite/plovette/DynamicSprite.h"
#include "client/commonui/jsonsprite/plovette/DynamicTextfield.h"
#include "client/commonui/jsonsprite/plovette/images/DynamicImage.h"
#include "client/commonui/ui/picker/BlockFamilyPickerType.h"
#include "client/commonui/ui/picker/ColorPickerType.h"
#include "client/commonui/ui/picker/GenericPickerSmallDisplayer.h"
#include "fingrelcustom/buttons/BaseButton.h"
#include "plovettecustom/display/Scale9Image.h"
#include "plovettecustom/display/Sprite.h"

namespace tl {

namespace {

// A plain function pointer builds the class, so the table can be constexpr and a further type
// needs only its own row.
struct PickerTypeEntry {
    int32_t id;
    Ref<IPickerType> (*make)();
};

template <class T>
Ref<IPickerType> MakePickerType() {
    return New<T>();
}

// The type table: type id to class.
constexpr PickerTypeEntry PICKER_TYPES[] = {
    {GenericPickerSmall::TYPE_COLOR, &MakePickerType<ColorPickerType>},
    {GenericPickerSmall::TYPE_SOUND, &MakePickerType<SoundPickerType>},
    {GenericPickerSmall::TYPE_CONVEYOR, &MakePickerType<ConveyorPickerType>},
    {GenericPickerSmall::TYPE_FOG, &MakePickerType<FogPickerType>},
};

}  // namespace

GenericPickerSmall::GenericPickerSmall(const Ref<DynamicSprite>& jsonSprite, std::string prefix, int32_t initialType)
    : mLayout(jsonSprite), mPrefix(std::move(prefix)), mInitialType(initialType) {}

void GenericPickerSmall::OnConstructed() {
    mContainer = mLayout->GetComponentByName<Sprite>(mPrefix + "small_picker");
    mResetButton = mLayout->GetComponentByName<BaseButton>(mPrefix + "small_picker_reset_button");
    if (mResetButton) {
        mResetButton->triggeredSignal()->add(Bind(this, &GenericPickerSmall::onReset));
    }
    mList = mLayout->GetComponentByName<DisplayObjectList>(mPrefix + "small_picker_actions_list");
    mBackground = mLayout->GetComponentByName<Scale9Image>(mPrefix + "small_picker_background");
    if (mBackground) {
        // Only a picker whose layout has a background becomes the shared instance, and one
        // constructed later takes over from an earlier one.
        instance = Weak<GenericPickerSmall>(Ref<GenericPickerSmall>(this));
    }
    mHorizontal = mList ? mList->horizontal() : true;
    // The cells come first because SetType passes mMaxValues to the type's Initialize; the other
    // way round, the type would be set up before the cells were counted.
    buildCells();
    SetType(mInitialType);
    if (mContainer) {
        // This is the side across the strip's direction; PlaceRelatedTo uses it as the width of a
        // vertical strip.
        mFixedSize = mHorizontal ? mContainer->height() : mContainer->width();
        mOffset = PLACEMENT_OFFSET * scale();
        mContainer->setVisible(false);
    }
}

void GenericPickerSmall::buildCells() {
    for (int32_t index = 0; index < LENGTH; ++index) {
        // Layout names count from 1 and cells from 0, so index 0 looks for a name ending in
        // small_picker_1_container.
        const std::string cell = mPrefix + "small_picker_" + std::to_string(index + 1) + "_";
        auto container = mLayout->GetComponentByName<Sprite>(cell + "container");
        auto icon = mLayout->GetComponentByName<DynamicImage>(cell + "icon");
        // The first cell without its container or icon ends the strip.
        if (!container || !icon) {
            break;
        }
        mCells.push_back(New<GenericPickerSmallDisplayer>(
            index, container, icon, mLayout->GetComponentByName<DynamicTextfield>(cell + "text"),
            mLayout->GetComponentByName<DynamicImage>(cell + "overlay"),
            mLayout->GetComponentByName<DynamicImage>(cell + "frame"), Bind(this, &GenericPickerSmall::onCellChanged)));
    }
    mMaxValues = static_cast<int32_t>(mCells.size());
}

double GenericPickerSmall::scale() const {
    return ApplicationStateHandler::ScreenMinScale();
}

const Ref<CustomSignal<>>& GenericPickerSmall::pVisibilityChanged() {
    // The signal is fetched on the first request, so Show and Hide have nothing to dispatch until
    // someone has asked for it. Dispose releases it.
    if (!mVisibilityChanged) {
        mVisibilityChanged = CustomSignal<>::getSignal();
    }
    return mVisibilityChanged;
}

void GenericPickerSmall::SetType(int32_t newType) {
    if (newType == mTypeId) {
        return;
    }
    // This lookup adds an empty slot for a new id. An id absent from PICKER_TYPES has the slot
    // erased again and the current type stays in force; a known one is built once and found again,
    // with what it holds, on later switches.
    Ref<IPickerType>& type = mTypes[newType];
    if (!type) {
        for (const PickerTypeEntry& entry : PICKER_TYPES) {
            if (entry.id == newType) {
                type = entry.make();
            }
        }
        if (!type) {
            mTypes.erase(newType);
            return;
        }
        type->Initialize(Bind(this, &GenericPickerSmall::setResetVisible),
                         Bind(this, &GenericPickerSmall::onValuesUpdated), mMaxValues, mLayout, mPrefix);
    }
    if (mType) {
        mType->SetEnabled(false);
    }
    mType = mTypes[newType];
    mTypeId = newType;
    mType->SetEnabled(true);
}

void GenericPickerSmall::SetValues(const Value& currentValues, const Value& defaultValues,
                                   const Callback<void(const Value&)>& callback) {
    if (mType) {
        mType->SetValues(currentValues, defaultValues, callback);
    }
}

void GenericPickerSmall::onValuesUpdated() {
    // Hiding every cell first clears leftovers: going from four values to two shows cells 0 and 1
    // again and leaves 2 and 3 hidden. The list is laid out only after that.
    for (int32_t index = 0; index < mMaxValues; ++index) {
        mCells[static_cast<size_t>(index)]->Hide();
    }
    showCurrentValues();
    if (mList) {
        mList->PlaceItems();
    }
}

void GenericPickerSmall::showCurrentValues() {
    if (!mType || !mType->HasCurrentValues() || mCells.empty()) {
        return;
    }
    // Values beyond the number of cells are not shown.
    const int32_t count = std::min(mType->GetCurrentValuesLength(), mMaxValues);
    const std::vector<Ref<PickerDisplayWrapper>>& wrappers = mType->GetDisplayWrappers();
    for (int32_t index = 0; index < count; ++index) {
        const auto at = static_cast<size_t>(index);
        mCells[at]->Show(at < wrappers.size() ? wrappers[at] : nullptr, mType->GetValueAt(index));
    }
}

void GenericPickerSmall::onCellChanged(int32_t index, const Value& value) {
    if (!mType) {
        return;
    }
    // The type calls the caller's code, which may release this picker, so self keeps it alive to
    // the end of the method.
    Ref<GenericPickerSmall> self(this);
    if (mType->HasCurrentValues()) {
        // The value is stored before ValueSelected runs, so a colour type reports a list that
        // already has the new colour in it.
        mType->SetValueAt(index, value);
    }
    mType->ValueSelected(index);
}

void GenericPickerSmall::onReset() {
    if (!mType) {
        return;
    }
    Ref<GenericPickerSmall> self(this);
    if (mType->HasCurrentValues() && mType->HasDefaultValues()) {
        mType->ResetValues();
    }
    // A colour type's ResetValues does not redraw, so the cells are refreshed here. The -1 below
    // stands for no cell, and it is sent even when there were no defaults to go back to.
    showCurrentValues();
    mType->ValueSelected(-1);
}

void GenericPickerSmall::setResetVisible(bool visible) {
    if (mResetButton) {
        mResetButton->setVisible(visible);
    }
}

void GenericPickerSmall::Show() {
    pEnabled = true;
    if (mContainer) {
        mContainer->setVisible(true);
    }
    if (mVisibilityChanged && !mVisibilityChanged->isEmpty()) {
        mVisibilityChanged->dispatch();
    }
}

void GenericPickerSmall::Hide() {
    // Update follows a target only while the picker is enabled, so clearing both ends the
    // following.
    mTarget = nullptr;
    pRelatedItemData = nullptr;
    pEnabled = false;
    if (mContainer) {
        mContainer->setVisible(false);
    }
    if (mVisibilityChanged && !mVisibilityChanged->isEmpty()) {
        mVisibilityChanged->dispatch();
    }
}

bool GenericPickerSmall::IsVisible() const {
    return mContainer && mContainer->visible();
}

void GenericPickerSmall::PlaceAt(int32_t x, int32_t y) {
    // Forgetting the target keeps Update from pulling the strip away from the fixed point.
    mTarget = nullptr;
    if (!mContainer || !mList) {
        return;
    }
    if (mHorizontal) {
        const double width = mList->width() + PLACEMENT_OFFSET * scale();
        if (mBackground) {
            mBackground->setWidth(width);
        }
        // With the pivot at half the width, x names the strip's middle: an unscaled strip 320 wide
        // placed at 500 covers 340 to 660.
        mContainer->setPivotX(width / 2);
    } else {
        const double height = mList->height() + PLACEMENT_OFFSET * scale();
        if (mBackground) {
            mBackground->setHeight(height);
        }
        mContainer->setPivotY(height / 2);
    }
    mContainer->setX(x);
    mContainer->setY(y);
}

void GenericPickerSmall::PlaceRelatedTo(const Ref<DisplayObject>& target) {
    if (!mContainer || !mList || !target) {
        return;
    }
    mTarget = target;
    Ref<DisplayObjectContainer> space = mContainer->pParent.lock();
    double width = 0;
    double height = 0;
    if (mHorizontal) {
        width = mList->width() + PLACEMENT_OFFSET * scale();
        const int32_t rows = mType && mType->GetCurrentValuesLength() > ONE_ROW_VALUES ? 2 : 1;
        // Each row adds the list's height and a gap, and one more gap closes the strip. With a
        // list 50 high and a gap of 10, one row gives 70 and two give 130.
        height = mList->height() * rows + ROW_GAP * rows + ROW_GAP;
        if (mBackground) {
            mBackground->setWidth(width);
            mBackground->setHeight(height);
        }
        // It hangs from its bottom centre.
        mContainer->setPivotX(width / 2);
        mContainer->setPivotY(mBackground ? mBackground->height() : height);
    } else {
        height = mList->height() + PLACEMENT_OFFSET * scale();
        width = mFixedSize;
        if (mBackground) {
            mBackground->setHeight(height);
        }
        mContainer->setPivotY(height / 2);
    }
    // The editors narrow these limits to between their shop button and camera ball once they exist.
    const double stageWidth = ApplicationStateHandler::screen ? ApplicationStateHandler::screen->stageWidth : 0;
    const double stageHeight = ApplicationStateHandler::screen ? ApplicationStateHandler::screen->stageHeight : 0;
    const Ref<PlovetteRoot> root = GlobalData::GetInstance()->plovetteRoot();
    const double top = root ? root->GetActivityBarOffset() : 0;
    const double bottom = stageHeight;
    const double left = mOffset;
    const double right = stageWidth - width - mOffset;

    // Bounds are taken in the space of the container's parent, the same space its x and y are set
    // in.
    const Rectangle targetBounds = target->getBounds(space.get());
    double x = targetBounds.x + targetBounds.width / 2;
    double y = targetBounds.y - mOffset;
    // The container is shown directly and not through Show, so pEnabled stays as it was and no
    // visibility signal goes out.
    mContainer->setVisible(true);
    mContainer->setX(x);
    mContainer->setY(y);
    // Measuring after the first placement lets the corrections account for the pivot. With left at
    // 10 and placed.x at -15, x grows by 25. When a strip breaks both limits of an axis, the left
    // or top one wins.
    const Rectangle placed = mContainer->getBounds(space.get());
    if (placed.x < left) {
        x += left - placed.x;
    } else if (placed.x + placed.width > right) {
        x -= placed.x + placed.width - right;
    }
    if (placed.y < top) {
        // With top at 40, placed.y at 10 and a background 70 high, y grows by 30 + 70 = 100.
        y += (top - placed.y) + (mBackground ? mBackground->height() : 0);
    } else if (placed.y + placed.height > bottom) {
        y -= placed.y + placed.height - bottom;
    }
    mContainer->setX(x);
    mContainer->setY(y);
}

void GenericPickerSmall::Update(double /*time*/, double /*deltaTime*/) {
    // The strip follows a scrolling item bar while its entry is in the tree.
    if (pEnabled && mTarget && mTarget->pParent.lock()) {
        // The whole placement runs again, size and limits included. If the target leaves the tree
        // the strip stays where it was, and the following resumes should the target return, as
        // mTarget is kept.
        PlaceRelatedTo(mTarget);
    }
}

int32_t GenericPickerSmall::x() const {
    return mContainer ? ToInt32(mContainer->x()) : 0;
}

void GenericPickerSmall::setX(int32_t value) {
    if (mContainer) {
        mContainer->setX(value);
    }
}

int32_t GenericPickerSmall::y() const {
    return mContainer ? ToInt32(mContainer->y()) : 0;
}

int32_t GenericPickerSmall::width() const {
    return mContainer ? ToInt32(mContainer->width()) : 0;
}

void GenericPickerSmall::Dispose() {
    if (mVisibilityChanged) {
        CustomSignal<>::releaseSignal(mVisibilityChanged);
        mVisibilityChanged = nullptr;
    }
    for (const Ref<GenericPickerSmallDisplayer>& cell : mCells) {
        cell->Dispose();
    }
    mCells.clear();
    if (mResetButton) {
        mResetButton->triggeredSignal()->remove(Bind(this, &GenericPickerSmall::onReset));
    }
    // Another picker may have taken over the shared instance since, and then it must be left
    // alone.
    if (instance.get() == this) {
        instance = nullptr;
    }
    mTarget = nullptr;
    mType = nullptr;
    // The type objects are not the picker's to dispose; it only lets go of them.
    mTypes.clear();
    mLayout = nullptr;
}

}  // namespace tl

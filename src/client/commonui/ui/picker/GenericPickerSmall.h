#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "base/CustomSignal.h"
#include "base/Value.h"

namespace tl {

class BaseButton;
class BaseItemSelectorItemData;
class DisplayObject;
class DisplayObjectList;
class DynamicSprite;
class GenericPickerSmallDisplayer;
class IPickerType;
class PlovetteJSONSprite;
class Scale9Image;
class Sprite;

/// The small strip of value cells that opens above an entry of the editors' item bar: up to 14 cells found in its
/// layout show the current values, a reset button gives back the defaults, and a picker type (colours, sounds,
/// conveyors, the fog) says what a value looks like and what choosing one does.
class GenericPickerSmall final : public virtual Object {
public:
    static constexpr int32_t TYPE_COLOR = 0;
    static constexpr int32_t TYPE_SOUND = 1;
    static constexpr int32_t TYPE_CONVEYOR = 2;
    static constexpr int32_t TYPE_FOG = 3;
    static constexpr int32_t LENGTH = 14;
    static constexpr double PLACEMENT_OFFSET = 25;  // times the screen's smaller scale
    static constexpr double ROW_GAP = 10;
    /// More values than this lay a horizontal strip out in two rows.
    static constexpr int32_t ONE_ROW_VALUES = 5;

    /// The item bar entry that the open picker belongs to; cleared by `Hide`.
    static inline Ref<BaseItemSelectorItemData> pRelatedItemData;
    /// The last picker built on a layout with a background.
    static inline Weak<GenericPickerSmall> instance;

    GenericPickerSmall(const Ref<DynamicSprite>& jsonSprite, std::string prefix = "", int32_t initialType = TYPE_COLOR);
    void OnConstructed() override;

    bool pEnabled = true;
    const Ref<CustomSignal<>>& pVisibilityChanged();

    void SetType(int32_t newType);
    int32_t GetCurrentType() const { return mTypeId; }
    void SetValues(const Value& currentValues, const Value& defaultValues,
                   const Callback<void(const Value&)>& callback);
    void Show();
    void Hide();
    bool IsVisible() const;
    void PlaceAt(int32_t x, int32_t y);
    void PlaceRelatedTo(const Ref<DisplayObject>& target);
    void Update(double time, double deltaTime);
    void Dispose();

    const Ref<Sprite>& container() const { return mContainer; }
    int32_t x() const;
    void setX(int32_t value);
    int32_t y() const;
    int32_t width() const;
    int32_t maxValues() const { return mMaxValues; }
    const std::vector<Ref<GenericPickerSmallDisplayer>>& cells() const { return mCells; }
    const Ref<IPickerType>& currentType() const { return mType; }
    const Ref<Scale9Image>& background() const { return mBackground; }
    const Ref<BaseButton>& resetButton() const { return mResetButton; }

private:
    void buildCells();
    void onValuesUpdated();
    void showCurrentValues();
    void onCellChanged(int32_t index, const Value& value);
    void onReset();
    void setResetVisible(bool visible);
    double scale() const;

    Ref<DynamicSprite> mLayout;
    std::string mPrefix;
    Ref<Sprite> mContainer;
    Ref<BaseButton> mResetButton;
    Ref<DisplayObjectList> mList;
    Ref<Scale9Image> mBackground;
    bool mHorizontal = true;
    double mFixedSize = 0;
    double mOffset = 0;
    std::vector<Ref<GenericPickerSmallDisplayer>> mCells;
    int32_t mMaxValues = 0;
    Ref<DisplayObject> mTarget;
    Ref<IPickerType> mType;
    int32_t mTypeId = -1;
    int32_t mInitialType;
    std::map<int32_t, Ref<IPickerType>> mTypes;
    Ref<CustomSignal<>> mVisibilityChanged;
};

}  // namespace tl

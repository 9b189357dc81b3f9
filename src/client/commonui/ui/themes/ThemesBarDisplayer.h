#pragma once

#include "base/Callback.h"
#include "client/commonui/ui/BaseContainerDisplayer.h"

namespace tl {

class BaseButton;
class ContentGroup;
class ItemList;
class ItemRenderer;
class PlovetteJSONSprite;
class WorldThemesCatalogItemValueObject;

/// The row of theme cells of the themes picker with its back button. A level-locked theme opens its notice, a
/// VIP-locked one does nothing, any other is picked; the pick and the back callbacks each reach the picker once.
class ThemesBarDisplayer final : public BaseContainerDisplayer {
public:
    static constexpr const char* CONTAINER = "themes_container";
    static constexpr const char* LIST = "themes_item_list";
    static constexpr const char* BACK_BUTTON = "back_button";

    using ThemePicked = Callback<void(const Ref<WorldThemesCatalogItemValueObject>&)>;

    /// Fills the row with the themes of `group`, or with every theme when it is null.
    ThemesBarDisplayer(const Ref<PlovetteJSONSprite>& layout, const ThemePicked& onPick, const Callback<void()>& onBack,
                       const Ref<ContentGroup>& group);

    /// Centres a row narrower than the stage and holds it there, or lets a wider one scroll past its ends; again
    /// once the picker stands where its transition put it on a stage wider than its layout.
    void place();

    Ref<ItemList> pItemList;

protected:
    void OnDispose() override;

private:
    void fill(const Ref<ContentGroup>& group);
    void onCellTapped(const Ref<ItemRenderer>& cell);
    void onBackPressed(const Ref<BaseButton>& button);

    ThemePicked mOnPick;
    Callback<void()> mOnBack;
    Ref<BaseButton> mBackButton;
};

}  // namespace tl

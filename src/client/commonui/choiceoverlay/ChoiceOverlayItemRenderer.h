#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/Callback.h"
#include "client/commonui/itemlist/ItemRenderer.h"

namespace tl {

class CategoryCatalogItemValueObject;
class DisplayObject;
class DynamicImage;
class ItemTransactionData;
class NotificationIcon;
class TagDisplayer;
class TextField;
class TweenBase;

/// One big tile of a choice overlay: an item category's picture, name and colours, and the states that the
/// overlay and the player's progress give it (level lock with a silhouette, a created/allowed count, VIP mark,
/// notification dot, check mark, tag badge, parkour lives). It carries its own staggered entry and exit.
class ChoiceOverlayItemRenderer final : public ItemRenderer {
public:
    static constexpr const char* LAYOUT = "jsonsprite.choiceoverlay.choice_overlay_item_renderer_json_sprite";
    static constexpr uint32_t LOCKED_BACKGROUND = 0x888888;
    static constexpr uint32_t LOCKED_BORDER = 0xA4A4A4;
    static constexpr uint32_t LOCKED_LABEL_BACKGROUND = 0x787878;
    static constexpr uint32_t LOCKED_LIGHT = 0xCCCCCC;
    static constexpr double ENTRY_MS = 250;
    static constexpr double EXIT_MS = 200;
    static constexpr double DISABLED_ALPHA = 0.5;

    std::optional<std::string> resourceId() const override { return LAYOUT; }

    /// The tile's category, or null for a tile that shows none.
    Ref<CategoryCatalogItemValueObject> category() const;
    /// The verdict that the tile shows and that its tap obeys: its creation group's when it has one, else its own.
    static Ref<ItemTransactionData> TransactionDataOf(const Ref<CategoryCatalogItemValueObject>& category);
    void Show(double delay = 0);
    void Hide(double delay = 0);
    void setEnabled(bool value);
    void ShowCheckMark();
    bool checkMarkShown() const;
    /// The created/allowed count text when shown, else empty.
    std::string quantityText() const;
    bool lockShown() const;
    bool vipMarkShown() const;

protected:
    void OnInnerComponentsCreated() override;
    void OnSetData(const Value& data) override;
    void OnRendererLocked() override;
    void OnInnerDispose() override;

private:
    void showCategory(const CategoryCatalogItemValueObject& category);
    void showLockAndCount(CategoryCatalogItemValueObject& category);
    void showVipMark(bool shown);
    void showParkourLives(const CategoryCatalogItemValueObject& category);
    static bool CheckForNotification(const CategoryCatalogItemValueObject& category);
    void tint(const Ref<DisplayObject>& part, uint32_t color);
    void onLevelChanged(int32_t oldLevel, int32_t newLevel);
    void stopTweens();
    void setMainScale(double scale);

    Ref<DisplayObject> mBackground;
    Ref<DisplayObject> mBorder;
    Ref<DynamicImage> mIcon;
    Ref<DynamicImage> mSubIcon;
    Ref<TextField> mLabel;
    Ref<NotificationIcon> mNotification;
    Ref<DisplayObject> mMainContainer;
    Ref<DisplayObject> mParkourLives;
    Ref<TextField> mParkourLivesText;
    Ref<DisplayObject> mCheckMark;
    Ref<DisplayObject> mLabelBackground;
    Ref<DisplayObject> mQuantityBackground;
    Ref<DisplayObject> mLight;
    Ref<DisplayObject> mVipIcon;
    Ref<DisplayObject> mLockedContainer;
    Ref<TextField> mLockedLabel;
    Ref<DisplayObject> mQuantityContainer;
    Ref<TextField> mQuantityText;
    Ref<TagDisplayer> mTags;
    Ref<TweenBase> mEntryTween;
    Ref<TweenBase> mExitTween;
    Callback<void(int32_t, int32_t)> mLevelChanged;
};

}  // namespace tl

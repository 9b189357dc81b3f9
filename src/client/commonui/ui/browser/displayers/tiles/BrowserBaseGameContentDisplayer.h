#pragma once

#include <optional>
#include <string>

#include "client/commonui/jsonsprite/plovette/images/IDynamicUIComponentListener.h"
#include "plovettecustom/text/ITextFieldListener.h"

namespace tl {

class BaseCatalogItemValueObject;
class ComposedScale9Button;
class DisplayObject;
class DynamicImage;
class FakeCube;
class ItemRenderer;
class LazyDynamicImage;
class PlovetteJSONSprite;
class TagDisplayer;
class TextField;
class VipBadgeDisplayer;

/// The tile of one catalogue item inside a cell or a confirmation: its name, picture, price in coins, diamonds or
/// materials, whether owned, locked by level, VIP, a bundle, free to claim. It only fills and shows components of its
/// owner's layout; the owner wires the buttons.
class BrowserBaseGameContentDisplayer : public IDynamicUIComponentListener, public ITextFieldListener {
public:
    /// Room between the currency icon and the price, in layout units.
    static constexpr double PRICE_GAP = 10;
    static constexpr const char* SOFT_ICON = "icon_coin_medium";
    static constexpr const char* HARD_ICON = "icon_diamond_medium";
    static constexpr const char* MISSING_ASSET = "missing_asset";
    static constexpr const char* USER_LEVEL_LOCK_ICON = "level_lock_icon_medium";
    static constexpr const char* PET_LEVEL_LOCK_ICON = "pet_level_lock_icon_medium";
    static constexpr uint32_t LOCKED_BACKGROUND = 0xA9A9A9;
    static constexpr uint32_t DEFAULT_BACKGROUND = 0x5DB6F5;

    explicit BrowserBaseGameContentDisplayer(const Ref<PlovetteJSONSprite>& owner);
    void OnConstructed() override;

    /// Fills the whole tile for an item.
    virtual void SetData(const Ref<BaseCatalogItemValueObject>& item);
    /// Fills the buy area only.
    void SetCostData(const Ref<BaseCatalogItemValueObject>& item);
    /// Shows another item's name and picture (a bundle's entry) over the current record's price and marks.
    virtual void UpdateViewData(const Ref<BaseCatalogItemValueObject>& item);
    void setSoftCurrencyIcon(std::string id) { mSoftIcon = std::move(id); }
    void setHardCurrencyIcon(std::string id) { mHardIcon = std::move(id); }
    void setCustomCurrencyIcon(std::string id) { mCustomIcon = std::move(id); }
    void ColorizeBuyButtonIfCannotAfford(bool value) { mColorizeIfUnaffordable = value; }
    const Ref<BaseCatalogItemValueObject>& record() const { return mRecord; }
    const std::string& buyButtonColor() const { return mBuyButtonColor; }
    virtual void Update(double time, double deltaTime);
    /// Forgets the picture and the cube, so that the next show loads again.
    virtual void Clean();
    virtual void Dispose();

    void onLoadComplete(const Ref<DisplayObject>& component) override;
    void onLoadError(const Ref<DisplayObject>& component) override;
    /// Keeps the currency icon and the price centred together whenever the price changes size.
    void onSizeChange(TextField& textField, double newWidth, double newHeight) override;

protected:
    virtual void ShowImage(const Ref<BaseCatalogItemValueObject>& item, bool force = false);
    void UpdateLockRenderer();
    void LockRenderer();
    void UnlockRenderer();
    void ShowTypeIcon(const Ref<BaseCatalogItemValueObject>& item);
    /// Fills the tile again from its record: through the list cell that holds it, else by itself.
    void refill();
    void startFade(const Ref<DisplayObject>& shown);
    void onLevelChanged();
    void onInventoryChanged(const std::optional<std::string>& id);
    template <class T>
    Ref<T> find(const char* name) const;

    Weak<PlovetteJSONSprite> mOwner;
    Weak<ItemRenderer> mCell;
    Ref<BaseCatalogItemValueObject> mRecord;
    std::string mShownViewId;
    std::string mSoftIcon = SOFT_ICON;
    std::string mHardIcon = HARD_ICON;
    std::string mCustomIcon;
    std::string mBuyButtonColor = "green";
    bool mColorizeIfUnaffordable = false;
    double mFadeElapsed = -1;
    Ref<DisplayObject> mFading;  // the picture or the cube while it fades in

    Ref<TagDisplayer> mTags;
    Ref<TagDisplayer> mSkinTags;
    Ref<TextField> mName;
    Ref<DisplayObject> mTierBackground;
    Ref<TextField> mTier;
    Ref<DynamicImage> mImageBackground;
    Ref<LazyDynamicImage> mImage;
    Ref<FakeCube> mFakeCube;  // a block without a picture of its own
    Ref<TextField> mImageText;
    Ref<DisplayObject> mBorder;
    Ref<VipBadgeDisplayer> mVipIcon;
    Ref<DynamicImage> mGameplayIcon;
    Ref<DynamicImage> mCurrencyIcon;
    Ref<TextField> mCurrencyText;
    Ref<DisplayObject> mCurrencyData;
    Ref<DisplayObject> mVipHeadline;
    Ref<DisplayObject> mBundleImage;
    Ref<TextField> mNotAvailableText;
    Ref<DisplayObject> mCurrencyContainer;
    Ref<ComposedScale9Button> mBuyButton;
    Ref<TextField> mLockedBuyText;
    Ref<DisplayObject> mBundleContainer;
    Ref<DisplayObject> mOwnedContainer;
    Ref<ComposedScale9Button> mOwnedButton;
    Ref<DisplayObject> mYayButton;
    Ref<ComposedScale9Button> mCraftButton;
    Ref<DisplayObject> mExclusiveContainer;
    Ref<DisplayObject> mRemoveContainer;
    Ref<TextField> mRemoveText;
    Ref<DisplayObject> mLockedContainer;
    Ref<DynamicImage> mLockedIcon;
    Ref<TextField> mLockedLabel;
};

}  // namespace tl

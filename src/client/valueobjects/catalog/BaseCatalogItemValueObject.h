#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/Ref.h"

namespace tl {

class BuyType;
class BundleCatalogItemValueObject;
class CatalogSpace;
class GameAction;
class ItemTransactionData;
class KeyValueCollection;
class RequirementCollection;
class UserContentValueObject;
class Value;

/// The record of one catalogue item: what every item of every catalogue shares (ids, name keys, cost, rules,
/// shop order, view id, tags, release date, colours, free properties) and the hooks through which typed items
/// answer shops, browsers and editors.
class BaseCatalogItemValueObject : public virtual Object {
public:
    static constexpr std::string_view TAG_NEW = "new";
    static constexpr std::string_view TAG_EVENT = "event";
    static constexpr std::string_view TAG_LIMITED = "limited";
    static constexpr std::string_view TAG_COMING_SOON = "coming_soon";
    static constexpr std::string_view TAG_EXCLUDE = "exclude";
    static constexpr std::string_view TAG_SALE = "sale";
    static constexpr std::string_view TAG_MODERATOR = "moderator";
    static constexpr std::string_view TAG_MINE = "mine";
    static constexpr std::string_view TAG_EASY = "easy";
    static constexpr std::string_view TAG_MEDIUM = "medium";
    static constexpr std::string_view TAG_VIP = "vip";

    static constexpr std::string_view RELATES_TO = "RelatesTo";
    static constexpr std::string_view GAMEPLAY_ICON = "GameplayIcon";
    static constexpr std::string_view UNLOCK_VIDEO = "UnlockVideo";
    static constexpr std::string_view UNLOCK_TEXT = "UnlockText";
    static constexpr std::string_view CRAFTABLE = "Craftable";
    static constexpr std::string_view PERMANENT_STORAGE = "PermanentStorage";

    static constexpr std::string_view SILHOUETTE_SUFFIX = "_silhouette";
    static constexpr std::string_view SKELETON_PREFIX = "skeleton.";

    static constexpr uint32_t DEFAULT_BACKGROUND_COLOR = 0x5DB6F5;
    static constexpr uint32_t LOCKED_BACKGROUND_COLOR = 0xA9A9A9;
    static constexpr uint32_t LOCKED_LIGHT_COLOR = 0xFFFFFF;

    /// The default colours of every item that names none: [0xFFFFFF].
    static const std::vector<uint32_t>& WHITE_COLOR();

    /// One free property: the value as the catalogue gave it, read back as text or as number.
    struct Property {
        std::string name;
        std::string text;
        double number = 0;
    };

    // Identity and loading.
    /// Fills the item from one catalogue object; typed items read their own keys after calling this.
    virtual void LoadFromObject(const Value& object);
    virtual std::string ViewId() const { return mViewId; }
    /// The view id as the catalogue gave it, without a copy; items whose `ViewId` is computed differ from it.
    const std::string& storedViewId() const { return mViewId; }
    void setViewId(std::string viewId) { mViewId = std::move(viewId); }
    /// The view id, or the fallback view id when one is set and the graphics card is low-end.
    std::string GetViewIdOrFallbackViewId() const;
    virtual CatalogSpace* catalogSpace() const { return nullptr; }

    // Cost.
    virtual const Ref<KeyValueCollection>& BuyCost();
    bool IsFreeItem();
    bool IsHardCurrency();
    bool IsSoftCurrency();
    bool IsNonCurrencyCost();
    std::optional<std::string> GetNonCurrencyBuyCost();

    // Rules.
    virtual const Ref<RequirementCollection>& BuyRules();
    const Ref<RequirementCollection>& VisibilityRules();
    void SetBuyRules(Ref<RequirementCollection> rules);
    bool VisbilityCheck();
    bool ModeratorCheck();
    bool IsVip();
    /// The needed level of the first user-level rule, else of the first pet-level rule, else 0.
    virtual int32_t unlockLevel();
    virtual bool IsLevelLocked();
    bool HasUserLevelLocked();

    // Tags.
    bool HasTag(std::string_view tag) const;
    bool IsNew() const { return HasTag(TAG_NEW); }
    bool IsForSale() const { return HasTag(TAG_SALE); }
    bool IsEventRelated() const { return HasTag(TAG_EVENT); }
    bool IsLimited() const { return HasTag(TAG_LIMITED); }
    bool IsComingSoon() const { return HasTag(TAG_COMING_SOON); }

    // Free properties.
    bool HasProperty(std::string_view name) const;
    bool GetPropertyAsBoolean(std::string_view name) const;
    int32_t GetPropertyAsInt(std::string_view name) const;
    double GetPropertyAsNumber(std::string_view name) const;
    std::optional<std::string> GetPropertyAsString(std::string_view name) const;
    void SetPropertyAsInt(std::string_view name, int32_t value);
    void SetPropertyAsNumber(std::string_view name, double value);
    void SetPropertyAsString(std::string_view name, std::string value);
    /// Replaces "{0}", "{1}" ... by the property values in the order in which they were stored.
    std::string LocalizeWithProperties(std::string text) const;

    // Presentation.
    std::string GetPreviewViewId(bool bypassSilhouette = false);
    std::string GetRawPreviewViewId();
    virtual std::string GetBigPreviewViewId() { return PromotionPrefix + ViewId(); }
    virtual std::string VideoViewId() const { return ViewId() + "_explanation"; }
    virtual bool MustApplySilhouette() const { return false; }
    virtual std::string OnGetPreviewViewId() { return {}; }
    virtual std::string Get3DPreviewViewId() { return {}; }
    virtual std::string GetVipOnlyLocale() const { return {}; }
    virtual std::string GetGoToShopLocale() const { return {}; }
    uint32_t GetBackgroundColor();
    uint32_t GetLightColor();
    virtual std::string GetTierName() const { return mTierName; }
    /// A fresh copy of the default colours; none when the item has none.
    virtual std::optional<std::vector<uint32_t>> DefaultColors() const { return mDefaultColors; }
    void setDefaultColors(std::optional<std::vector<uint32_t>> colors) { mDefaultColors = std::move(colors); }
    int32_t DefaultColorsCount() const;

    // Inventory and purchase.
    /// The permanent inventory when `PermanentStorage`, else the temporary one.
    int32_t InventoryType() const;
    /// The purchase request kind; none in the base.
    virtual const BuyType* GetBuyType() const { return nullptr; }
    /// The game action dispatched after a purchase; none in the base.
    virtual Ref<GameAction> GetBuyAction() const { return nullptr; }
    /// The item's own verdict of what the player can do with it, judged again now; `extraData` is the robot or
    /// world being edited, or null.
    const Ref<ItemTransactionData>& GetTransactionData(const Ref<UserContentValueObject>& extraData = nullptr);

    std::optional<std::vector<Property>> Properties;
    std::string Id;
    std::string BundleId;
    int32_t UniqueId = 0;
    int32_t Type = 0;
    std::string Description;
    std::string Name;
    int32_t ShopOrder = 0;
    bool Purchasable = false;
    std::string GameplayIcon;
    std::string UnlockVideo;
    std::string UnlockText;
    std::string PromotionPrefix;
    /// The bundles without a parent entry that hold this item (the bundle catalogue owns them).
    std::optional<std::vector<Weak<BundleCatalogItemValueObject>>> Bundles;
    /// The bundle with a parent entry that holds this item.
    Weak<BundleCatalogItemValueObject> ParentBundle;
    bool Rotate = true;
    /// Milliseconds since 1970 UTC; 0 for none, NaN for a date that did not parse.
    double ReleaseDate = 0;
    double PreviewScale = 1;
    bool Colorizable = false;
    /// Tag words; none when the catalogue gave a value that is neither a list nor a text.
    std::optional<std::vector<std::string>> Tags;
    std::string SkeletonId;
    std::string RelatesTo;
    std::string SnapshotSuffix;
    std::string AnimationGroupId;
    std::string BuyRulesRaw;
    std::string VisibilityRulesRaw;
    std::string BuyCostRaw;
    bool Craftable = false;
    bool PermanentStorage = true;

    /// Milliseconds since 1970 UTC of a "ReleaseDate" text (a date and a time of day in UTC), NaN when it does
    /// not parse.
    static double ParseReleaseDate(std::string_view text);

protected:
    std::optional<std::vector<uint32_t>> mDefaultColors;
    std::string mViewId;
    std::string mFallbackViewId;
    std::string mTierName;
    uint32_t mBackgroundColor = DEFAULT_BACKGROUND_COLOR;
    uint32_t mLightColor = 0xBDDFF8;

private:
    const Property* findProperty(std::string_view name) const;
    void storeProperty(std::string_view name, std::string text, double number);

    Ref<RequirementCollection> mBuyRules;
    Ref<RequirementCollection> mVisibilityRules;
    Ref<KeyValueCollection> mBuyCost;
    Ref<ItemTransactionData> mCatalogItemTransactionData;
};

}  // namespace tl

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/valueobjects/catalog/BaseCatalogItemValueObject.h"

namespace tl {

/// One page of a promotion: a catalogue item or a picture path, exactly one of them set.
class ContentPromotionEntry final : public virtual Object {
public:
    static Ref<ContentPromotionEntry> ForContent(Ref<BaseCatalogItemValueObject> content);
    /// The promotion's own page, which watches the promotion that holds it rather than keeping it alive.
    static Ref<ContentPromotionEntry> ForOwnPage(BaseCatalogItemValueObject* promotion);
    static Ref<ContentPromotionEntry> ForImage(std::string imagePath);

    /// The advertised item; null for a picture page.
    Ref<BaseCatalogItemValueObject> GetContent() const { return mContent ? mContent : mOwnPage.lock(); }
    /// The picture's path; none for an item page.
    const std::optional<std::string>& GetImagePath() const { return mImagePath; }
    bool HasImage() const { return mImagePath.has_value(); }

private:
    Ref<BaseCatalogItemValueObject> mContent;
    Weak<BaseCatalogItemValueObject> mOwnPage;
    std::optional<std::string> mImagePath;
};

/// A promotion popup that the lobby shows: its title page, the items or pictures that it advertises, its button's
/// link, its colours and pictures, the players its filters select and how often it may show.
class ContentPromotionCatalogItemValueObject final : public BaseCatalogItemValueObject {
public:
    static constexpr std::string_view PROMOTION_TYPE_THEME = "THEME";
    static constexpr std::string_view PROMOTION_TYPE_CAMPAIGN = "CAMPAIGN";
    static constexpr std::string_view PROMOTION_TYPE_STORY = "STORY";
    static constexpr std::string_view VISIBILITY_EVERY_LOGIN = "every_login";
    static constexpr std::string_view VISIBILITY_ONCE_PER_DEVICE = "once";
    static constexpr std::string_view VISIBILITY_DAILY = "daily";
    static constexpr std::string_view VISIBILITY_DAILY_AFTERNOON = "daily_afternoon";
    static constexpr std::string_view VIP_FILTER_NONE = "NONE";
    static constexpr std::string_view VIP_FILTER_VIP_ONLY = "VIP_ONLY";
    static constexpr std::string_view COLOR_SCHEME_YELLOW = "yellow";
    static constexpr int32_t MAX_ITEMS_AVAILABLE = 12;
    /// The header's corner colours, in the display list's vertex order.
    static constexpr uint32_t BLUE_COLORS[4] = {0x83E4FD, 0x83E4FD, 0x3861C9, 0x3861C9};
    static constexpr uint32_t YELLOW_COLORS[4] = {0xFED044, 0xFED044, 0xE0801A, 0xE0801A};

    void LoadFromObject(const Value& object) override;
    /// The promotion's filters as requirements, built on first use (the rule text of other items is not used).
    const Ref<RequirementCollection>& BuyRules() override;
    /// The pages, built on first use: the promotion's own page unless it tells a story, then one page per id.
    const std::vector<Ref<ContentPromotionEntry>>& Entries();
    /// The four corner colours of the header; blue unless the scheme is yellow.
    const uint32_t (&HeaderColors() const)[4];

    std::string SmallViewId() const { return LogoViewId("logo_small_"); }
    std::string MediumViewId() const { return LogoViewId("logo_medium_"); }
    std::string BigViewId() const { return LogoViewId("logo_big_"); }

    std::optional<std::string> Visibility;
    std::optional<std::string> PlatformFilter;
    std::vector<std::string> CountryFilter;
    std::optional<std::string> VipFilter;
    std::optional<std::string> MinVersion;
    std::optional<std::string> MaxVersion;
    int32_t ChangePageDelay = -1;
    std::optional<std::string> Title;
    std::optional<std::string> ShortcutAction;
    std::optional<std::string> ShortcutText;
    std::optional<std::string> PromotionType;
    std::optional<std::string> BackDecorationViewId;
    std::optional<std::string> BackgroundViewId;
    std::optional<std::string> ForegroundViewId;
    std::optional<std::string> MainScreenText;
    std::optional<std::string> MainScreenTextPlacement;
    std::optional<std::string> BundleType;
    std::optional<std::string> Funnel;
    std::optional<std::string> ColorScheme;

private:
    std::string PagePrefix() const { return "promotions." + ViewId() + "."; }
    std::string LogoViewId(std::string_view kind) const { return PagePrefix() + std::string(kind) + ViewId(); }
    Ref<ContentPromotionEntry> PageFor(const std::string& id) const;

    std::vector<std::string> mPageIds;
    std::vector<Ref<ContentPromotionEntry>> mEntries;
    bool mEntriesBuilt = false;
    Ref<RequirementCollection> mFilters;
};

}  // namespace tl

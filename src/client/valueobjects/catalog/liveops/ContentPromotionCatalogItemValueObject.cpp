/*
 * Turns a catalogue entry into the data of a promotion popup. Plain fields are read at load, while
 * the pages and the audience filters are built when first asked for and then kept. A load drops
 * both caches, so the next call builds them from the new data. Page ids are looked up in the
 * catalogues at the first Entries() call, so the advertised items have to be available by then.
 */
#include "client/valueobjects/catalog/liveops/ContentPromotionCatalogItemValueObject.h"

#include "base/Value.h"
#include "client/online/catalogs/CatalogObjectReader.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/requirements/RequirementCollection.h"
#include "client/online/catalogs/requirements/Requirements.h"

namespace tl {

Ref<ContentPromotionEntry> ContentPromotionEntry::ForContent(Ref<BaseCatalogItemValueObject> content) {
    auto entry = New<ContentPromotionEntry>();
    entry->mContent = std::move(content);
    return entry;
}

// The promotion keeps its entries in mEntries, so a strong reference back to it would form a cycle
// and neither would be freed. Once the promotion is gone, GetContent() returns null for this page.
Ref<ContentPromotionEntry> ContentPromotionEntry::ForOwnPage(BaseCatalogItemValueObject* promotion) {
    auto entry = New<ContentPromotionEntry>();
    entry->mOwnPage = Weak<BaseCatalogItemValueObject>(promotion);
    return entry;
}

Ref<ContentPromotionEntry> ContentPromotionEntry::ForImage(std::string imagePath) {
    auto entry = New<ContentPromotionEntry>();
    entry->mImagePath = std::move(imagePath);
    return entry;
}

void ContentPromotionCatalogItemValueObject::LoadFromObject(const Value& object) {
    using namespace catalog;
    BaseCatalogItemValueObject::LoadFromObject(object);
    Visibility = ReadText(object, "Visibility");
    PlatformFilter = ReadText(object, "Platform");
    CountryFilter = ReadWordList(object, "CountryFilter").value_or(std::vector<std::string>{});
    VipFilter = ReadText(object, "VipFilter");
    MinVersion = ReadText(object, "MinVersion");
    MaxVersion = ReadText(object, "MaxVersion");
    // A missing or null key leaves the field alone, so a fresh item keeps -1 and an explicit 0
    // stays distinguishable from no delay at all.
    if (const Value* delay = Find(object, "ChangePageDelay"); delay && !delay->isNull()) {
        ChangePageDelay = ToInt(*delay);
    }
    Title = ReadText(object, "Title");
    ShortcutAction = ReadText(object, "ShortcutAction");
    ShortcutText = ReadText(object, "ShortcutText");
    PromotionType = ReadText(object, "PromotionType");
    BackDecorationViewId = ReadText(object, "BackDecorationViewId");
    BackgroundViewId = ReadText(object, "BackgroundViewId");
    ForegroundViewId = ReadText(object, "ForegroundViewId");
    MainScreenText = ReadText(object, "MainScreenText");
    MainScreenTextPlacement = ReadText(object, "MainScreenTextPlacement");
    BundleType = ReadText(object, "BundleType");
    Funnel = ReadText(object, "Funnel");
    ColorScheme = ReadText(object, "ColorScheme");
    mPageIds.clear();
    // Keys run from ContentId_1 to ContentId_12 and gaps are skipped: with only 1 and 3 filled
    // there are two pages, in that order.
    for (int32_t number = 1; number <= MAX_ITEMS_AVAILABLE; ++number) {
        const std::optional<std::string> id = ReadText(object, "ContentId_" + std::to_string(number));
        if (id && !id->empty()) {
            mPageIds.push_back(*id);
        }
    }
    mEntries.clear();
    // The flag has to fall together with the list, or Entries() would go on returning the emptied
    // one.
    mEntriesBuilt = false;
    mFilters = nullptr;
}

const std::vector<Ref<ContentPromotionEntry>>& ContentPromotionCatalogItemValueObject::Entries() {
    if (mEntriesBuilt) {
        return mEntries;
    }
    // A flag is needed because an empty list is a valid result, as for a story without page ids.
    mEntriesBuilt = true;
    // A missing type also differs from "STORY" and gets the own page. With two ids, a campaign has
    // three pages and a story two.
    if (PromotionType != PROMOTION_TYPE_STORY) {
        mEntries.push_back(ContentPromotionEntry::ForOwnPage(this));
    }
    for (const std::string& id : mPageIds) {
        mEntries.push_back(PageFor(id));
    }
    return mEntries;
}

// An id that the catalogues don't know is taken as a picture name: view id "spring" and id "page1"
// give "promotions.spring.page1". A mistyped item id therefore becomes a picture page too.
Ref<ContentPromotionEntry> ContentPromotionCatalogItemValueObject::PageFor(const std::string& id) const {
    const std::string prefix = PagePrefix();
    if (Ref<BaseCatalogItemValueObject> content = CatalogsModel::GetGameContent(id)) {
        content->PromotionPrefix = prefix;
        return ContentPromotionEntry::ForContent(std::move(content));
    }
    return ContentPromotionEntry::ForImage(prefix + id);
}

const uint32_t (&ContentPromotionCatalogItemValueObject::HeaderColors() const)[4] {
    return ColorScheme == COLOR_SCHEME_YELLOW ? YELLOW_COLORS : BLUE_COLORS;
}

const Ref<RequirementCollection>& ContentPromotionCatalogItemValueObject::BuyRules() {
    if (mFilters) {
        return mFilters;
    }
    mFilters = New<RequirementCollection>();
    // The collection exists even without any filter, so callers get a non-null result; version
    // bounds are added only when given.
    mFilters->AddAudienceFilters(PlatformFilter, CountryFilter, VipFilter);
    if (MinVersion) {
        auto minimum = New<RequirementGameVersionMin>();
        minimum->SetNeededValue(*MinVersion);
        mFilters->AddCondition(minimum);
    }
    if (MaxVersion) {
        auto maximum = New<RequirementGameVersionMax>();
        maximum->SetNeededValue(*MaxVersion);
        mFilters->AddCondition(maximum);
    }
    return mFilters;
}

}  // namespace tl

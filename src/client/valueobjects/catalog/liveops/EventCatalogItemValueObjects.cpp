/*
 * Loads timed events and the sets of column overrides that belong to events. An event's pictures
 * depend on the time the caller passes in: before the start they are disguised, afterwards shown
 * plainly. Its buy rules combine the item's own rules with an optional VIP condition and are kept
 * until the next load. An override set turns each nested map of its object into an entry with
 * named columns.
 */
#include "client/valueobjects/catalog/liveops/EventCatalogItemValueObjects.h"

#include "base/Value.h"
#include "client/online/catalogs/CatalogObjectReader.h"
#include "client/online/catalogs/requirements/RequirementCollection.h"
#include "client/online/catalogs/requirements/Requirements.h"
#include "client/valueobjects/catalog/liveops/SeasonCatalogItemValueObjects.h"

namespace tl {

namespace {

// Missing text stays missing instead of becoming a bare prefix, so bullet icons can be absent; the
// icon and background turn that into an empty string.
std::optional<std::string> PreviewId(const Value& object, std::string_view key) {
    const std::optional<std::string> text = catalog::ReadText(object, key);
    if (!text) {
        return std::nullopt;
    }
    return std::string(EventsCatalogItemValueObject::PREVIEW_PREFIX) + *text;
}

}  // namespace

std::string EventsCatalogItemValueObject::GetBackgroundId(double time) const {
    // The start itself counts as started: with StartTime 100, time 99 gives the silhouette and 100
    // the plain picture. Both times must use the same unit.
    return time < StartTime ? mBackgroundId + std::string(SILHOUETTE_SUFFIX) : mBackgroundId;
}

std::string EventsCatalogItemValueObject::GetIconId(double time) const {
    if (time >= StartTime) {
        return mIconId;
    }
    // Secret matters only before the start, where it hides even the outline of the real icon.
    return Secret ? std::string(SECRET_ICON) : mIconId + std::string(SILHOUETTE_SUFFIX);
}

const Ref<RequirementCollection>& EventsCatalogItemValueObject::BuyRules() {
    if (mEventRules) {
        return mEventRules;
    }
    // A missing filter, an empty one and NO_FILTER all mean that the base rules apply unchanged.
    const bool filtered = mVipFilter && !mVipFilter->empty() && *mVipFilter != NO_FILTER;
    if (!filtered) {
        mEventRules = BaseCatalogItemValueObject::BuyRules();
        return mEventRules;
    }
    // A separate collection is built from the raw rules, so the VIP condition isn't added to the
    // one the base class hands out.
    mEventRules =
        BuyRulesRaw.empty() ? New<RequirementCollection>() : RequirementCollection::CreateFromObject(BuyRulesRaw);
    if (*mVipFilter == VIP_ONLY) {
        mEventRules->AddCondition(New<RequirementUserVip>());
    } else {
        mEventRules->AddCondition(New<RequirementUserNonVip>());
    }
    return mEventRules;
}

void EventsCatalogItemValueObject::LoadFromObject(const Value& object) {
    using namespace catalog;
    BaseCatalogItemValueObject::LoadFromObject(object);
    StartTime = BaseSeasonCatalogItemValueObject::ReadStartDate(object);
    EndTime = BaseSeasonCatalogItemValueObject::ReadEndDate(object);
    Secret = ReadBool(object, "Secret");
    Invisible = ReadBool(object, "Invisible");
    mIconId = PreviewId(object, "IconId").value_or("");
    mBackgroundId = PreviewId(object, "BackgroundId").value_or("");
    ColorScheme = ReadText(object, "ColorScheme");
    PopupTitle = ReadText(object, "PopupTitle");
    PopupText = ReadText(object, "PopupText");
    ShortcutAction = ReadText(object, "ShortcutAction");
    ShortcutText = ReadText(object, "ShortcutText");
    TeaserTitle = ReadText(object, "TeaserTitle");
    TeaserText = ReadText(object, "TeaserText");
    BulletOneText = ReadText(object, "BulletOneText");
    BulletTwoText = ReadText(object, "BulletTwoText");
    BulletOneIcon = PreviewId(object, "BulletOneIcon");
    BulletTwoIcon = PreviewId(object, "BulletTwoIcon");
    mVipFilter = ReadText(object, "VipFilter");
    // The kept rules depend on the filter just read, so they have to be built again after a load.
    mEventRules = nullptr;
}

void EventOverrideCatalogItemEntry::LoadFromObject(const Value& object) {
    using namespace catalog;
    BaseCatalogItemValueObject::LoadFromObject(object);
    CatalogName = ReadText(object, "CatalogName");
    IdValue = ReadText(object, "IdValue");
    BundleIdValue = ReadText(object, "BundleIdValue");
    Columns.clear();
    for (int32_t column = 1; column <= COLUMN_COUNT; ++column) {
        const std::string prefix = "Column" + std::to_string(column);
        std::optional<std::string> name = ReadText(object, prefix + "Name");
        // Unnamed columns are skipped, so a position in Columns is not the column number: if only
        // Column2Name is filled, it lands at index 0. A named column is kept even when its value
        // is missing.
        if (name && !name->empty()) {
            Columns.push_back({std::move(*name), ReadText(object, prefix + "Value")});
        }
    }
}

void EventOverridesCatalogItemValueObject::LoadFromObject(const Value& object) {
    BaseCatalogItemValueObject::LoadFromObject(object);
    pEntries.clear();
    catalog::ForEachEntry(object, [this](const std::string& /*key*/, const Value& entryObject) {
        // The base class reads the item's own fields from this same object, so plain values can
        // sit beside the entries; only maps are taken as entries.
        if (!entryObject.isMap()) {
            return;
        }
        Ref<EventOverrideCatalogItemEntry> entry = New<EventOverrideCatalogItemEntry>();
        entry->LoadFromObject(entryObject);
        pEntries.push_back(entry);
    });
}

}  // namespace tl

/*
 * Fills a gift from its catalogue object and turns its audience fields into requirements. Loading
 * reads the filters as plain text and numbers, and looks up the rewarded item. The requirements
 * are built later, on the first call of BuyRules, and kept until the next load.
 */
#include "client/valueobjects/catalog/liveops/GiftsCatalogItemValueObject.h"

#include "client/online/catalogs/BaseCatalogItemCollection.h"
#include "client/online/catalogs/CatalogObjectReader.h"
#include "client/online/catalogs/CatalogSpace.h"
#include "client/online/catalogs/requirements/RequirementCollection.h"
#include "client/online/catalogs/requirements/Requirements.h"

namespace tl {

void GiftsCatalogItemValueObject::LoadFromObject(const Value& object) {
    using namespace catalog;
    BaseCatalogItemValueObject::LoadFromObject(object);
    Purchasable = ReadBool(object, "Active");
    SoftReward = ReadInt(object, "SoftReward");
    HardReward = ReadInt(object, "HardReward");
    XpReward = ReadInt(object, "XpReward");
    ContentType = ReadText(object, "ContentType");
    ContentRewardCount = ReadInt(object, "Amount");
    CountryFilter = ReadWordList(object, "CountryFilter").value_or(std::vector<std::string>{});
    VipFilter = ReadText(object, "VipFilter");
    LevelFilterType = ReadText(object, "LevelFilterType");
    LevelFilter = ReadText(object, "LevelFilter").value_or("");
    PlatformFilter = ReadText(object, "PlatformFilter");
    MemberYearFilter = ReadInt(object, "MemberYearFilter");
    // Drops the requirements built from the earlier filters, so that the next BuyRules call builds
    // them from the fields just read.
    mFilters = nullptr;
    // Must follow the read of ContentType, which names the catalogue to search.
    ResolveContentReward(ReadInt(object, "ContentId"));
}

void GiftsCatalogItemValueObject::ResolveContentReward(int32_t uniqueId) {
    ContentReward = nullptr;
    if (!ContentType || *ContentType == NO_CONTENT_REWARD) {
        return;
    }
    const CatalogSpace* space = CatalogSpace::FromString(*ContentType);
    // An unknown content type or a space without a catalogue leaves the reward null.
    if (space && space->catalog) {
        ContentReward = space->catalog->GetByUniqueId(uniqueId);
    }
}

bool GiftsCatalogItemValueObject::MatchesThisPlatform() const {
    return New<RequirementPlatform>(PlatformFilter)->Validate();
}

const Ref<RequirementCollection>& GiftsCatalogItemValueObject::BuyRules() {
    if (mFilters) {
        return mFilters;
    }
    mFilters = New<RequirementCollection>();
    mFilters->AddAudienceFilters(PlatformFilter, CountryFilter, VipFilter);
    if (LevelFilterType) {
        auto level = New<RequirementUserLevel>();
        // Any type other than GREATER_EQUAL means at most: with LevelFilter "10", GREATER_EQUAL
        // asks for level 10 or more, and any other text for level 10 or less.
        level->pOperator = *LevelFilterType == LEVEL_FILTER_GREATER_EQUAL
                               ? std::string(BaseRequirement::OPERATOR_GREATER_EQUAL_TO)
                               : std::string(BaseRequirement::OPERATOR_LESS_EQUAL_THAN);
        level->SetNeededValue(LevelFilter);
        mFilters->AddCondition(level);
    }
    // A year of 0 or less adds no condition.
    if (MemberYearFilter > 0) {
        auto year = New<RequirementMemberYear>();
        year->pOperator = std::string(BaseRequirement::OPERATOR_EQUAL_TO);
        year->SetNeededValue(std::to_string(MemberYearFilter));
        mFilters->AddCondition(year);
    }
    return mFilters;
}

}  // namespace tl

/*
 * Builds requirement lists from rule texts and from audience settings. CreateFromObject hands its
 * new collection's condition list to the shared RequirementsFactory, whose inherited parser calls
 * GetConditionInstance for each entry; that method finds the key, creates the requirement and
 * fills in its needed value and operator. AddAudienceFilters appends to an existing collection,
 * and as all conditions must pass, each addition can only narrow the audience.
 */
#include "client/online/catalogs/requirements/RequirementCollection.h"

#include <algorithm>
#include <array>

#include "client/online/catalogs/requirements/Requirements.h"
#include "client/online/catalogs/requirements/RequirementsFactory.h"

namespace tl {

namespace {

// Pairs a rule key with the function that creates its requirement; a plain function pointer lets
// the table be a compile-time constant.
struct RequirementKind {
    std::string_view key;
    Ref<BaseRequirement> (*make)();
};

// Gives the different kinds one signature so that they fit the same table. Each call makes a new
// object, which matters because the value and operator are written into it afterwards.
template <class Kind>
Ref<BaseRequirement> MakeRequirement() {
    return New<Kind>();
}

// The keys of the rule texts; compared exactly, case and blanks included.
constexpr std::array<RequirementKind, 11> REQUIREMENT_KINDS = {{
    {"level", &MakeRequirement<RequirementUserLevel>},
    {"vip", &MakeRequirement<RequirementUserVip>},
    {"prefabQuantity", &MakeRequirement<RequirementPrefabQuantity>},
    {"robotPartQuantity", &MakeRequirement<RequirementRobotPartQuantity>},
    {"vehicleQuantity", &MakeRequirement<RequirementVehicleQuantity>},
    {"arenaQuantity", &MakeRequirement<RequirementArenaQuantity>},
    {"depth", &MakeRequirement<RequirementMiningDepth>},
    {"moderator", &MakeRequirement<RequirementUserModerator>},
    {"petLevel", &MakeRequirement<RequirementPetLevel>},
    {"minVersion", &MakeRequirement<RequirementGameVersionMin>},
    {"maxVersion", &MakeRequirement<RequirementGameVersionMax>},
}};

// Matched before the table is searched; parameters given with this key are ignored.
constexpr std::string_view NO_WEB_KEY = "noWeb";

}  // namespace

// One object serves all callers, so a condition added to it would show up everywhere an empty
// collection is used.
const Ref<RequirementCollection>& RequirementCollection::EMPTY() {
    static const Ref<RequirementCollection> SHARED_EMPTY = New<RequirementCollection>();
    return SHARED_EMPTY;
}

// The result is never null: no text or an empty one gives a new collection without conditions,
// which passes. It is not the shared EMPTY, so the caller may add to it.
Ref<RequirementCollection> RequirementCollection::CreateFromObject(std::optional<std::string_view> text) {
    auto collection = New<RequirementCollection>();
    RequirementsFactory::GetInstance()->GetConditions(text, collection->mConditions);
    return collection;
}

// Created on the first call and shared from then on.
const Ref<RequirementsFactory>& RequirementsFactory::GetInstance() {
    static const Ref<RequirementsFactory> INSTANCE = New<RequirementsFactory>();
    return INSTANCE;
}

Ref<ConditionBase> RequirementsFactory::GetConditionInstance(std::string_view key,
                                                             std::optional<std::string_view> params) {
    if (key == NO_WEB_KEY) {
        return New<RequirementNoWeb>();
    }
    const auto kind = std::find_if(REQUIREMENT_KINDS.begin(), REQUIREMENT_KINDS.end(),
                                   [key](const RequirementKind& candidate) { return candidate.key == key; });
    // Null tells the parser to leave the entry out; the entries around it are still read.
    if (kind == REQUIREMENT_KINDS.end()) {
        return nullptr;
    }
    Ref<BaseRequirement> requirement = kind->make();
    // The quantity kinds count against the level's limits and take nothing from the text.
    if (params && !As<RequirementContentQuantity>(requirement)) {
        // The parser has already removed the key, so this is the entry's second ":". "level:10"
        // arrives as "10" and gets the default operator; "level:10:X" arrives as "10:X", which
        // makes 10 the needed value and X the operator. The operator text is stored as it stands,
        // without a check here.
        const std::size_t separator = params->find(KEY_SEPARATOR);
        const bool hasOperator = separator != std::string_view::npos;
        requirement->SetNeededValue(hasOperator ? params->substr(0, separator) : *params);
        // Copied into a string because the view refers to the rule text, which may not outlive the
        // requirement.
        requirement->pOperator =
            std::string(hasOperator ? params->substr(separator + 1) : BaseRequirement::OPERATOR_GREATER_EQUAL_TO);
    }
    return requirement;
}

void RequirementCollection::AddAudienceFilters(const std::optional<std::string>& platform,
                                               const std::vector<std::string>& countries,
                                               const std::optional<std::string>& vipFilter) {
    constexpr std::string_view VIP_FILTER_NONE = "NONE";
    constexpr std::string_view VIP_FILTER_VIP_ONLY = "VIP_ONLY";
    // Added even when no platform is given, so a collection that went through here is never empty.
    AddCondition(New<RequirementPlatform>(platform));
    // An empty list means no restriction by country, so no condition is added for it.
    if (!countries.empty()) {
        AddCondition(New<RequirementUserInCountries>(countries));
    }
    // A missing filter or "NONE" adds nothing and "VIP_ONLY" demands a VIP player; whatever else
    // the text says counts as non-VIP only, so a new filter value needs its own branch here.
    if (vipFilter && *vipFilter != VIP_FILTER_NONE) {
        if (*vipFilter == VIP_FILTER_VIP_ONLY) {
            AddCondition(New<RequirementUserVip>());
        } else {
            AddCondition(New<RequirementUserNonVip>());
        }
    }
}

}  // namespace tl

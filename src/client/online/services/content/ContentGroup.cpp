/*
 * Maps between the kinds of player creations and the ways other code refers to them: a number, a
 * type name, a record's class, a content type or an item category. One shared instance exists per
 * kind, and the lookups hand out that instance, or null when nothing matches. The number also
 * selects a kind's row in the transaction table, which leads to its catalogue item and from there
 * to the check of the player's content limit.
 */
#include "client/online/services/content/ContentGroup.h"

#include <iterator>
#include <utility>

#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/CategoryCatalogItemCollection.h"
#include "client/online/catalogs/liveops/UserLevelsCatalogItemCollection.h"
#include "client/online/catalogs/requirements/RequirementCollection.h"
#include "client/online/catalogs/requirements/Requirements.h"
#include "client/utils/ItemTransactionData.h"
#include "client/valueobjects/catalog/BaseCatalogItemValueObject.h"

#include "client/valueobjects/user/UserArenaValueObject.h"
#include "client/valueobjects/user/UserContentValueObject.h"
#include "client/valueobjects/user/UserPetValueObject.h"
#include "client/valueobjects/user/UserPhotoValueObject.h"
#include "client/valueobjects/user/UserPrefabValueObject.h"
#include "client/valueobjects/user/UserVehicleValueObject.h"

namespace tl {

// These instances are built during static initialisation. Initialisers of statics in other source
// files must not read them, since the order between source files is not fixed.
const Ref<ContentGroup> ContentGroup::CONTENT_GROUP_ANY = New<ContentGroup>(ANY, "ANY", "ANY", "ANY");
const Ref<ContentGroup> ContentGroup::CONTENT_GROUP_VEHICLE_PREFAB =
    New<ContentGroup>(VEHICLE_PREFABS, "KT_DEFAULT_NAME_ROBOT_PART", "KT_ROBOT_PARTS_ONE", "KT_ROBOT_PARTS");
const Ref<ContentGroup> ContentGroup::CONTENT_GROUP_LEVEL_PREFAB =
    New<ContentGroup>(LEVEL_PREFABS, "KT_DEFAULT_NAME_PREFAB", "KT_PREFAB", "KT_PREFABS");
const Ref<ContentGroup> ContentGroup::CONTENT_GROUP_LEVEL =
    New<ContentGroup>(LEVEL, "KT_DEFAULT_NAME_WORLD", "KT_WORLD", "KT_ARENAS");
const Ref<ContentGroup> ContentGroup::CONTENT_GROUP_VEHICLE =
    New<ContentGroup>(VEHICLE, "KT_DEFAULT_NAME_ROBOT", "KT_ROBOT", "KT_ROBOTS");
const Ref<ContentGroup> ContentGroup::CONTENT_GROUP_PHOTO =
    New<ContentGroup>(PHOTO, "KT_DEFAULT_NAME_PHOTO", "KT_PHOTO", "KT_PHOTOS");
const Ref<ContentGroup> ContentGroup::CONTENT_GROUP_PETS =
    New<ContentGroup>(PETS, "KT_DEFAULT_NAME_PET", "KT_PETS_ONE", "KT_PETS");
const Ref<ContentGroup> ContentGroup::CONTENT_GROUP_HOME =
    New<ContentGroup>(HOME, "KT_DEFAULT_NAME_HOME", "KT_HOME", "KT_HOMES");
const Ref<ContentGroup> ContentGroup::CONTENT_GROUP_BLOCK_PAINTING =
    New<ContentGroup>(BLOCK_PAINTING, "KT_DEFAULT_NAME_PAINTING", "KT_PAINTING", "KT_PAINTINGS");

// Holds addresses of the references above, so entries need a double dereference. A kind left out
// of this list cannot be found by its number.
const Ref<ContentGroup>* const ContentGroup::OPTIONS[] = {
    &ContentGroup::CONTENT_GROUP_ANY,
    &ContentGroup::CONTENT_GROUP_LEVEL,
    &ContentGroup::CONTENT_GROUP_VEHICLE,
    &ContentGroup::CONTENT_GROUP_LEVEL_PREFAB,
    &ContentGroup::CONTENT_GROUP_VEHICLE_PREFAB,
    &ContentGroup::CONTENT_GROUP_PETS,
    &ContentGroup::CONTENT_GROUP_PHOTO,
    &ContentGroup::CONTENT_GROUP_HOME,
    &ContentGroup::CONTENT_GROUP_BLOCK_PAINTING,
};

// A linear search that returns the shared instance itself; a number without a group gives null, so
// callers must test the result.
Ref<ContentGroup> ContentGroup::GetByValue(int32_t value) {
    for (const Ref<ContentGroup>* group : OPTIONS) {
        if ((*group)->value == value) {
            return *group;
        }
    }
    return nullptr;
}

// Matches the whole name, case included: "TYPE_PETS" finds the pets group, "type_pets" gives null.
Ref<ContentGroup> ContentGroup::GetByStringName(std::string_view name) {
    static const std::pair<std::string_view, const Ref<ContentGroup>*> byName[] = {
        {"TYPE_ANY", &CONTENT_GROUP_ANY},
        {"TYPE_ARENA", &CONTENT_GROUP_LEVEL},
        {"TYPE_KESTRIMO", &CONTENT_GROUP_VEHICLE},
        {"TYPE_KESTRIMO_PART", &CONTENT_GROUP_VEHICLE_PREFAB},
        {"TYPE_PREFAB", &CONTENT_GROUP_LEVEL_PREFAB},
        {"TYPE_PETS", &CONTENT_GROUP_PETS},
        {"TYPE_HOME", &CONTENT_GROUP_HOME},
        {"TYPE_PHOTO", &CONTENT_GROUP_PHOTO},
    };
    for (const auto& [groupName, group] : byName) {
        if (groupName == name) {
            return *group;
        }
    }
    return nullptr;
}

// Decides by the record's class, from the first cast that succeeds, so a derived class has to be
// tested before its base.
Ref<ContentGroup> ContentGroup::GetByContent(const Ref<UserContentValueObject>& content) {
    // A home is a world, so its kind is tested first.
    if (As<UserHomeValueObject>(content)) {
        return CONTENT_GROUP_HOME;
    }
    if (As<UserArenaValueObject>(content)) {
        return CONTENT_GROUP_LEVEL;
    }
    if (As<UserVehicleValueObject>(content)) {
        return CONTENT_GROUP_VEHICLE;
    }
    if (auto prefab = As<UserPrefabValueObject>(content)) {
        // A prefab record covers two groups and its own field tells them apart. Any value other
        // than the level prefab's number, an unset one included, counts as a robot part.
        return prefab->ActualContentGroup == CONTENT_GROUP_LEVEL_PREFAB->value ? CONTENT_GROUP_LEVEL_PREFAB
                                                                               : CONTENT_GROUP_VEHICLE_PREFAB;
    }
    if (As<UserPetValueObject>(content)) {
        return CONTENT_GROUP_PETS;
    }
    if (As<UserPhotoValueObject>(content)) {
        return CONTENT_GROUP_PHOTO;
    }
    if (As<UserBlockPaintingValueObject>(content)) {
        return CONTENT_GROUP_BLOCK_PAINTING;
    }
    return nullptr;
}

// Goes through the group rather than the class, so the test order of GetByContent holds here too.
// A record without a group gives no type.
std::optional<std::string_view> ContentGroup::GetContentTypeByValueObject(const Ref<UserContentValueObject>& content) {
    const Ref<ContentGroup> group = GetByContent(content);
    if (!group) {
        return std::nullopt;
    }
    switch (group->value) {
    // Both prefab groups share one content type, so the type alone cannot be turned back into a
    // group.
    case VEHICLE_PREFABS:
    case LEVEL_PREFABS:
        return CONTENT_TYPE_PREFAB;
    case LEVEL:
        return CONTENT_TYPE_LEVEL;
    case VEHICLE:
        return CONTENT_TYPE_VEHICLE;
    case PHOTO:
        return CONTENT_TYPE_PHOTO;
    case PETS:
        return CONTENT_TYPE_PET;
    case HOME:
        return CONTENT_TYPE_HOME;
    case BLOCK_PAINTING:
        return CONTENT_TYPE_BLOCK_PAINTING;
    // GetByContent returns none of the groups that would end here; a group added there needs its
    // own case, or its records get no type.
    default:
        return std::nullopt;
    }
}

namespace {

// One row of the category lookup. Several ids may point to the same group, so the mapping cannot
// be reversed.
struct CategoryGroup {
    std::string_view categoryId;
    // The address of the shared instance, not a reference of its own.
    const Ref<ContentGroup>* group;
};

// The choice overlay's creation slots: using a new one of a kind, and building one.
const CategoryGroup CATEGORY_GROUPS[] = {
    {"choice_overlay_game_content_use_new_world", &ContentGroup::CONTENT_GROUP_LEVEL},
    {"choice_overlay_build_new_world", &ContentGroup::CONTENT_GROUP_LEVEL},
    {"choice_overlay_game_content_use_new_robot", &ContentGroup::CONTENT_GROUP_VEHICLE},
    {"choice_overlay_build_new_robot", &ContentGroup::CONTENT_GROUP_VEHICLE},
    {"choice_overlay_game_content_use_new_robot_part", &ContentGroup::CONTENT_GROUP_VEHICLE_PREFAB},
    {"choice_overlay_build_new_robot_part", &ContentGroup::CONTENT_GROUP_VEHICLE_PREFAB},
    {"choice_overlay_game_content_use_new_prefab", &ContentGroup::CONTENT_GROUP_LEVEL_PREFAB},
    {"choice_overlay_build_new_prefab", &ContentGroup::CONTENT_GROUP_LEVEL_PREFAB},
};

// The item category that stands for building or obtaining each kind, by the group's value.
constexpr std::string_view TRANSACTION_CATEGORIES[] = {
    "",
    "choice_overlay_build_new_robot_part",
    "choice_overlay_build_new_prefab",
    "choice_overlay_build_new_world",
    "choice_overlay_build_new_robot",
    "choice_overlay_explore_photos",
    "choice_overlay_shop_pets",
    "build_new_home",
    "choice_overlay_build_new_block_painting",
};

}  // namespace

// Compares whole ids, which matters because some begin with another:
// "choice_overlay_build_new_robot_part" must give the robot part group, not the robot group of
// "choice_overlay_build_new_robot". Only the using and building slots of worlds, robots, robot
// parts and prefabs are listed; other ids, such as "choice_overlay_shop_pets", give null.
Ref<ContentGroup> ContentGroup::GetByCategoryId(std::string_view categoryId) {
    for (const CategoryGroup& entry : CATEGORY_GROUPS) {
        if (entry.categoryId == categoryId) {
            return *entry.group;
        }
    }
    return nullptr;
}

// Null means that the kind has no category row, the category catalogue is not there, or it holds
// no such item.
Ref<ItemTransactionData> ContentGroup::GetTransactionData() const {
    const Ref<CategoryCatalogItemCollection>& categories = CatalogsModel::pItemCategoryCatalog;
    // The number is used as an array index below, so it is bounded first: with nine rows, 1 to 8
    // pass, while 0, negatives and 9 are turned away. Rows must therefore follow the groups'
    // numbers; 3, for example, reads "choice_overlay_build_new_world".
    if (value <= 0 || value >= static_cast<int32_t>(std::size(TRANSACTION_CATEGORIES)) || !categories) {
        return nullptr;
    }
    Ref<BaseCatalogItemValueObject> category = categories->GetValueObject(TRANSACTION_CATEGORIES[value]);
    return category ? category->GetTransactionData() : nullptr;
}

// Answers true only when a limit can actually be worked out. A missing item, quantity rule or
// levels catalogue gives false, so the kind then counts as not full.
bool ContentGroup::HasReachedMaxAllowedContentType() const {
    Ref<ItemTransactionData> verdict = GetTransactionData();
    // The transaction data refers to its item weakly; locking it keeps the item alive while its
    // rules are read.
    Ref<BaseCatalogItemValueObject> item = verdict ? verdict->pItem.lock() : nullptr;
    if (!item) {
        return false;
    }
    Ref<RequirementContentQuantity> quantity = item->BuyRules()->GetConditionByClass<RequirementContentQuantity>();
    if (!quantity || !CatalogsModel::pUserLevelsCatalog) {
        return false;
    }
    // Reaching the permitted number already counts as full: with 5 permitted, a needed value of 5
    // gives true and 4 gives false.
    return quantity->NeededValue() >= CatalogsModel::pUserLevelsCatalog->GetMaxPermittedContent(value);
}

}  // namespace tl

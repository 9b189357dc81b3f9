#include "client/online/services/content/ContentGroup.h"

#include <utility>

#include "client/valueobjects/user/UserArenaValueObject.h"
#include "client/valueobjects/user/UserContentValueObject.h"
#include "client/valueobjects/user/UserPetValueObject.h"
#include "client/valueobjects/user/UserPhotoValueObject.h"
#include "client/valueobjects/user/UserPrefabValueObject.h"
#include "client/valueobjects/user/UserVehicleValueObject.h"

namespace tl {

const Ref<ContentGroup> ContentGroup::CONTENT_GROUP_ANY = New<ContentGroup>(0, "ANY", "ANY", "ANY");
const Ref<ContentGroup> ContentGroup::CONTENT_GROUP_VEHICLE_PREFAB =
    New<ContentGroup>(1, "KT_DEFAULT_NAME_ROBOT_PART", "KT_ROBOT_PARTS_ONE", "KT_ROBOT_PARTS");
const Ref<ContentGroup> ContentGroup::CONTENT_GROUP_LEVEL_PREFAB =
    New<ContentGroup>(2, "KT_DEFAULT_NAME_PREFAB", "KT_PREFAB", "KT_PREFABS");
const Ref<ContentGroup> ContentGroup::CONTENT_GROUP_LEVEL =
    New<ContentGroup>(3, "KT_DEFAULT_NAME_WORLD", "KT_WORLD", "KT_ARENAS");
const Ref<ContentGroup> ContentGroup::CONTENT_GROUP_VEHICLE =
    New<ContentGroup>(4, "KT_DEFAULT_NAME_ROBOT", "KT_ROBOT", "KT_ROBOTS");
const Ref<ContentGroup> ContentGroup::CONTENT_GROUP_PHOTO =
    New<ContentGroup>(5, "KT_DEFAULT_NAME_PHOTO", "KT_PHOTO", "KT_PHOTOS");
const Ref<ContentGroup> ContentGroup::CONTENT_GROUP_PETS =
    New<ContentGroup>(6, "KT_DEFAULT_NAME_PET", "KT_PETS_ONE", "KT_PETS");
const Ref<ContentGroup> ContentGroup::CONTENT_GROUP_HOME =
    New<ContentGroup>(7, "KT_DEFAULT_NAME_HOME", "KT_HOME", "KT_HOMES");
const Ref<ContentGroup> ContentGroup::CONTENT_GROUP_BLOCK_PAINTING =
    New<ContentGroup>(8, "KT_DEFAULT_NAME_PAINTING", "KT_PAINTING", "KT_PAINTINGS");

namespace {

// The search order of the lookups.
const Ref<ContentGroup>* const CONTENT_GROUP_OPTIONS[] = {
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

}  // namespace

Ref<ContentGroup> ContentGroup::GetByValue(int32_t value) {
    for (const Ref<ContentGroup>* group : CONTENT_GROUP_OPTIONS) {
        if ((*group)->value == value) {
            return *group;
        }
    }
    return nullptr;
}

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

}  // namespace tl

/*
 * Starts new prefabs and block paintings, tells world prefabs from robot parts, and carries both
 * record kinds through cloning and copying. ActualContentGroup decides a prefab's displayed name
 * and its moderation answers. OnClone and OnCopyFrom first run the voxel base's step and then add
 * the composition: a clone gets its own, while a copy shares the source's.
 */
#include "client/valueobjects/user/UserPrefabValueObject.h"

#include "client/managers/localization/Localize.h"
#include "client/utils/ItemTransactionData.h"
#include "client/utils/voxel/prefabs/PrefabComposition.h"
#include "client/valueobjects/catalog/VoxelsLayoutCatalogItemValueObject.h"

namespace tl {

namespace {

constexpr int32_t WORLD_PREFAB_GROUP = 2;
constexpr int32_t ROBOT_PART_GROUP = 1;
constexpr int32_t MODERATION_ENTITY_WORLD_PREFAB = 113;
constexpr int32_t MODERATION_ENTITY_ROBOT_PART = 114;

std::optional<std::string> LayoutIdOf(const Ref<VoxelsLayoutCatalogItemValueObject>& layout) {
    return layout ? std::optional<std::string>(layout->Id) : std::nullopt;
}

std::shared_ptr<PrefabComposition> CopyOfComposition(const std::shared_ptr<PrefabComposition>& composition) {
    return composition ? composition->Clone() : nullptr;
}

}  // namespace

// GetTransactionData uses this object without a null check, so each prefab makes its own here;
// OnClone and OnCopyFrom do not pass it on.
UserPrefabValueObject::UserPrefabValueObject() : mTransactionData(New<ItemTransactionData>()) {}

void UserPrefabValueObject::CreateFrom(int32_t actorId, const Ref<VoxelsLayoutCatalogItemValueObject>& layout,
                                       int32_t contentGroup) {
    OwnerId = actorId;
    LayoutId = LayoutIdOf(layout);
    // Leaves voxel data that is present but empty, which differs from no data at all, and drops
    // what an earlier use of the record held.
    ChunkData.emplace();
    ContentId = UNSAVED_CONTENT_ID;
    ContentVersion = 0;
    ActualContentGroup = contentGroup;
}

const Ref<ItemTransactionData>& UserPrefabValueObject::GetTransactionData() {
    // Each call refreshes the same object in place, so a Ref kept from an earlier call shows the
    // new verdict too.
    mTransactionData->ProcessPrefab(Ref<UserPrefabValueObject>(this));
    return mTransactionData;
}

bool UserPrefabValueObject::isWorldPrefab() const {
    return ActualContentGroup == WORLD_PREFAB_GROUP;
}

bool UserPrefabValueObject::isRobotPart() const {
    return ActualContentGroup == ROBOT_PART_GROUP;
}

// A group other than 1 or 2, such as the initial 0, gives -1, the same answer as the base record.
int32_t UserPrefabValueObject::ModerationEntityId() const {
    if (isWorldPrefab()) {
        return MODERATION_ENTITY_WORLD_PREFAB;
    }
    return isRobotPart() ? MODERATION_ENTITY_ROBOT_PART : -1;
}

std::optional<std::string> UserPrefabValueObject::ModerationEntityType() const {
    if (isWorldPrefab()) {
        return "tessaloom-prefab-report";
    }
    // The explicit optional gives both branches one type; a plain string literal and nullopt have
    // none in common.
    return isRobotPart() ? std::optional<std::string>("tessaloom-robotpart-report") : std::nullopt;
}

std::optional<std::string> UserPrefabValueObject::ModerationLocation() const {
    return isRobotPart() ? "VMR_NameKestrimoPart" : "VMR_NamePrefab";
}

std::string UserPrefabValueObject::contentTypeName() const {
    // Tests for a world prefab alone, so a record of group 0 gets the robot part name.
    return localize(isWorldPrefab() ? "KT_PREFAB" : "KT_ROBOT_PARTS_ONE");
}

Ref<UserContentValueObject> UserPrefabValueObject::newInstance() const {
    return New<UserPrefabValueObject>();
}

void UserPrefabValueObject::OnClone(UserContentValueObject& out) const {
    UserVoxelBasedContentValueObject::OnClone(out);
    if (auto* copy = dynamic_cast<UserPrefabValueObject*>(&out)) {
        copy->ActualContentGroup = ActualContentGroup;
        copy->pTemporary = pTemporary;
        copy->PrefabVoxelComposition = CopyOfComposition(PrefabVoxelComposition);
    }
}

void UserPrefabValueObject::OnCopyFrom(const UserContentValueObject& content) {
    UserVoxelBasedContentValueObject::OnCopyFrom(content);
    if (const auto* source = dynamic_cast<const UserPrefabValueObject*>(&content)) {
        ActualContentGroup = source->ActualContentGroup;
        pTemporary = source->pTemporary;
        // Shares the composition with the source, so a change made inside it shows in both
        // records; OnClone avoids that with CopyOfComposition.
        PrefabVoxelComposition = source->PrefabVoxelComposition;
    }
}

void UserBlockPaintingValueObject::CreateFrom(int32_t actorId, const Ref<VoxelsLayoutCatalogItemValueObject>& layout,
                                              int32_t /*contentGroup*/) {
    OwnerId = actorId;
    LayoutId = LayoutIdOf(layout);
    ChunkData.emplace();
    ContentId = UNSAVED_CONTENT_ID;
    ContentVersion = 0;
    // A new painting starts with a fresh composition, whereas the prefab's CreateFrom leaves that
    // member as it was.
    PrefabVoxelComposition = std::make_shared<PrefabComposition>();
}

std::string UserBlockPaintingValueObject::contentTypeName() const {
    return localize("KT_PAINTING");
}

Ref<UserContentValueObject> UserBlockPaintingValueObject::newInstance() const {
    return New<UserBlockPaintingValueObject>();
}

void UserBlockPaintingValueObject::OnClone(UserContentValueObject& out) const {
    UserVoxelBasedContentValueObject::OnClone(out);
    if (auto* copy = dynamic_cast<UserBlockPaintingValueObject*>(&out)) {
        copy->PrefabVoxelComposition = CopyOfComposition(PrefabVoxelComposition);
    }
}

void UserBlockPaintingValueObject::OnCopyFrom(const UserContentValueObject& content) {
    UserVoxelBasedContentValueObject::OnCopyFrom(content);
    if (const auto* source = dynamic_cast<const UserBlockPaintingValueObject*>(&content)) {
        PrefabVoxelComposition = source->PrefabVoxelComposition;
    }
}

}  // namespace tl

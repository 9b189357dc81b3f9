#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/valueobjects/user/UserVoxelBasedContentValueObject.h"

namespace tl {

class ItemTransactionData;
class PrefabComposition;
class VoxelsLayoutCatalogItemValueObject;

/// A small voxel model that players place into worlds (a world prefab) or onto robots (a robot part); the prefab
/// catalogue's ready-made prefabs are records of this kind too.
class UserPrefabValueObject final : public UserVoxelBasedContentValueObject {
public:
    static constexpr std::string_view ITEM_WORLD_PREFAB_RENDERER_PREFIX = "world.prefab.preview.";

    UserPrefabValueObject();

    /// Makes this record a new, unsaved prefab of the player in the given layout and content group.
    void CreateFrom(int32_t actorId, const Ref<VoxelsLayoutCatalogItemValueObject>& layout, int32_t contentGroup);
    /// The prefab's own verdict, refreshed: owned for the player's own prefab, in use for any other.
    const Ref<ItemTransactionData>& GetTransactionData();
    std::string GetPreviewViewId() const { return std::string(ITEM_WORLD_PREFAB_RENDERER_PREFIX) + GameContentViewId; }

    /// 2 a world prefab, 1 a robot part.
    int32_t ActualContentGroup = 0;
    bool IsGameContent = false;
    std::string GameContentViewId;
    std::string GameContentId;
    std::optional<std::vector<std::string>> Tags;
    /// The voxels prepared for placing, in four rotations.
    std::shared_ptr<PrefabComposition> PrefabVoxelComposition;
    /// Cut out of a world by the editor's selection; never saved.
    bool pTemporary = false;

    int32_t ModerationEntityId() const override;
    std::optional<std::string> ModerationEntityType() const override;
    std::optional<std::string> ModerationLocation() const override;
    std::string contentTypeName() const override;
    ContentKind GetClass() const override { return ContentKind::Prefab; }

protected:
    Ref<UserContentValueObject> newInstance() const override;
    void OnClone(UserContentValueObject& out) const override;
    void OnCopyFrom(const UserContentValueObject& content) override;

private:
    bool isWorldPrefab() const;
    bool isRobotPart() const;

    Ref<ItemTransactionData> mTransactionData;
};

/// A picture made of voxels.
class UserBlockPaintingValueObject final : public UserVoxelBasedContentValueObject {
public:
    /// Makes this record a new, unsaved painting of the player; the content group is not used.
    void CreateFrom(int32_t actorId, const Ref<VoxelsLayoutCatalogItemValueObject>& layout, int32_t contentGroup);

    std::shared_ptr<PrefabComposition> PrefabVoxelComposition;

    std::optional<std::string> ModerationLocation() const override { return "VMR_NameBlockPainting"; }
    std::string contentTypeName() const override;
    ContentKind GetClass() const override { return ContentKind::BlockPainting; }

protected:
    Ref<UserContentValueObject> newInstance() const override;
    void OnClone(UserContentValueObject& out) const override;
    void OnCopyFrom(const UserContentValueObject& content) override;
};

}  // namespace tl

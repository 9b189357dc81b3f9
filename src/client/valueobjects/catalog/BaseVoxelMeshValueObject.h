#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Bytes.h"
#include "base/Ref.h"
#include "client/utils/voxel/CompositionDataEntry.h"

namespace tl {

class IntVector;
class UserContentValueObject;

/// The extra data of a placed item: a linked player creation, its owner, an expiry, a counter and free bytes.
/// A field at its default is unset, and the placed-item format leaves it out.
class MeshExtraData final : public virtual Object {
public:
    /// A copy without the server's identifier and the active flag; the interaction list and the bytes are shared.
    Ref<MeshExtraData> Clone() const;
    /// Whether the player has not interacted with the item yet.
    bool CanInteractWith(int32_t actorId) const;
    void RegisterInteraction(int32_t actorId);
    /// A record of the linked creation, of the kind its content group names.
    Ref<UserContentValueObject> ToUserContentValueObject() const;

    std::optional<std::string> pServerGUID;
    /// Server time in milliseconds (UTC) at which a timed placement expires; -1 none.
    double pExpirationDate = -1;
    std::optional<std::string> pText;
    int32_t pContentId = -1;
    std::optional<std::string> pContentCountry;
    int32_t pContentVersion = -1;
    std::optional<std::string> pContentName;
    int32_t pContentLikes = -1;
    int32_t pContentComments = -1;
    int32_t pPetActions = -1;
    int32_t pContentPlays = -1;
    int32_t pContentGroup = -1;
    int32_t pGameMode = -1;
    /// Actor ids of the players that have interacted with the item; shared by clones.
    std::shared_ptr<std::vector<int32_t>> pUsersInteracted;
    /// Degrees about the vertical axis given to the model of a rotatable social item.
    int32_t pRotation = 0;
    /// Pieces or uses left of a consumable item; -1 none.
    int32_t pState = -1;
    /// Free bytes (a photo item's picture); shared by clones.
    std::shared_ptr<Bytes> pBinaryData;
    int32_t pOwnerId = -1;
    std::optional<std::string> pOwnerName;
    std::optional<std::string> pOwnerSite;
    std::optional<std::string> pOwnerProfileId;
    /// Whether the item starts active (one-way portals); -1 unset.
    int32_t pIsActive = -1;
};

/// The record of an item placed on the voxel grid: which catalogue item, its anchor cell, the face and orientation
/// it is attached with, the cells it takes, the placement it is linked with, its skin and its extra data.
class BaseVoxelMeshValueObject : public virtual Object {
public:
    /// Whether the placement is linked with another (paired items such as portals).
    bool IsConnectedToOtherObject() const;
    /// A copy that shares the cell objects of the source's cell list.
    Ref<BaseVoxelMeshValueObject> Clone() const;
    /// The cells of `TileList` as entries without data, as the chunk manager's tile lists take them.
    std::vector<CompositionDataEntry> TileCells() const;
    /// Whether `TileList` holds the cell.
    bool TakesCell(int32_t x, int32_t y, int32_t z) const;

    int32_t UniqueId = 0;
    int32_t GridX = 0;
    int32_t GridY = 0;
    int32_t GridZ = 0;
    /// Index of the orientation within the list of its face.
    int32_t Rotation = 0;
    std::optional<std::string> CatalogId;
    /// The cells the placement takes, in world cell coordinates.
    std::optional<std::vector<Ref<IntVector>>> TileList;
    /// Face bit the item is attached to: 0 none, left 2, right 4, back 8, front 16, top 32, bottom 64.
    int32_t Face = 0;
    int32_t ConnectedToGridX = -1;
    int32_t ConnectedToGridY = -1;
    int32_t ConnectedToGridZ = -1;
    /// Unique id of the skin shown instead of the item's own model; -1 none.
    int32_t MeshSkinId = -1;
    Ref<MeshExtraData> ExtraData = New<MeshExtraData>();
};

/// An accessory worn by a pet, with its colours.
class BasePetAccessoryMeshValueObject final : public virtual Object {
public:
    Ref<BasePetAccessoryMeshValueObject> Clone() const;

    int32_t UniqueId = 0;
    std::optional<std::vector<uint32_t>> Colors;
};

}  // namespace tl

/*
 * Copies placed voxel mesh records, answers which grid cells they take, and turns the link data a
 * mesh carries into a user content record. A mesh owns its extra data, so cloning the mesh clones
 * that data through its own Clone. The extra data also remembers which actors have interacted with
 * it. Copies are partly shallow: lists of cells are new, but the cells in them are shared.
 */
#include "client/valueobjects/catalog/BaseVoxelMeshValueObject.h"

#include <algorithm>

#include "client/utils/collections/KeyValueCollection.h"
#include "client/utils/voxel/IntVector.h"
#include "client/valueobjects/user/UserArenaValueObject.h"
#include "client/valueobjects/user/UserContentValueObject.h"
#include "client/valueobjects/user/UserPetValueObject.h"
#include "client/valueobjects/user/UserPhotoValueObject.h"
#include "client/valueobjects/user/UserPrefabValueObject.h"
#include "client/valueobjects/user/UserVehicleValueObject.h"

namespace tl {

namespace {

// Content groups of linked creations (the values of the content groups).
constexpr int32_t LINKED_ROBOT_PART = 1;
constexpr int32_t LINKED_WORLD_PREFAB = 2;
constexpr int32_t LINKED_WORLD = 3;
constexpr int32_t LINKED_ROBOT = 4;
constexpr int32_t LINKED_PHOTO = 5;
constexpr int32_t LINKED_PETS = 6;
constexpr int32_t LINKED_HOME = 7;

// Picks the record type by content group and fills only what is particular to that type. The
// fields common to all are set by ToUserContentValueObject afterwards.
Ref<UserContentValueObject> NewLinkedContentRecord(const MeshExtraData& data) {
    switch (data.pContentGroup) {
    case LINKED_WORLD: {
        auto world = New<UserArenaValueObject>();
        world->RelatedGameMode = data.pGameMode;
        return world;
    }
    case LINKED_ROBOT:
        return New<UserVehicleValueObject>();
    // Robot parts and world prefabs share one record type, so the group is stored in the record to
    // keep them apart.
    case LINKED_ROBOT_PART:
    case LINKED_WORLD_PREFAB: {
        auto prefab = New<UserPrefabValueObject>();
        prefab->ActualContentGroup = data.pContentGroup;
        return prefab;
    }
    case LINKED_PHOTO:
        return New<UserPhotoValueObject>();
    case LINKED_PETS:
        return New<UserPetValueObject>();
    case LINKED_HOME:
        return New<UserHomeValueObject>();
    // An unknown group still yields a plain record, so the caller can fill in the result without
    // testing it for null.
    default:
        return New<UserContentValueObject>();
    }
}

}  // namespace

// A field added to the type must be added here as well, or copies silently fall back to its
// default.
Ref<MeshExtraData> MeshExtraData::Clone() const {
    // Every field but the server's identifier and the active flag, which keep their defaults.
    auto copy = New<MeshExtraData>();
    copy->pExpirationDate = pExpirationDate;
    copy->pText = pText;
    copy->pContentId = pContentId;
    copy->pContentCountry = pContentCountry;
    copy->pContentVersion = pContentVersion;
    copy->pContentName = pContentName;
    copy->pContentLikes = pContentLikes;
    copy->pContentComments = pContentComments;
    copy->pPetActions = pPetActions;
    copy->pContentPlays = pContentPlays;
    copy->pContentGroup = pContentGroup;
    copy->pGameMode = pGameMode;
    // This copies the pointer, not the list. If a list exists, an interaction registered on the
    // copy or on the source counts for both; if none exists yet, each later creates its own.
    copy->pUsersInteracted = pUsersInteracted;
    copy->pRotation = pRotation;
    copy->pState = pState;
    copy->pBinaryData = pBinaryData;
    copy->pOwnerId = pOwnerId;
    copy->pOwnerName = pOwnerName;
    copy->pOwnerSite = pOwnerSite;
    copy->pOwnerProfileId = pOwnerProfileId;
    return copy;
}

// Each actor can interact once: an actor may do so as long as its id isn't in the list. No list
// means nobody has interacted yet.
bool MeshExtraData::CanInteractWith(int32_t actorId) const {
    return !pUsersInteracted ||
           std::find(pUsersInteracted->begin(), pUsersInteracted->end(), actorId) == pUsersInteracted->end();
}

// Appends without looking for the id, so call CanInteractWith first to avoid duplicates. The list
// is created on the first interaction.
void MeshExtraData::RegisterInteraction(int32_t actorId) {
    if (!pUsersInteracted) {
        pUsersInteracted = std::make_shared<std::vector<int32_t>>();
    }
    pUsersInteracted->push_back(actorId);
}

Ref<UserContentValueObject> MeshExtraData::ToUserContentValueObject() const {
    Ref<UserContentValueObject> content = NewLinkedContentRecord(*this);
    content->ContentId = pContentId;
    content->ContentSocialRegion = pContentCountry.value_or("");
    content->ContentVersion = pContentVersion;
    content->ContentName = pContentName.value_or("");
    // A record that already brings its own statistics keeps that collection, and the four counts
    // below are set in it.
    if (!content->Stats) {
        // A value of -1 is kept as it is, so the collection takes every value.
        content->Stats = New<KeyValueCollection>(true);
    }
    content->Stats->SetKeyValue("Likes", pContentLikes);
    content->Stats->SetKeyValue("TotalGamesPlayed", pContentPlays);
    content->Stats->SetKeyValue("Comments", pContentComments);
    content->Stats->SetKeyValue("PetActions", pPetActions);
    return content;
}

// A value of -1 on any axis means no connection, so (4, -1, 2) is unconnected while (0, 0, 0) is a
// valid link.
bool BaseVoxelMeshValueObject::IsConnectedToOtherObject() const {
    return ConnectedToGridX != -1 && ConnectedToGridY != -1 && ConnectedToGridZ != -1;
}

// The result is a plain mesh record with the fields listed here.
Ref<BaseVoxelMeshValueObject> BaseVoxelMeshValueObject::Clone() const {
    auto copy = New<BaseVoxelMeshValueObject>();
    copy->CatalogId = CatalogId;
    copy->UniqueId = UniqueId;
    copy->GridX = GridX;
    copy->GridY = GridY;
    copy->GridZ = GridZ;
    copy->Rotation = Rotation;
    copy->Face = Face;
    copy->MeshSkinId = MeshSkinId;
    copy->ConnectedToGridX = ConnectedToGridX;
    copy->ConnectedToGridY = ConnectedToGridY;
    copy->ConnectedToGridZ = ConnectedToGridZ;
    // ExtraData must be set, since it is used without a test.
    copy->ExtraData = ExtraData->Clone();
    // A mesh without a tile list gets an empty list in its copy, which TileCells and TakesCell
    // treat the same. The vector is new but its elements point to the same cells, so changing a
    // cell's coordinates shows in both meshes.
    copy->TileList = TileList.value_or(std::vector<Ref<IntVector>>{});
    return copy;
}

// Carries over only the id and the colours; the other fields of the copy keep their defaults.
Ref<BasePetAccessoryMeshValueObject> BasePetAccessoryMeshValueObject::Clone() const {
    auto copy = New<BasePetAccessoryMeshValueObject>();
    copy->UniqueId = UniqueId;
    copy->Colors = Colors;
    return copy;
}

// Returns the cells as values in list order, so the result can be changed without touching the
// mesh. No tile list gives an empty result.
std::vector<CompositionDataEntry> BaseVoxelMeshValueObject::TileCells() const {
    std::vector<CompositionDataEntry> cells;
    if (TileList) {
        for (const Ref<IntVector>& cell : *TileList) {
            cells.emplace_back(cell->pX, cell->pY, cell->pZ);
        }
    }
    return cells;
}

// Searches the tile list alone and doesn't look at GridX, GridY or GridZ, so a mesh without tiles
// takes no cell, not even the one it stands on. Null entries are skipped.
bool BaseVoxelMeshValueObject::TakesCell(int32_t x, int32_t y, int32_t z) const {
    return TileList && std::any_of(TileList->begin(), TileList->end(), [&](const Ref<IntVector>& cell) {
               return cell && cell->pX == x && cell->pY == y && cell->pZ == z;
           });
}

}  // namespace tl

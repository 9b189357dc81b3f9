/*
 * Carries out, undoes and serialises the steps that add and remove world items. A step names cells
 * by coordinates and looks up the meshes when it runs, so one read from bytes works like one made
 * locally. Both kinds go through ArenaMeshPlacement, which keeps the world and the picker of the
 * running scene in step. Ownership of a mesh moves with it: in the world it belongs to the world,
 * and once taken out it belongs to the step, which disposes it or puts it back.
 */
#include "client/game/components/voxel/editor/tools/addmesh/ArenaMeshEditorActions.h"

#include "base/ByteArray.h"
#include "client/constants/ChunkConstants.h"
#include "client/game/components/voxel/Arena.h"
#include "client/game/components/voxel/VoxelMeshObject.h"
#include "client/game/components/voxel/editor/ChunkBaseEditor.h"
#include "client/game/components/voxel/editor/tools/EditorActionReader.h"
#include "client/game/scenes/editors/EditorScene.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/content/WorldItemCatalogItemCollection.h"
#include "client/utils/voxel/IntVector.h"
#include "client/utils/voxel/VoxelComposition.h"
#include "client/utils/voxel/VoxelMeshOrientationData.h"
#include "client/utils/voxel/managers/WorldChunkManager.h"
#include "client/valueobjects/catalog/BaseVoxelMeshValueObject.h"
#include "client/valueobjects/catalog/content/WorldItemCatalogItemValueObject.h"

namespace tl {
namespace {

// Add steps ask for the world each time they run or are undone, since they store no world of their
// own. Without a running scene the result is null and the caller must give up.
Ref<Arena> RunningWorld() {
    const Ref<EditorScene> scene = EditorScene::current();
    return scene ? scene->pArena : nullptr;
}

Ref<ChunkBaseEditor> RunningPicker() {
    const Ref<EditorScene> scene = EditorScene::current();
    return scene ? scene->pChunkBaseEditor : nullptr;
}

// A mesh without a catalogue item counts as one that does not collide.
int32_t FootprintTile(const VoxelMeshObject& mesh) {
    return mesh.pVoxelMeshCatalogItem && mesh.pVoxelMeshCatalogItem->Collide
               ? ChunkConstants::VOXEL_TYPE_MESH
               : ChunkConstants::VOXEL_TYPE_NON_COLLISIONABLE_MESH;
}

}  // namespace

// Writes the footprint into the voxel grid, then adds the object, then registers it for picking. A
// missing or disposed picker skips only the last part. The process flag goes on to the world, and
// for a pair it must be true only once both records are linked and the partner is present.
void ArenaMeshPlacement::PutBack(Arena& world, const Ref<VoxelMeshObject>& mesh, bool process) {
    if (!mesh || !mesh->pVO || !world.pChunkManager) {
        return;
    }
    if (mesh->pComposition) {
        world.pChunkManager->AddComposition(mesh->pVO->GridX, mesh->pVO->GridY, mesh->pVO->GridZ, *mesh->pComposition,
                                            FootprintTile(*mesh));
    }
    world.AddGameObject(mesh, nullptr, process);
    if (const Ref<ChunkBaseEditor> picker = RunningPicker(); picker && !picker->pDisposed) {
        picker->RegisterMeshCollision(mesh);
    }
}

// Leaves the mesh undisposed, because callers still need it: a remove step puts the same object
// back on undo, and an add step disposes it itself. It is unregistered from the picker first,
// while it is still in the world.
void ArenaMeshPlacement::TakeOut(Arena& world, const Ref<VoxelMeshObject>& mesh) {
    if (!mesh) {
        return;
    }
    if (const Ref<ChunkBaseEditor> picker = RunningPicker(); picker && !picker->pDisposed) {
        picker->UnregisterMeshCollection(mesh);
    }
    world.RemoveGameObject(mesh, false);
}

// Adding.

ArenaAddMeshEditorAction::ArenaAddMeshEditorAction(const Ref<WorldItemCatalogItemValueObject>& item, int32_t x,
                                                   int32_t y, int32_t z, int32_t face, int32_t rotation,
                                                   int32_t partnerX, int32_t partnerY, int32_t partnerZ)
    : mItem(item), mFace(face), mRotation(rotation), mPartnerX(partnerX), mPartnerY(partnerY), mPartnerZ(partnerZ) {
    pGridX = x;
    pGridY = y;
    pGridZ = z;
}

Ref<BaseEditorAction> ArenaAddMeshEditorAction::FromByteArray(ByteArray& bytes,
                                                              const EditorActionReadContext& context) {
    return Read(bytes, context, TYPE_MESH_ADD);
}

Ref<BaseEditorAction> ArenaAddMeshEditorAction::PetFromByteArray(ByteArray& bytes,
                                                                 const EditorActionReadContext& context) {
    return Read(bytes, context, TYPE_ACTION_ADD_PET);
}

Ref<BaseEditorAction> ArenaAddMeshEditorAction::OneWayFromByteArray(ByteArray& bytes,
                                                                    const EditorActionReadContext& context) {
    return Read(bytes, context, TYPE_ACTION_ADD_ONE_WAY_TELEPORTER);
}

// Gives the step type for writing and also checks it in Read, so both must keep using this one
// mapping. For example, a pet's id inside a plain mesh-add step is refused.
int32_t ArenaAddMeshEditorAction::TypeForItem(const WorldItemCatalogItemValueObject& item) {
    switch (item.Type) {
    case WorldItemCatalogItemValueObject::TYPE_PLACEABLE_PET:
        return TYPE_ACTION_ADD_PET;
    case WorldItemCatalogItemValueObject::TYPE_ONE_WAY_PORTAL:
        return TYPE_ACTION_ADD_ONE_WAY_TELEPORTER;
    default:
        return TYPE_MESH_ADD;
    }
}

// With no item, as after disposal, the step reports the plain add type.
int32_t ArenaAddMeshEditorAction::type() const {
    return mItem ? TypeForItem(*mItem) : TYPE_MESH_ADD;
}

Ref<BaseEditorAction> ArenaAddMeshEditorAction::Read(ByteArray& bytes, const EditorActionReadContext& context,
                                                     int32_t type) {
    // The nine integers must stay in the order in which InnerToBytearray writes them. All are read
    // before any check, so a refused step has still consumed its whole length.
    const int32_t uniqueId = bytes.readInt();
    const int32_t x = bytes.readInt();
    const int32_t y = bytes.readInt();
    const int32_t z = bytes.readInt();
    const int32_t face = bytes.readInt();
    const int32_t rotation = bytes.readInt();
    const int32_t partnerX = bytes.readInt();
    const int32_t partnerY = bytes.readInt();
    const int32_t partnerZ = bytes.readInt();
    const auto item = As<WorldItemCatalogItemValueObject>(CatalogsModel::pWorldItemsCatalog->GetByUniqueId(uniqueId));
    // One coordinate that differs from NO_PARTNER is enough to count as a partner, and then all
    // three must form a valid cell. A half-filled partner is thus refused unless it happens to
    // name a cell.
    const bool partnered = partnerX != NO_PARTNER || partnerY != NO_PARTNER || partnerZ != NO_PARTNER;
    if (!item || TypeForItem(*item) != type || !context.IsCell(x, y, z) ||
        (partnered && !context.IsCell(partnerX, partnerY, partnerZ))) {
        return nullptr;
    }
    return New<ArenaAddMeshEditorAction>(item, x, y, z, face, rotation, partnerX, partnerY, partnerZ);
}

std::optional<std::string> ArenaAddMeshEditorAction::itemId() const {
    return mItem ? std::optional<std::string>(mItem->Id) : std::nullopt;
}

// Checks everything before it changes anything, so a step that cannot run leaves the world as it
// was and reports this through pReady. A redo builds a fresh record and mesh, as the undo disposed
// the earlier one.
void ArenaAddMeshEditorAction::OnExecute() {
    const Ref<Arena> world = RunningWorld();
    const Ref<VoxelMeshOrientationData> orientations = mItem ? mItem->OrientationData() : nullptr;
    const Ref<VoxelComposition> composition =
        orientations ? orientations->GetVoxelComposition(mFace, mRotation) : nullptr;
    // A co-editor's step may name a spot taken meanwhile: it places nothing there.
    if (!world || !world->pChunkManager || !composition ||
        !world->pChunkManager->IsCompositionAllowed(*composition, pGridX, pGridY, pGridZ)) {
        pReady = false;
        return;
    }
    auto record = New<BaseVoxelMeshValueObject>();
    record->UniqueId = mItem->UniqueId;
    record->CatalogId = mItem->Id;
    record->GridX = pGridX;
    record->GridY = pGridY;
    record->GridZ = pGridZ;
    record->Face = mFace;
    record->Rotation = mRotation;
    std::vector<Ref<IntVector>> cells;
    for (const Ref<IntVector>& offset : composition->cells()) {
        // The footprint is stored in world cells: an item at (10, 4, 7) with an offset of (1, 0,
        // 0) lists (11, 4, 7).
        cells.push_back(New<IntVector>(pGridX + offset->pX, pGridY + offset->pY, pGridZ + offset->pZ));
    }
    record->TileList = std::move(cells);
    // The partner is looked up before the new mesh enters the world, so the search cannot return
    // the item being placed.
    mPartner = findPartner(*world);
    // Both records are linked to each other before the mesh is processed below. If the partner has
    // gone or been paired meanwhile, the item is still placed, but alone.
    if (mPartner) {
        Link(*record, mPartnerX, mPartnerY, mPartnerZ);
        Link(*mPartner->pVO, pGridX, pGridY, pGridZ);
    }
    if (type() == TYPE_ACTION_ADD_ONE_WAY_TELEPORTER) {
        // The end is decided by the partner actually found, not by the one named: a portal whose
        // partner has gone becomes a way in and can wait for a way out.
        record->ExtraData->pIsActive = mPartner ? WAY_OUT : WAY_IN;
    }
    mMesh = New<VoxelMeshObject>(VoxelMeshObject::LAYER_WORLD_ENTITIES);
    mMesh->Initialize(record, world->pChunkManager, mItem, nullptr);
    // Processing the second of a pair links the two.
    ArenaMeshPlacement::PutBack(*world, mMesh, true);
}

// Needs mItem, which OnExecute has made sure of. An item that already has a link is turned down,
// so a third item cannot break into a pair.
Ref<VoxelMeshObject> ArenaAddMeshEditorAction::findPartner(const Arena& world) const {
    if (mPartnerX == NO_PARTNER && mPartnerY == NO_PARTNER && mPartnerZ == NO_PARTNER) {
        return nullptr;
    }
    const Ref<VoxelMeshObject> partner = world.GetMeshAt(mPartnerX, mPartnerY, mPartnerZ);
    const auto partnerItem = partner ? As<WorldItemCatalogItemValueObject>(partner->baseCatalogItem()) : nullptr;
    if (!partnerItem || partnerItem->Type != mItem->Type || !partner->pVO || partner->pVO->IsConnectedToOtherObject()) {
        return nullptr;
    }
    return partner;
}

void ArenaAddMeshEditorAction::Link(BaseVoxelMeshValueObject& record, int32_t x, int32_t y, int32_t z) {
    record.ConnectedToGridX = x;
    record.ConnectedToGridY = y;
    record.ConnectedToGridZ = z;
}

void ArenaAddMeshEditorAction::OnUndo() {
    const Ref<Arena> world = RunningWorld();
    if (!world || !mMesh) {
        return;
    }
    // The mesh leaves the world before it is disposed, so the world and the picker do not hold a
    // disposed object.
    ArenaMeshPlacement::TakeOut(*world, mMesh);
    mMesh->Dispose();
    mMesh = nullptr;
    if (mPartner && mPartner->pVO) {
        // Clearing the partner's link makes it a lone item again, which the pair tool will find
        // and offer to the next placement.
        Link(*mPartner->pVO, NO_PARTNER, NO_PARTNER, NO_PARTNER);
    }
    mPartner = nullptr;
}

void ArenaAddMeshEditorAction::InnerToBytearray(ByteArray& bytes) const {
    // The id is -1 when there is no item. The partner cell is written as it was asked for, even if
    // no partner was found there.
    bytes.writeInt(mItem ? mItem->UniqueId : -1);
    bytes.writeInt(pGridX);
    bytes.writeInt(pGridY);
    bytes.writeInt(pGridZ);
    bytes.writeInt(mFace);
    bytes.writeInt(mRotation);
    bytes.writeInt(mPartnerX);
    bytes.writeInt(mPartnerY);
    bytes.writeInt(mPartnerZ);
}

// After an undo the mesh is already disposed and null, so dropping the references is enough in
// both states.
void ArenaAddMeshEditorAction::OnDispose() {
    // A placed item belongs to the world from now on.
    mMesh = nullptr;
    mPartner = nullptr;
    mItem = nullptr;
}

// Removing.

ArenaRemoveMeshEditorAction::ArenaRemoveMeshEditorAction(int32_t x, int32_t y, int32_t z, const Ref<Arena>& world)
    : mLevel(world) {
    pGridX = x;
    pGridY = y;
    pGridZ = z;
    if (world) {
        // The item is noted now because itemId() may be asked before the step runs, and after it
        // has run the cell no longer holds the mesh. An empty cell leaves it null, and itemId()
        // then gives no value.
        if (const Ref<VoxelMeshObject> found = world->GetMeshAt(x, y, z)) {
            mCatalogItem = As<WorldItemCatalogItemValueObject>(found->baseCatalogItem());
        }
    }
}

Ref<BaseEditorAction> ArenaRemoveMeshEditorAction::FromByteArray(ByteArray& bytes,
                                                                 const EditorActionReadContext& context) {
    const int32_t x = bytes.readInt();
    const int32_t y = bytes.readInt();
    const int32_t z = bytes.readInt();
    const Ref<Arena> world = RunningWorld();
    if (!world || !context.IsCell(x, y, z)) {
        return nullptr;
    }
    return New<ArenaRemoveMeshEditorAction>(x, y, z, world);
}

std::optional<std::string> ArenaRemoveMeshEditorAction::itemId() const {
    return mCatalogItem ? std::optional<std::string>(mCatalogItem->Id) : std::nullopt;
}

// Returns null if the world has gone or the cell is empty; otherwise the caller holds the mesh and
// must put it back or dispose it.
Ref<VoxelMeshObject> ArenaRemoveMeshEditorAction::takeOut(int32_t x, int32_t y, int32_t z) {
    const Ref<Arena> world = mLevel.lock();
    const Ref<VoxelMeshObject> mesh = world ? world->GetMeshAt(x, y, z) : nullptr;
    if (mesh) {
        ArenaMeshPlacement::TakeOut(*world, mesh);
    }
    return mesh;
}

void ArenaRemoveMeshEditorAction::OnExecute() {
    mMesh = takeOut(pGridX, pGridY, pGridZ);
    if (!mMesh) {
        pReady = false;
        return;
    }
    // Removing one end of a pair removes the other too, so no item is left linked to an empty
    // cell. The records keep their links while out of the world, which is what lets undo restore
    // the pair.
    if (mMesh->pVO && mMesh->pVO->IsConnectedToOtherObject()) {
        mConnectedMesh =
            takeOut(mMesh->pVO->ConnectedToGridX, mMesh->pVO->ConnectedToGridY, mMesh->pVO->ConnectedToGridZ);
    }
}

void ArenaRemoveMeshEditorAction::OnUndo() {
    const Ref<Arena> world = mLevel.lock();
    if (!world || !mMesh) {
        return;
    }
    // The partner's processing links the pair again, so the item must be back first.
    if (mConnectedMesh) {
        ArenaMeshPlacement::PutBack(*world, mMesh, false);
        ArenaMeshPlacement::PutBack(*world, mConnectedMesh, true);
    } else {
        ArenaMeshPlacement::PutBack(*world, mMesh, true);
    }
    // The meshes belong to the world again. If they were still held here, OnDispose would dispose
    // items that stand in the world.
    mMesh = nullptr;
    mConnectedMesh = nullptr;
}

void ArenaRemoveMeshEditorAction::InnerToBytearray(ByteArray& bytes) const {
    bytes.writeInt(pGridX);
    bytes.writeInt(pGridY);
    bytes.writeInt(pGridZ);
}

void ArenaRemoveMeshEditorAction::OnDispose() {
    // What is still held was removed and never put back, so this step is the one that has to
    // dispose it. After an undo both are null and the loop does nothing.
    for (Ref<VoxelMeshObject>* held : {&mMesh, &mConnectedMesh}) {
        if (*held) {
            (*held)->Dispose();
            *held = nullptr;
        }
    }
    mCatalogItem = nullptr;
}

}  // namespace tl

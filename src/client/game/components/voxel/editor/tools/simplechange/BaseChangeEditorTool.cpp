/*
 * Lets the player tap a block or a placed item and then turn, reshape or recolour it with the
 * change strip. Both kinds of tap end in select, which copies the pick, validates it, sets
 * pOnVoxel and places the selector before the strip is shown beside it. The strip's buttons then
 * act on the stored cell, and their edits go through executeStep, which runs a step and reports it
 * if it is ready. The selector also holds the working orientation, so a block's next rotation is
 * read back from that node.
 */
#include "client/game/components/voxel/editor/tools/simplechange/BaseChangeEditorTool.h"

#include "base/Numbers.h"
#include "client/commonui/ui/picker/ColorPickerPopup.h"
#include "client/config/VoxelConfig.h"
#include "client/constants/ChunkConstants.h"
#include "client/game/components/voxel/Arena.h"
#include "client/game/components/voxel/ChunkManager.h"
#include "client/game/components/voxel/VoxelMeshObject.h"
#include "client/game/components/voxel/VoxelRayCastResult.h"
#include "client/game/components/voxel/editor/ChunkBaseEditor.h"
#include "client/game/components/voxel/editor/MeshRayCastResult.h"
#include "client/game/components/voxel/editor/tools/simplechange/BaseChangeMeshRotationAction.h"
#include "client/game/components/voxel/editor/tools/simplechange/BaseChangeVoxelActions.h"
#include "client/game/components/voxel/editor/tools/simplechange/VoxelSelector.h"
#include "client/game/scenes/editors/EditorScene.h"
#include "client/game/scenes/editors/ui/BaseEditorHUD.h"
#include "client/game/scenes/editors/ui/EditorChangeActionsDisplayer.h"
#include "client/managers/scene/BaseSceneContext.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/content/GameBlocksCatalogItemCollection.h"
#include "client/utils/actions/GameAction.h"
#include "client/utils/session/SessionHelpers.h"
#include "client/utils/session/UserSessionHelper.h"
#include "client/utils/voxel/VoxelComposition.h"
#include "client/utils/voxel/VoxelCompositionPlacement.h"
#include "client/utils/voxel/VoxelMeshOrientationData.h"
#include "client/valueobjects/catalog/BaseVoxelMeshValueObject.h"
#include "client/valueobjects/catalog/VoxelsLayoutCatalogItemValueObject.h"
#include "client/valueobjects/catalog/content/BaseBlockCatalogItemValueObject.h"
#include "client/valueobjects/catalog/content/WorldItemCatalogItemValueObject.h"
#include "fingrelcustom/buttons/BaseButton.h"

namespace tl {
namespace {

/// How closely two unit axes must agree to be the same quarter-turned axis.
constexpr double SAME_AXIS = 0.99;

/// Scratch node for the orientation of a rotation case.
Pivot3D& OrientationScratch() {
    // One node serves every call, so a caller must set its rotation before reading its axes and
    // cannot rely on it after another function here has used it.
    static const Ref<Pivot3D> node = New<Pivot3D>();
    return *node;
}

/// The rotation case whose orientation a node has. Euler angles read back from a node do not name one case
/// uniquely (a heading of 180 reads as turns about X and Z), so the cases are compared by their axes.
int32_t RotationCaseOf(const Pivot3D& node) {
    Vec3 forward;
    Vec3 up;
    node.getDir(forward, true);
    node.getUp(up, true);
    Pivot3D& scratch = OrientationScratch();
    Vec3 caseForward;
    Vec3 caseUp;
    for (int32_t code = 0; code < ChunkConstants::ROTATION_COUNT; ++code) {
        const Vec3& angles = ChunkConstants::VOXEL_ROTATIONS[static_cast<size_t>(code)];
        scratch.setRotation(angles.x, angles.y, angles.z);
        scratch.getDir(caseForward, true);
        scratch.getUp(caseUp, true);
        // Quarter-turned axes have dot products close to 1, 0 or -1, so this threshold separates
        // them and still absorbs rounding error. Both axes are needed, since forward alone leaves
        // the roll about it open. If several cases share an orientation, the lowest code wins.
        if (forward.dot(caseForward) > SAME_AXIS && up.dot(caseUp) > SAME_AXIS) {
            return code;
        }
    }
    // This is reached only when no case matches by its axes; the angles are then rounded to whole
    // numbers for the lookup.
    Vec3 angles;
    node.getRotation(angles);
    return ChunkConstants::GetVoxelRotationByCase(RoundHalfUp(angles.x), RoundHalfUp(angles.y), RoundHalfUp(angles.z));
}

void TurnToCase(Pivot3D& node, int32_t rotationCase) {
    ChunkConstants::Init();
    // A case outside the table, such as -1, becomes case 0, which keeps the index below in range.
    if (rotationCase < 0 || rotationCase >= ChunkConstants::ROTATION_COUNT) {
        rotationCase = 0;
    }
    const Vec3& angles = ChunkConstants::VOXEL_ROTATIONS[static_cast<size_t>(rotationCase)];
    node.setRotation(angles.x, angles.y, angles.z);
}

}  // namespace

BaseChangeEditorTool::BaseChangeEditorTool(const Ref<EditorScene>& scene)
    : BaseEditorTool(scene), mResult(New<VoxelRayCastResult>()) {}

Ref<GameAction> BaseChangeEditorTool::selectedGameAction() const {
    return GameAction::CHANGE_TOOL_SELECTED;
}

bool BaseChangeEditorTool::isCompatible(const Ref<Object>& item) const {
    return static_cast<bool>(As<WorldItemCatalogItemValueObject>(item));
}

// Looked up on each use rather than kept, because the scene is held weakly and its HUD may be
// gone; callers must expect null.
Ref<EditorChangeActionsDisplayer> BaseChangeEditorTool::strip() const {
    const Ref<EditorScene> scene = mEditorScene.lock();
    return scene && scene->pHud ? scene->pHud->pChangeDisplayer : nullptr;
}

// Gives the cell's lowest corner, not its centre; callers that place the selector add half a grid
// step on each axis.
Vec3 BaseChangeEditorTool::cellCorner(int32_t x, int32_t y, int32_t z) const {
    Vec3 corner;
    if (!mChunkManager) {
        return corner;
    }
    mChunkManager->ToWorldPosition(x, y, z, &corner);
    // A world's chunks stand at the scene's origin; a prefab's or a robot's hang below a node of their own.
    const Ref<EditorScene> scene = mEditorScene.lock();
    if (!(scene && scene->pArena) && mChunkManager->sceneRef()) {
        Vec3 node;
        mChunkManager->sceneRef()->getPosition(node, false);
        corner.x += node.x;
        corner.y += node.y;
        corner.z += node.z;
    }
    return corner;
}

void BaseChangeEditorTool::OnEnter() {
    // The selector is made on the first entry and reused by later ones until OnDispose releases
    // it.
    if (!mSelector) {
        mSelector = New<VoxelSelector>();
        if (const Ref<EditorScene> scene = mEditorScene.lock(); scene && scene->pKorvaneView) {
            scene->pKorvaneView->addChild(mSelector);
        }
    }
    resetSelection();
    pShowing = false;
    if (const Ref<EditorChangeActionsDisplayer> buttons = strip()) {
        buttons->Hide();
    }
    mSelector->setShown(false);
}

// Whatever is added here has to be removed in OnRemoveListeners with the same bindings, or the
// tool would go on answering taps after it stops listening.
void BaseChangeEditorTool::OnAddListeners() {
    if (mChunkEditor && !mChunkEditor->pDisposed) {
        mChunkEditor->pSingleVoxelSignal->add(Bind(this, &BaseChangeEditorTool::onVoxelTap));
        mChunkEditor->pSingleMeshSignal->add(Bind(this, &BaseChangeEditorTool::onMeshTap));
        mChunkEditor->pGestureCanceled->add(Bind(this, &BaseChangeEditorTool::onGestureCanceled));
    }
    listenToStrip(true);
}

void BaseChangeEditorTool::OnRemoveListeners() {
    if (mChunkEditor && !mChunkEditor->pDisposed) {
        mChunkEditor->pSingleVoxelSignal->remove(Bind(this, &BaseChangeEditorTool::onVoxelTap));
        mChunkEditor->pSingleMeshSignal->remove(Bind(this, &BaseChangeEditorTool::onMeshTap));
        mChunkEditor->pGestureCanceled->remove(Bind(this, &BaseChangeEditorTool::onGestureCanceled));
    }
    listenToStrip(false);
}

// The four buttons share one handler, which tells them apart by comparing the button it receives
// with the strip's own.
void BaseChangeEditorTool::listenToStrip(bool listen) {
    const Ref<EditorChangeActionsDisplayer> buttons = strip();
    if (!buttons) {
        return;
    }
    for (const Ref<BaseButton>& button :
         {buttons->pRotateXButton, buttons->pRotateYButton, buttons->pShapeButton, buttons->pColorButton}) {
        if (!button) {
            continue;
        }
        if (listen) {
            button->triggeredSignal()->add(Bind(this, &BaseChangeEditorTool::onStripButton));
        } else {
            button->triggeredSignal()->remove(Bind(this, &BaseChangeEditorTool::onStripButton));
        }
    }
}

void BaseChangeEditorTool::onStripButton(const Ref<BaseButton>& button) {
    const Ref<EditorChangeActionsDisplayer> buttons = strip();
    if (!buttons || !button) {
        return;
    }
    if (button == buttons->pRotateXButton) {
        OnRotateXButton();
    } else if (button == buttons->pRotateYButton) {
        OnRotateYButton();
    } else if (button == buttons->pShapeButton) {
        OnShapeButton();
    } else if (button == buttons->pColorButton) {
        OnColorButton();
    }
}

// Hiding keeps the selected cell and its colour; they are cleared on entry, exit and disposal.
// Code that runs while the tool may be hidden therefore cannot take a valid cell to mean that the
// selection is showing.
void BaseChangeEditorTool::OnHide() {
    pShowing = false;
    if (const Ref<EditorChangeActionsDisplayer> buttons = strip()) {
        buttons->Hide();
    }
    if (mSelector) {
        mSelector->setShown(false);
    }
}

void BaseChangeEditorTool::OnExit() {
    resetSelection();
}

void BaseChangeEditorTool::OnDispose() {
    resetSelection();
    if (mSelector) {
        mSelector->Dispose();
        mSelector = nullptr;
    }
    mResult = nullptr;
}

// A negative pGridX is the mark for no selection that GetMesh in the world editor and
// CreateReplaceColorAction test.
void BaseChangeEditorTool::resetSelection() {
    pGridX = -1;
    pGridY = -1;
    pGridZ = -1;
    pType = -1;
    pColor = -1;
}

void BaseChangeEditorTool::Update(double /*time*/, double /*deltaTime*/) {
    if (!pShowing || !mSelector) {
        return;
    }
    // The strip is placed again on every update while a selection shows, so it stays with the
    // selector on screen.
    if (const Ref<EditorChangeActionsDisplayer> buttons = strip()) {
        buttons->Follow(mSelector);
    }
}

void BaseChangeEditorTool::onVoxelTap(const Ref<VoxelRayCastResult>& result, const GestureState& /*state*/) {
    if (result) {
        // This reference keeps the tool alive until select returns, even if something it calls
        // lets go of the tool.
        Ref<BaseChangeEditorTool> self(this);
        select(result);
    }
}

void BaseChangeEditorTool::onMeshTap(const Ref<MeshRayCastResult>& result, const GestureState& /*state*/) {
    const auto mesh = result ? As<VoxelMeshObject>(result->pMesh) : nullptr;
    if (!mesh || !mesh->pVO || !mChunkManager || !mChunkManager->pVoxelsConfig) {
        return;
    }
    Ref<BaseChangeEditorTool> self(this);
    // The item is selected through its anchor cell, as a tap on one of its cells would.
    const Ref<VoxelRayCastResult>& asVoxel = HelperResult();
    // The helper record is shared, so what an earlier use left in it is cleared before the fields
    // are filled.
    asVoxel->Reset();
    asVoxel->hit = true;
    asVoxel->type = ChunkConstants::VOXEL_TYPE_MESH;
    asVoxel->face = mesh->pVO->Face;
    asVoxel->tileX = mesh->pVO->GridX;
    asVoxel->tileY = mesh->pVO->GridY;
    asVoxel->tileZ = mesh->pVO->GridZ;
    const double grid = mChunkManager->pVoxelsConfig->pGridSize;
    // Cell indices become positions by the grid size: with a grid of 2, cell 5 lies at 10.
    asVoxel->worldX = asVoxel->tileX * grid;
    asVoxel->worldY = asVoxel->tileY * grid;
    asVoxel->worldZ = asVoxel->tileZ * grid;
    select(asVoxel);
}

void BaseChangeEditorTool::onGestureCanceled() {
    Hide();
}

void BaseChangeEditorTool::select(const Ref<VoxelRayCastResult>& result) {
    // The picker's record is shared by every pick: the selection keeps a copy.
    mResult->Copy(*result);
    // A miss gets type 0 whatever the record says, so that it matches neither branch below and
    // ends in Hide.
    pType = result->hit ? result->type : 0;
    pGridX = result->tileX;
    pGridY = result->tileY;
    pGridZ = result->tileZ;
    pColor = mChunkManager && result->hit ? mChunkManager->GetVoxelColorCaseInTile(pGridX, pGridY, pGridZ) : -1;
    // For blocks the type is also the tile id that the catalogue is searched by. Validation comes
    // before any change to the selector or the strip.
    if (pType >= ChunkConstants::VOXEL_TYPE_NORMAL && ValidateVoxel(mResult)) {
        pOnVoxel = true;
        OnProcessVoxelTap(mResult);
        CheckUIForVoxel();
        show();
        GameAction::VOXEL_CHANGE_SELECTED->Dispatch();
        return;
    }
    const bool onItem =
        pType == ChunkConstants::VOXEL_TYPE_MESH || pType == ChunkConstants::VOXEL_TYPE_NON_COLLISIONABLE_MESH;
    // The item must also be found through GetMesh, since the steps that follow need the object and
    // not just its cell type.
    if (onItem && ValidateMesh(mResult) && GetMesh()) {
        pOnVoxel = false;
        OnProcessMeshTap(mResult);
        CheckUIForMesh();
        show();
        return;
    }
    // A tap on nothing, or on something that fails validation, closes the selection that was
    // showing.
    Hide();
}

void BaseChangeEditorTool::show() {
    pShowing = true;
    if (const Ref<EditorChangeActionsDisplayer> buttons = strip()) {
        // The selector must exist and already stand at the new cell, so OnEnter and the tap's
        // processing have to come first.
        buttons->Follow(mSelector);
    }
    mSelector->setShown(true);
}

void BaseChangeEditorTool::OnProcessVoxelTap(const Ref<VoxelRayCastResult>& result) {
    if (!mChunkManager || !mChunkManager->pVoxelsConfig || !mSelector) {
        return;
    }
    const double grid = mChunkManager->pVoxelsConfig->pGridSize;
    const Vec3 corner = cellCorner(result->tileX, result->tileY, result->tileZ);
    mSelector->setPosition(corner.x + grid * 0.5, corner.y + grid * 0.5, corner.z + grid * 0.5);
    // The slight excess keeps the selector's faces from coinciding with the block's, which would
    // make them flicker. A grid size of 1 gives a scale of 1.01.
    const double scale = grid + 0.01;
    mSelector->setScale(scale, scale, scale);
    TurnToCase(*mSelector, mChunkManager->GetVoxelRotationCaseInTile(result->tileX, result->tileY, result->tileZ));
}

// Shape and rotation are read from the chunks rather than from the pick, so this can be called
// again after an edit to bring the strip and the selector up to date.
void BaseChangeEditorTool::CheckUIForVoxel() {
    if (!mChunkManager) {
        return;
    }
    const int32_t shape = mChunkManager->GetVoxelShapeInTile(pGridX, pGridY, pGridZ);
    const Ref<BaseBlockCatalogItemValueObject> block = CatalogsModel::pGameBlocksCatalog->GetValueObjectByTileId(pType);
    pDefaultColor = -1;
    if (block) {
        const auto colors = block->DefaultColors();
        // The default is the first of the block's default colours, or -1 if it has none.
        pDefaultColor = colors && !colors->empty() ? static_cast<int32_t>(colors->front()) : -1;
    }
    if (const Ref<EditorChangeActionsDisplayer> buttons = strip(); buttons && block) {
        // A block that cannot be coloured passes -1 in place of its type, and the last argument is
        // true only when the block has no forced shape.
        buttons->ShowForVoxel(block->Colorizable ? pType : -1, shape, block->RotateX, block->Rotate,
                              block->ForcedShape == -1);
    }
    if (mSelector) {
        mSelector->ChangeShape(shape);
        TurnToCase(*mSelector, mChunkManager->GetVoxelRotationCaseInTile(pGridX, pGridY, pGridZ));
    }
}

void BaseChangeEditorTool::OnRotateXButton() {
    // The X button turns about the axis (0, 1, 0) and the Y button about (1, 0, 0); the names do
    // not follow the axes.
    rotate(Vec3(0, 1, 0));
}

void BaseChangeEditorTool::OnRotateYButton() {
    rotate(Vec3(1, 0, 0));
}

void BaseChangeEditorTool::rotate(const Vec3& axis) {
    if (!pShowing || !mSelector) {
        return;
    }
    Ref<BaseChangeEditorTool> self(this);
    // The turn is applied to the selector first, because rotateBlock works out the new case from
    // the selector's orientation.
    mSelector->rotateAxis(QUARTER_TURN, axis, false);
    if (pOnVoxel) {
        rotateBlock();
    } else {
        rotateMesh();
    }
}

void BaseChangeEditorTool::rotateBlock() {
    const int32_t rotationCase = RotationCaseOf(*mSelector);
    // Setting the exact angles of the case found removes the small error of the turn, so repeated
    // turns do not drift away from the table.
    TurnToCase(*mSelector, rotationCase);
    // The rotation of a slope is remembered for the session, and slopeRotationFor offers it to the
    // next block that is made a slope.
    if (mChunkManager->GetVoxelShapeInTile(pGridX, pGridY, pGridZ) == VoxelSelector::SHAPE_SLOPE) {
        UserSessionHelper::pEditor->pLastSlopeRotationCase = rotationCase;
    }
    executeStep(New<BaseChangeVoxelRotationAction>(pGridX, pGridY, pGridZ, rotationCase));
}

void BaseChangeEditorTool::rotateMesh() {
    const Ref<VoxelMeshObject> mesh = GetMesh();
    if (!mesh || !mesh->pVO || !mesh->pVoxelMeshCatalogItem) {
        return;
    }
    BaseVoxelMeshValueObject& record = *mesh->pVO;
    const Ref<VoxelMeshOrientationData> orientations = mesh->pVoxelMeshCatalogItem->OrientationData();
    const VoxelMeshOrientationData::CompositionList* compositions =
        orientations ? orientations->GetCompositionsPerFace(record.Face) : nullptr;
    // With fewer than two compositions for this face there is no other orientation to turn to.
    if (!compositions || compositions->size() < 2) {
        return;
    }
    // The item's own cells must not block its next orientation while it is searched.
    const std::vector<CompositionDataEntry> cells = record.TileCells();
    mChunkManager->RemoveTileList(&cells);
    const Ref<VoxelCompositionPlacement> next =
        mChunkManager->GetNextRotation(record.GridX, record.GridY, record.GridZ, *compositions, record.Rotation);
    const int32_t tile = mesh->pVoxelMeshCatalogItem->Collide ? ChunkConstants::VOXEL_TYPE_MESH
                                                              : ChunkConstants::VOXEL_TYPE_NON_COLLISIONABLE_MESH;
    // The cells go back before any of the returns below. Returning earlier would leave the item
    // standing with its cells empty in the grid. The tile type is worked out again from whether
    // the item collides.
    mChunkManager->AddTileList(&cells, tile);
    // Getting the current index back means that no other orientation was found, so no step is
    // made.
    if (!next || !next->pComposition || next->pCompositionIndex == record.Rotation) {
        return;
    }
    executeStep(New<BaseChangeMeshRotationAction>(mesh, next->pCompositionIndex));
}

int32_t BaseChangeEditorTool::slopeRotationFor(bool freelyRotating) const {
    const int32_t last = UserSessionHelper::pEditor->pLastSlopeRotationCase;
    if (freelyRotating) {
        return last;
    }
    // A block that does not turn freely keeps its slope upright.
    Pivot3D& scratch = OrientationScratch();
    TurnToCase(scratch, last);
    Vec3 up;
    scratch.getUp(up, true);
    // The y part of the up axis is 1 for an upright slope, 0 for one on its side and -1 for one
    // upside down; a slope that falls below the limit gets case 0 instead.
    return up.y < UPRIGHT_SLOPE_MIN_Y ? 0 : last;
}

void BaseChangeEditorTool::OnShapeButton() {
    if (!pShowing || !pOnVoxel || !mChunkManager) {
        return;
    }
    Ref<BaseChangeEditorTool> self(this);
    // The button switches between two shapes: a full block becomes a slope, and any other shape
    // becomes full.
    const int32_t shape = mChunkManager->GetVoxelShapeInTile(pGridX, pGridY, pGridZ) == VoxelSelector::SHAPE_FULL
                              ? VoxelSelector::SHAPE_SLOPE
                              : VoxelSelector::SHAPE_FULL;
    Ref<BaseEditorAction> rotation;
    if (shape == VoxelSelector::SHAPE_SLOPE) {
        const Ref<BaseBlockCatalogItemValueObject> block =
            CatalogsModel::pGameBlocksCatalog->GetValueObjectByTileId(pType);
        // The rotation is written before the shape. A block missing from the catalogue counts as
        // one that does not turn freely, so its slope stays upright.
        rotation = New<BaseChangeVoxelRotationAction>(pGridX, pGridY, pGridZ, slopeRotationFor(block && block->Rotate));
        executeStep(rotation);
    }
    const Ref<BaseEditorAction> step = New<BaseChangeVoxelShapeAction>(pGridX, pGridY, pGridZ, shape);
    step->pNext = rotation;
    executeStep(step);
    // Both the shape and the rotation may have changed, so the strip and the selector are read
    // afresh from the chunks.
    CheckUIForVoxel();
}

void BaseChangeEditorTool::OnColorButton() {
    if (!pShowing || !pOnVoxel) {
        return;
    }
    // A block without a colour of its own opens the picker on its default; if that is -1 as well,
    // the picker opens on 0xFFFFFF.
    const int32_t color = pColor == ChunkConstants::VOXEL_COLOR_NONE ? pDefaultColor : pColor;
    ColorPickerPopup::OpenWith(Bind(this, &BaseChangeEditorTool::CreateReplaceColorAction),
                               static_cast<uint32_t>(color < 0 ? 0xFFFFFF : color));
}

void BaseChangeEditorTool::CreateReplaceColorAction(uint32_t color) {
    // The picker calls back later, when the selection may have changed. After an exit pGridX is -1
    // and the colour is ignored, as it is when an item is now selected.
    if (pGridX < 0 || !pOnVoxel) {
        return;
    }
    Ref<BaseChangeEditorTool> self(this);
    // Keeping the new colour lets the picker open on it the next time.
    pColor = static_cast<int32_t>(color);
    executeStep(New<BaseChangeVoxelColorAction>(pGridX, pGridY, pGridZ, pColor));
}

void BaseChangeEditorTool::executeStep(const Ref<BaseEditorAction>& step) {
    step->Execute();
    // Listeners receive a step that has already been applied; one that is not ready is not
    // reported.
    if (step->pReady && pActionExecuted) {
        pActionExecuted->dispatch(step);
    }
}

// The world editor.

Ref<VoxelMeshObject> ArenaChangeEditorTool::GetMesh() const {
    const Ref<EditorScene> scene = mEditorScene.lock();
    if (!scene || !scene->sceneContext() || pGridX < 0) {
        return nullptr;
    }
    // The item is looked up by cell each time instead of being stored, so a removed item is not
    // held on to.
    return As<VoxelMeshObject>(scene->sceneContext()->GetMeshAtGrid(pGridX, pGridY, pGridZ));
}

void ArenaChangeEditorTool::OnProcessMeshTap(const Ref<VoxelRayCastResult>& /*result*/) {
    const Ref<VoxelMeshObject> mesh = GetMesh();
    if (!mesh || !mesh->pVO || !mSelector || !mChunkManager || !mChunkManager->pVoxelsConfig) {
        return;
    }
    const double grid = mChunkManager->pVoxelsConfig->pGridSize;
    // The selector marks the item's anchor cell alone, as an unturned full cube, whatever the
    // item's size or rotation. The shape and rotation are reset because an earlier block may have
    // left the selector turned or sloped.
    const Vec3 corner = cellCorner(mesh->pVO->GridX, mesh->pVO->GridY, mesh->pVO->GridZ);
    mSelector->setPosition(corner.x + grid * 0.5, corner.y + grid * 0.5, corner.z + grid * 0.5);
    mSelector->setScale(grid + 0.01, grid + 0.01, grid + 0.01);
    mSelector->setRotation(0, 0, 0);
    mSelector->ChangeShape(VoxelSelector::SHAPE_FULL);
}

void ArenaChangeEditorTool::CheckUIForMesh() {
    if (const Ref<EditorChangeActionsDisplayer> buttons = strip()) {
        buttons->ShowForMesh(GetMesh());
    }
}

// The prefab editor.

PrefabChangeEditorTool::PrefabChangeEditorTool(const Ref<UserPrefabValueObject>& prefab, const Ref<EditorScene>& scene)
    : BaseChangeEditorTool(scene), mPrefab(prefab) {}

}  // namespace tl

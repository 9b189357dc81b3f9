/*
 * Lets the player place a cube over the voxels and cut, copy or delete the blocks in it. Gestures
 * and the vertical control change mRecord, whose tile is the corner that area() combines with the
 * edge and the floor. Deleting runs a DeletePrefabAreaAction on that area; copying and cutting
 * first extract it as a prefab, then pass it through handOver and offer to the editor state, which
 * is switched to its add tool. In a connected world editor, handOver has the room store the prefab
 * first, so the offer comes with the answer.
 */
#include "client/game/components/voxel/editor/tools/selectprefab/SelectPrefabTool.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "base/Log.h"
#include "client/config/PrefabAreaConfig.h"
#include "client/config/VoxelConfig.h"
#include "client/constants/ChunkConstants.h"
#include "client/game/components/editor/BaseEditorState.h"
#include "client/game/components/meshes/DynamicMesh.h"
#include "client/game/components/meshes/KorvaneRendererAlphaList.h"
#include "client/game/components/voxel/ChunkManager.h"
#include "client/game/components/voxel/VoxelRayCastResult.h"
#include "client/game/components/voxel/editor/ChunkBaseEditor.h"
#include "client/game/components/voxel/editor/tools/EditorToolConfig.h"
#include "client/game/components/voxel/editor/tools/selectprefab/DeletePrefabAreaAction.h"
#include "client/game/scenes/editors/ArenaCreatorScene.h"
#include "client/game/scenes/editors/EditorScene.h"
#include "client/game/scenes/editors/ui/EditorChangeActionsDisplayer.h"
#include "client/managers/scene/BaseSceneContext.h"
#include "client/managers/scene/SceneStateManager.h"
#include "client/online/controller/ConnectionController.h"
#include "client/online/services/PrefabService.h"
#include "client/online/services/ServiceManager.h"
#include "client/valueobjects/user/UserPrefabValueObject.h"
#include "engine3d/Pivot3D.h"
#include "fingrelcustom/buttons/BaseButton.h"

namespace tl {

// Layers up to and including mFloor are left out of the area. The floor is read once here; without
// a scene context it is -1, which leaves out none from layer 0 up.
SelectPrefabTool::SelectPrefabTool(const Ref<EditorScene>& scene)
    : BaseAddMovementEditorTool(scene),
      mFloor(scene && scene->sceneContext() ? scene->sceneContext()->GetMinimumHeightVoxel() : -1),
      mFollow(New<Pivot3D>()), mRecord(New<VoxelRayCastResult>()) {}

// Maps a brush size to the cube's edges and the prefab layouts; an unknown size gets the first
// entry. The table is static, so the returned reference stays valid. No edge in it exceeds
// DeletePrefabAreaAction::MAX_EDGE, above which a co-editor would refuse the delete step.
const SelectPrefabTool::AreaKind& SelectPrefabTool::KindFor(int32_t brush) {
    static constexpr AreaKind KINDS[] = {{1, 8, 4, "prefab_layout_01", "prefab_layout_04"},
                                         {2, 16, 8, "prefab_layout_02", "prefab_layout_05"},
                                         {4, 32, 16, "prefab_layout_03", "prefab_layout_06"}};
    for (const AreaKind& kind : KINDS) {
        if (kind.brush == brush) {
            return kind;
        }
    }
    return KINDS[0];
}

bool SelectPrefabTool::inWorldEditor() const {
    return static_cast<bool>(ArenaCreatorScene::current());
}

int32_t SelectPrefabTool::cornerX() const {
    return mRecord->tileX;
}

int32_t SelectPrefabTool::cornerY() const {
    return mRecord->tileY;
}

int32_t SelectPrefabTool::cornerZ() const {
    return mRecord->tileZ;
}

// The same brush gives a different edge in the world editor than elsewhere. Without a config,
// brush 1 is assumed.
void SelectPrefabTool::updateEdge() {
    const AreaKind& kind = KindFor(mConfig ? mConfig->pSize : 1);
    mEdge = inWorldEditor() ? kind.worldEdge : kind.otherEdge;
}

void SelectPrefabTool::setConfig(const Ref<EditorToolConfig>& config) {
    BaseAddMovementEditorTool::setConfig(config);
    updateEdge();
    // A shown cube is resized at once and keeps its corner, so it grows or shrinks towards the far
    // side.
    if (mShown) {
        placeAt(mRecord->tileX, mRecord->tileY, mRecord->tileZ);
    }
}

void SelectPrefabTool::OnEnter() {
    if (!mCube) {
        mCube = New<DynamicMesh>(SELECTOR_NAME, SELECTOR_LAYER);
        mCube->Load(SELECTOR_MESH);
    }
    updateEdge();
    mDragging = false;
    int32_t x = 0;
    int32_t y = 0;
    int32_t z = 0;
    const Ref<EditorScene> scene = mEditorScene.lock();
    const auto state =
        scene && scene->pStateManager ? As<BaseEditorState>(scene->pStateManager->pCurrentState) : nullptr;
    // The state is asked for an empty cell in the world editor alone. If there is none, the three
    // values are replaced together by the middle of a chunk, on the first layer above the floor: a
    // floor of -1 gives layer 0, a floor of 3 gives layer 4.
    if (!(inWorldEditor() && state && state->GetValidEmptyTile(x, y, z))) {
        const int32_t half = (mChunkManager && mChunkManager->pVoxelsConfig ? mChunkManager->pVoxelsConfig->pChunkSize
                                                                            : VoxelConfig::DEFAULT_CHUNK_SIZE) /
                             2;
        x = half;
        y = std::max(0, mFloor + 1);
        z = half;
    }
    // As if the top of the cell below the start cell had been tapped.
    mRecord->Reset();
    mRecord->hit = true;
    mRecord->face = ChunkBaseEditor::FACE_TOP;
    mRecord->tileX = x;
    mRecord->tileY = y - 1;
    mRecord->tileZ = z;
    placeAt(x, y, z);
    show();
}

void SelectPrefabTool::OnAddListeners() {
    BaseAddMovementEditorTool::OnAddListeners();
    // A disposed editor is left alone, here and on removal.
    if (mChunkEditor && !mChunkEditor->pDisposed) {
        mChunkEditor->pContinuousVoxelSignal->add(Bind(this, &SelectPrefabTool::onDrag));
        mChunkEditor->pGestureEnded->add(Bind(this, &SelectPrefabTool::onGestureOver));
        mChunkEditor->pGestureCanceled->add(Bind(this, &SelectPrefabTool::onGestureOver));
    }
    listenToButtons(true);
}

void SelectPrefabTool::OnRemoveListeners() {
    BaseAddMovementEditorTool::OnRemoveListeners();
    if (mChunkEditor && !mChunkEditor->pDisposed) {
        mChunkEditor->pContinuousVoxelSignal->remove(Bind(this, &SelectPrefabTool::onDrag));
        mChunkEditor->pGestureEnded->remove(Bind(this, &SelectPrefabTool::onGestureOver));
        mChunkEditor->pGestureCanceled->remove(Bind(this, &SelectPrefabTool::onGestureOver));
    }
    listenToButtons(false);
}

void SelectPrefabTool::listenToButtons(bool listen) {
    const Ref<EditorChangeActionsDisplayer> buttons = changeButtons();
    // The flag keeps the handlers from being added twice. Without a displayer it stays unchanged,
    // so a later call can still attach them.
    if (!buttons || listen == mButtonsHeard) {
        return;
    }
    mButtonsHeard = listen;
    for (const Ref<BaseButton>& button :
         {buttons->pCutButton, buttons->pCancelButton, buttons->pCopyButton, buttons->pDeleteButton}) {
        if (!button) {
            continue;
        }
        if (listen) {
            button->triggeredSignal()->add(Bind(this, &SelectPrefabTool::onButton));
        } else {
            button->triggeredSignal()->remove(Bind(this, &SelectPrefabTool::onButton));
        }
    }
}

// One handler serves the four buttons and tells them apart by identity.
void SelectPrefabTool::onButton(const Ref<BaseButton>& button) {
    const Ref<EditorChangeActionsDisplayer> buttons = changeButtons();
    if (!buttons || !button) {
        return;
    }
    // Cut and copy can switch the editor to another tool, so this reference keeps the tool alive
    // until the handler returns.
    Ref<SelectPrefabTool> self(this);
    if (button == buttons->pCutButton) {
        OnCutButton();
    } else if (button == buttons->pCancelButton) {
        OnCancelButton();
    } else if (button == buttons->pCopyButton) {
        OnCopyButton();
    } else if (button == buttons->pDeleteButton) {
        OnDeleteButton();
    }
}

void SelectPrefabTool::placeAt(int32_t x, int32_t y, int32_t z) {
    if (!mCube || !mChunkManager || !mChunkManager->pVoxelsConfig) {
        return;
    }
    const double grid = mChunkManager->pVoxelsConfig->pGridSize;
    // With a grid size of 1 and an edge of 8 the cube measures 8: it is drawn 8.1 wide, and its
    // centre lies 4 from the corner on each axis.
    const double size = grid * mEdge;
    Vec3 corner;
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
    mCube->setScale(0.1 + size, 0.1 + size, 0.1 + size);
    mCube->setPosition(corner.x + size * 0.5, corner.y + size * 0.5, corner.z + size * 0.5);
    // The change buttons follow this pivot, not the cube, so the two have to move together.
    mFollow->setPosition(corner.x + size * 0.5, corner.y + size * 0.5, corner.z + size * 0.5);
}

void SelectPrefabTool::show() {
    const Ref<EditorScene> scene = mEditorScene.lock();
    if (mCube && scene && scene->pKorvaneView && !mCube->parent()) {
        scene->pKorvaneView->addChild(mCube);
    }
    // Drag events call this method repeatedly; mShown keeps the cube from entering the alpha list
    // more than once. The view is checked separately above, because OnHide leaves the cube
    // attached there.
    if (mCube && !mShown) {
        KorvaneRendererAlphaList::GetInstance()->Add(mCube);
    }
    mShown = true;
    if (const Ref<EditorChangeActionsDisplayer> buttons = changeButtons()) {
        buttons->ShowForSelectTool();
        buttons->Follow(mFollow, 0, 5, 0);
    }
}

// Tells whether the gesture's ray passes through the cube. The box tested is the exact one,
// without the 0.1 added for drawing.
bool SelectPrefabTool::rayHitsCube(const VoxelRayCastResult& result) const {
    if (!mCube || !mShown || !mChunkManager || !mChunkManager->pVoxelsConfig) {
        return false;
    }
    const double grid = mChunkManager->pVoxelsConfig->pGridSize;
    const double half = grid * mEdge * 0.5;
    Vec3 centre;
    mCube->getPosition(centre, false);
    const double origin[3] = {result.from.x, result.from.y, result.from.z};
    const double direction[3] = {result.dir.x, result.dir.y, result.dir.z};
    const double middle[3] = {centre.x, centre.y, centre.z};
    // Starting at 0 limits the test to what lies ahead: a cube behind the origin has a negative
    // leave and counts as missed, while a ray that starts inside hits.
    double enter = 0;
    double leave = std::numeric_limits<double>::max();
    // The slab test of a ray against the cube's box.
    for (int axis = 0; axis < 3; ++axis) {
        const double low = middle[axis] - half;
        const double high = middle[axis] + half;
        // A ray parallel to this pair of faces cannot be divided by its direction. It misses if it
        // starts outside the slab; otherwise this axis sets no limit.
        if (direction[axis] == 0) {
            if (origin[axis] < low || origin[axis] > high) {
                return false;
            }
            continue;
        }
        double t1 = (low - origin[axis]) / direction[axis];
        double t2 = (high - origin[axis]) / direction[axis];
        // A negative direction meets the far face first. For a slab from 4 to 8, origin 10 and
        // direction -2, t1 is 3 and t2 is 1; swapped, the ray is inside from 1 to 3.
        if (t1 > t2) {
            std::swap(t1, t2);
        }
        enter = std::max(enter, t1);
        leave = std::min(leave, t2);
        // The ray has to be inside the three slabs at the same time, so an empty common interval
        // means a miss.
        if (enter > leave) {
            return false;
        }
    }
    return true;
}

void SelectPrefabTool::onDrag(const Ref<VoxelRayCastResult>& result, const GestureState& /*state*/) {
    if (!result) {
        return;
    }
    Ref<SelectPrefabTool> self(this);
    // Once the gesture has caught the cube, the cube follows the ray over cells of any type until
    // the gesture ends or is cancelled.
    if (mDragging) {
        mRecord->Copy(*result);
        placeAt(mRecord->tileX, mRecord->tileY, mRecord->tileZ);
    } else {
        // The hit test has to run before placeAt, as it asks about the cube where the player saw
        // it. Until it succeeds, it is repeated with each event of the gesture.
        mDragging = rayHitsCube(*result);
        // Cells of placed items and of running animations leave the area where it is.
        if (result->type == ChunkConstants::VOXEL_TYPE_NOT_VISIBLE ||
            result->type >= ChunkConstants::VOXEL_TYPE_NORMAL) {
            mRecord->Copy(*result);
            placeAt(mRecord->tileX, mRecord->tileY, mRecord->tileZ);
        }
    }
    show();
}

// Serves both the end and the cancelling of a gesture; the next one has to catch the cube anew.
void SelectPrefabTool::onGestureOver() {
    mDragging = false;
}

void SelectPrefabTool::AddYAndShowItem(int32_t difY) {
    // The shift is applied to the cell to add to, and the tile is read from the record after it,
    // so the order of these two lines matters.
    mRecord->setToAddTileY(mRecord->toAddTileY() + difY);
    placeAt(mRecord->tileX, mRecord->tileY, mRecord->tileZ);
}

// Built anew from the current record at each call, so a step keeps the area as it was when its
// button was pressed, even if the cube moves on.
PrefabAreaConfig SelectPrefabTool::area() const {
    return PrefabAreaConfig(mRecord->tileX, mRecord->tileY, mRecord->tileZ, mEdge, mFloor);
}

// Returns null without a chunk manager, and copy and cut then stop. The layout and the group
// follow the same world test as the edge.
Ref<UserPrefabValueObject> SelectPrefabTool::extract() const {
    if (!mChunkManager) {
        return nullptr;
    }
    const AreaKind& kind = KindFor(mConfig ? mConfig->pSize : 1);
    const bool world = inWorldEditor();
    return mChunkManager->ExtractAsPrefab(area(), world ? kind.worldLayout : kind.otherLayout,
                                          world ? WORLD_PREFAB_GROUP : ROBOT_PART_GROUP);
}

void SelectPrefabTool::runStep(const Ref<BaseEditorAction>& step) {
    step->Execute();
    // Deleting in an area without blocks changes nothing, so no step is dispatched for it.
    if (step->pReady && pActionExecuted) {
        pActionExecuted->dispatch(step);
    }
}

void SelectPrefabTool::OnDeleteButton() {
    Ref<SelectPrefabTool> self(this);
    runStep(New<DeletePrefabAreaAction>(area()));
}

// Finds where the extracted blocks begin. It uses the chunk manager unchecked, so it may be called
// only after extract() has returned a prefab, which implies that there is one.
PrefabAreaConfig SelectPrefabTool::blocksCorner() const {
    // The prefab keeps its blocks from their lowest corner on, which the area's corner need not be.
    PrefabAreaConfig corner = area();
    int32_t low[3] = {INT32_MAX, INT32_MAX, INT32_MAX};
    for (int32_t dy = 0; dy < mEdge; ++dy) {
        const int32_t y = corner.pY + dy;
        // Layers up to the floor are passed over, as the delete step does, so blocks there do not
        // pull the corner down.
        if (y <= mFloor) {
            continue;
        }
        for (int32_t dz = 0; dz < mEdge; ++dz) {
            for (int32_t dx = 0; dx < mEdge; ++dx) {
                const int32_t x = corner.pX + dx;
                const int32_t z = corner.pZ + dz;
                if (mChunkManager->IsInsideGrid(x, y, z) &&
                    mChunkManager->GetVoxelInTile(x, y, z) >= ChunkConstants::VOXEL_TYPE_NORMAL) {
                    // The axes are minimised independently: blocks at (6, 2, 9) and (7, 1, 5) give
                    // the corner (6, 1, 5), where no block needs to stand.
                    low[0] = std::min(low[0], x);
                    low[1] = std::min(low[1], y);
                    low[2] = std::min(low[2], z);
                }
            }
        }
    }
    // The three values are set together, so testing one is enough. If no block was found, the
    // area's own corner is returned; the edge and the floor stay those of the area in both cases.
    if (low[0] != INT32_MAX) {
        corner.pX = low[0];
        corner.pY = low[1];
        corner.pZ = low[2];
    }
    return corner;
}

void SelectPrefabTool::OnCopyButton() {
    Ref<SelectPrefabTool> self(this);
    const Ref<UserPrefabValueObject> prefab = extract();
    if (!prefab) {
        return;
    }
    // The copy is offered COPY_SHIFT cells off on each axis, so it does not lie exactly on its
    // source, which stays in place.
    PrefabAreaConfig offered = blocksCorner();
    offered.pX += COPY_SHIFT;
    offered.pY += COPY_SHIFT;
    offered.pZ += COPY_SHIFT;
    handOver(prefab, offered);
}

void SelectPrefabTool::OnCutButton() {
    Ref<SelectPrefabTool> self(this);
    const Ref<UserPrefabValueObject> prefab = extract();
    if (!prefab) {
        return;
    }
    // The corner has to be found before the delete step runs: afterwards the blocks are gone, and
    // the search would fall back to the area's corner. Unlike a copy, the cut prefab is offered
    // where it stood.
    const PrefabAreaConfig offered = blocksCorner();
    runStep(New<DeletePrefabAreaAction>(area()));
    handOver(prefab, offered);
}

void SelectPrefabTool::handOver(const Ref<UserPrefabValueObject>& prefab, const PrefabAreaConfig& offeredAt) {
    // Outside the world editor, or without a connection or the service, there is no room to store
    // the prefab, and it is offered at once.
    if (!inWorldEditor() || !isGameConnectionReady() || !ServiceManager::pPrefabService) {
        offer(prefab, offeredAt);
        return;
    }
    // In a co-building room the room stores the copy, and the co-editors fetch it by its id: a copied area can be
    // larger than a message holds. Refused, it travels with its data.
    const Ref<SelectPrefabTool> self(this);
    ServiceManager::pPrefabService->CreateTemporaryPrefab(
        prefab, [self, prefab, offeredAt](const Value&) { self->offer(prefab, offeredAt); },
        [self, prefab, offeredAt](const Ref<ServerError>&) {
            LogWarn("area selection: the room did not store the copied area; it goes with its data");
            // Resetting the id makes PrefabAddEditorAction choose the form that carries the data
            // instead of an id that the room does not know.
            prefab->ContentId = UserContentValueObject::UNSAVED_CONTENT_ID;
            self->offer(prefab, offeredAt);
        });
}

void SelectPrefabTool::offer(const Ref<UserPrefabValueObject>& prefab, const PrefabAreaConfig& offeredAt) {
    const Ref<EditorScene> scene = mEditorScene.lock();
    // The state is looked up when the offer is made, not when the button was pressed, as the
    // room's answer may come after a change of state. If the current state is no editor state,
    // nothing is offered.
    const auto state =
        scene && scene->pStateManager ? As<BaseEditorState>(scene->pStateManager->pCurrentState) : nullptr;
    if (!state) {
        return;
    }
    state->OnItemFromShop(prefab, offeredAt);
    state->ChangeToolById(BaseEditorState::TOOL_ADD);
}

void SelectPrefabTool::OnCancelButton() {
    Hide();
}

void SelectPrefabTool::OnHide() {
    if (const Ref<EditorChangeActionsDisplayer> buttons = changeButtons()) {
        buttons->Hide();
    }
    // The cube leaves the alpha list if it was shown; clearing mShown makes a second call skip the
    // removal and lets show() add the cube again.
    if (mCube && mShown) {
        KorvaneRendererAlphaList::GetInstance()->Remove(mCube);
    }
    mShown = false;
}

void SelectPrefabTool::OnExit() {
    const Ref<EditorScene> scene = mEditorScene.lock();
    if (const auto state =
            scene && scene->pStateManager ? As<BaseEditorState>(scene->pStateManager->pCurrentState) : nullptr) {
        // On leaving, the brush button is given as many choices as there are tool configs.
        state->SetBrushButtonPossibleChoices(static_cast<int32_t>(EditorToolConfig::POSSIBLE_CONFIGS().size()));
    }
}

void SelectPrefabTool::OnDispose() {
    BaseAddMovementEditorTool::OnDispose();
    // OnHide has to run while mCube still exists, so that the alpha list lets go of the mesh
    // before it is detached and disposed of.
    OnHide();
    if (mCube) {
        if (mCube->parent()) {
            mCube->parent()->removeChild(mCube);
        }
        mCube->Dispose();
        mCube = nullptr;
    }
    mFollow = nullptr;
}

}  // namespace tl

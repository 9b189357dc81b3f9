/*
 * Turns one drag into one line of blocks. Each drag event updates the end cell, the block to build
 * with and the preview; the event that begins the gesture also fixes the origin. Release makes a
 * LineEditorAction from these fields, executes it and dispatches it, while a cancel only hides the
 * preview. The two end cubes and the rod are kept between lines and are moved in and out of the
 * far-to-near pass, with one flag for each that records whether it is in.
 */
#include "client/game/components/voxel/editor/tools/directline/LineTool.h"

#include <cmath>
#include <cstdlib>

#include "client/config/VoxelConfig.h"
#include "client/constants/ChunkConstants.h"
#include "client/game/components/meshes/DynamicMesh.h"
#include "client/game/components/meshes/KorvaneRendererAlphaList.h"
#include "client/game/components/voxel/ChunkManager.h"
#include "client/game/components/voxel/SimpleVoxelMesh.h"
#include "client/game/components/voxel/VoxelRayCastResult.h"
#include "client/game/components/voxel/editor/ChunkBaseEditor.h"
#include "client/game/components/voxel/editor/tools/EditorToolConfig.h"
#include "client/game/components/voxel/editor/tools/directline/LineEditorAction.h"
#include "client/game/scenes/editors/EditorScene.h"
#include "client/utils/Utils.h"
#include "client/utils/voxel/managers/WorldChunkManager.h"
#include "client/valueobjects/catalog/content/BaseBlockCatalogItemValueObject.h"
#include "engine3d/Input3D.h"
#include "engine3d/Mesh3D.h"
#include "engine3d/Surface3D.h"
#include "engine3d/materials/Shader3D.h"
#include "engine3d/materials/ShaderFilters.h"
#include "fingrelcustom/core/GestureState.h"
#include "platform/stage/KeyCode.h"

namespace tl {
namespace {

/// The block types whose blocks push along their facing.
constexpr std::string_view CONVEYOR_TYPE = "6";
constexpr std::string_view BOOST_TYPE = "12";

}  // namespace

LineTool::LineTool(const Ref<EditorScene>& scene, bool useOffsets)
    : BaseEditorTool(scene), mUseOffsets(useOffsets), mLastResult(New<VoxelRayCastResult>()) {}

bool LineTool::isCompatible(const Ref<Object>& item) const {
    return As<BaseBlockCatalogItemValueObject>(item) != nullptr;
}

void LineTool::OnEnter() {
    // Clears the origin and the first stage, so that entering the tool never continues an earlier
    // line.
    OnHide();
    SelectNextAvailableBlock();
}

void LineTool::OnAddListeners() {
    if (mChunkEditor && !mChunkEditor->pDisposed) {
        mChunkEditor->pContinuousVoxelSignal->add(Bind(this, &LineTool::onDrag));
        mChunkEditor->pGestureEnded->add(Bind(this, &LineTool::onGestureEnded));
        mChunkEditor->pGestureCanceled->add(Bind(this, &LineTool::onGestureCanceled));
    }
}

void LineTool::OnRemoveListeners() {
    if (mChunkEditor && !mChunkEditor->pDisposed) {
        mChunkEditor->pContinuousVoxelSignal->remove(Bind(this, &LineTool::onDrag));
        mChunkEditor->pGestureEnded->remove(Bind(this, &LineTool::onGestureEnded));
        mChunkEditor->pGestureCanceled->remove(Bind(this, &LineTool::onGestureCanceled));
    }
}

void LineTool::onDrag(const Ref<VoxelRayCastResult>& result, const GestureState& state) {
    if (!result) {
        return;
    }
    mBlocksUndo = true;
    // Update replays the drag with mLastResult itself, which needs no copy. Other results are
    // copied, so that the replay does not depend on what later happens to the caller's object.
    if (result != mLastResult) {
        mLastResult->Copy(*result);
    }
    // A brush cube grows towards plus from its cell. On the three faces where that would push it
    // back into the block that was hit, the cell moves by the size less one: with size 3 on the
    // left face, an x of 9 becomes 7, and the cube fills 7 to 9.
    const int32_t grow = (mConfig ? mConfig->pSize : 1) - 1;
    mEndX = result->toAddTileX();
    mEndY = result->toAddTileY();
    mEndZ = result->toAddTileZ();
    if (result->face == ChunkConstants::FACE_LEFT) {
        mEndX -= grow;
    } else if (result->face == ChunkConstants::FACE_BACK) {
        mEndZ -= grow;
    } else if (result->face == ChunkConstants::FACE_BOTTOM) {
        mEndY -= grow;
    }
    const Ref<BaseBlockCatalogItemValueObject> block = selectedBlock();
    if (!block) {
        return;
    }
    // The state is compared by address, against the one BEGAN object. A gesture that begins
    // without a selected block has returned above, so its later events find no origin and its
    // release builds nothing.
    if (!originSet() && &state == &GestureState::BEGAN) {
        mOriginX = mEndX;
        mOriginY = mEndY;
        mOriginZ = mEndZ;
        const int32_t color = currentColor();
        // The chosen colour counts only when it is not negative and the block can be coloured;
        // otherwise the rod takes the block's GibColor.
        mTint = color >= 0 && block->Colorizable ? static_cast<uint32_t>(color) : block->GibColor;
    }
    mTileId = block->TileId;
    mShape = block->ForcedShape == -1 ? ChunkConstants::VOXEL_SHAPE_TYPE_CUBE : block->ForcedShape;
    mRotates = block->IsType(CONVEYOR_TYPE) || block->IsType(BOOST_TYPE);
    // This has to come before the preview and the rod, which are both placed from the end fields
    // that straighten rewrites.
    if (mShift && originSet()) {
        straighten();
    }
    if (!mChunkManager || !mChunkManager->pVoxelsConfig) {
        return;
    }
    showPreview(block);
    if (originSet()) {
        placeLine(cornerOf(mOriginX, mOriginY, mOriginZ), cornerOf(mEndX, mEndY, mEndZ));
    }
}

Vec3 LineTool::cornerOf(int32_t x, int32_t y, int32_t z) const {
    Vec3 corner;
    mChunkManager->ToWorldPosition(x, y, z, &corner);
    if (mUseOffsets && mChunkManager->sceneRef()) {
        Vec3 offset;
        mChunkManager->sceneRef()->getPosition(offset, false);
        corner.init(corner.x + offset.x, corner.y + offset.y, corner.z + offset.z);
    }
    return corner;
}

void LineTool::showPreview(const Ref<BaseBlockCatalogItemValueObject>& block) {
    // Taken before mFirstStage changes below. When the end is dragged back onto the origin, its
    // cube is built with tile id 0, which onGestureEnded treats as no block, instead of a second
    // cube of the block in the same place.
    const bool backAtOrigin = !mFirstStage && mEndX == mOriginX && mEndY == mOriginY && mEndZ == mOriginZ;
    if (!mStartPreview || mPreviewConfig != mConfig) {
        buildPreviews();
    }
    const int32_t size = mConfig ? mConfig->pSize : 1;
    const Vec3 corner = cornerOf(mEndX, mEndY, mEndZ);
    // Runs once per line, until OnHide sets the flag again. The start cube is built and placed
    // here and then stays, while later events touch only the end cube.
    if (mFirstStage) {
        mStartPreview->InitWithCube(size, block->TileId, currentColor());
        PlayEditorSound(SOUND_START);
        mStartPreview->setPosition(corner.x, corner.y, corner.z);
        mFirstStage = false;
        SetInPass(mStartPreview->node(), mStartShown, true);
        return;
    }
    const EndCube cube{size, backAtOrigin ? 0 : block->TileId, currentColor()};
    if (cube != mEndCube) {
        mEndPreview->InitWithCube(cube.size, cube.tileId, cube.color);
        mEndCube = cube;
    }
    // The position is set even when the cube was not rebuilt, because the end can move while size,
    // tile and colour stay the same.
    mEndPreview->setPosition(corner.x, corner.y, corner.z);
    SetInPass(mEndPreview->node(), mEndShown, true);
}

void LineTool::buildPreviews() {
    disposePreviews();
    const Ref<EditorScene> scene = mEditorScene.lock();
    const Ref<Pivot3D> parent = scene ? scene->pKorvaneView : nullptr;
    ChunkManagerConfig config;
    config.forceInView = true;
    config.useTransparent = false;
    config.isEditorPreview = true;
    config.allowCustomMaterials = true;
    config.useAngledVoxelOcclusion = mChunkManager->pConfig.useAngledVoxelOcclusion;
    const double edge = mChunkManager->pVoxelsConfig->pGridSize;
    mStartPreview = New<SimpleVoxelMesh>(edge, config, parent);
    mEndPreview = New<SimpleVoxelMesh>(edge, config, parent);
    // The default tile id of -1 differs from the 0 used at the origin and from a block's own id,
    // so the next comparison builds the new, still empty mesh.
    mEndCube = EndCube();
    // The ends show only in the far-to-near pass, once placed.
    mStartPreview->node()->hide();
    mEndPreview->node()->hide();
    mPreviewConfig = mConfig;
    InitInvalidationMaterial(mStartPreview->chunks(), mChunkManager->pVoxelsConfig);
}

void LineTool::disposePreviews() {
    // Walks pointers to the members, so that the members themselves become null and each preview
    // is paired with its own flag. The node leaves the pass before its mesh is disposed of.
    for (Ref<SimpleVoxelMesh>* preview : {&mStartPreview, &mEndPreview}) {
        if (*preview) {
            bool& shown = preview == &mStartPreview ? mStartShown : mEndShown;
            SetInPass((*preview)->node(), shown, false);
            (*preview)->Dispose();
            *preview = nullptr;
        }
    }
    mPreviewConfig = nullptr;
}

void LineTool::placeLine(const Vec3& origin, const Vec3& end) {
    const double dx = end.x - origin.x;
    const double dy = end.y - origin.y;
    const double dz = end.z - origin.z;
    const double d2 = dx * dx + dy * dy + dz * dz;
    // Ends that meet give the rod neither a direction nor a length.
    if (d2 <= 0) {
        SetInPass(mLineMesh, mLineShown, false);
        return;
    }
    const Ref<EditorScene> scene = mEditorScene.lock();
    // The mesh is made for the first line that has a length and is then kept until OnDispose. The
    // listener is added before Load, so that a load that finishes at once is not missed.
    if (!mLineMesh) {
        mLineMesh = New<DynamicMesh>(LINE_MESH_NAME, 0, true);
        mLineMesh->loaded()->add(Bind(this, &LineTool::onLineMeshLoaded));
        mLineMesh->Load(LINE_MESH);
    }
    // Checked on each call, so a rod made while the scene had no view is attached later.
    if (!mLineMesh->parent() && scene && scene->pKorvaneView) {
        scene->pKorvaneView->addChild(mLineMesh);
    }
    SetInPass(mLineMesh, mLineShown, true);
    // Until the model is loaded there is nothing to stretch. mLineShown is already set by then,
    // and onLineMeshLoaded uses it to come back here.
    const Ref<Pivot3D> anchor = mLineMesh->pIsLoaded ? mLineMesh->getChildByName(LINE_ANCHOR) : nullptr;
    if (!anchor) {
        return;
    }
    // From the middle of the origin's cube to the middle of the end's. The model stands at the line's start, where
    // the far-to-near pass tests whether it is in view, and the rod leaves it towards the end.
    const double grid = mChunkManager->pVoxelsConfig->pGridSize;
    const int32_t size = mConfig ? mConfig->pSize : 1;
    // The whole-number part drops the fraction: with a grid of 1, size 1 gives 0.5 and size 3
    // gives 0.5 + 1 = 1.5. Both ends would shift by the same amount, so dx, dy and dz need no
    // correction.
    const double half = grid * 0.5 + static_cast<double>(ToInt32(size * 0.5)) * grid;
    mLineMesh->setPosition(origin.x + half, origin.y + half, origin.z + half);
    Utils::KorvanePlaceAndLookAt(anchor, 0, 0, 0, dx, dy, dz);
    // Only z carries the length, so a difference of (3, 0, 4) stretches the rod to 5 while its
    // thickness stays a share of the grid.
    anchor->setScale(grid * ROD_THICKNESS, grid * ROD_THICKNESS, std::sqrt(d2));
    if (mLineTint) {
        mLineTint->setColor(mTint);
    }
}

void LineTool::onLineMeshLoaded() {
    const Ref<Mesh3D> rod = As<Mesh3D>(mLineMesh ? mLineMesh->getChildByName(LINE_ROD) : nullptr);
    const Ref<Shader3D> layered = rod && !rod->surfaces.empty() ? As<Shader3D>(rod->surfaces[0]->material) : nullptr;
    if (!layered) {
        return;
    }
    // A colour filter already on the material is reused, so that a second one is not stacked on
    // it.
    mLineTint = layered->filter<ColorFilter>();
    if (!mLineTint) {
        mLineTint = New<ColorFilter>();
        layered->addFilter(mLineTint);
    }
    mLineTint->setColor(mTint);
    // The gesture may have ended while the model was loading; then the line is no longer shown and
    // is not placed.
    if (mLineShown && originSet()) {
        placeLine(cornerOf(mOriginX, mOriginY, mOriginZ), cornerOf(mEndX, mEndY, mEndZ));
    }
}

// The flag must be the one that belongs to the node. It makes repeated calls harmless, so a node
// is neither added twice nor removed when it is not in the pass. A null node leaves the flag as it
// was.
void LineTool::SetInPass(const Ref<Pivot3D>& node, bool& inPass, bool shown) {
    if (!node || inPass == shown) {
        return;
    }
    inPass = shown;
    if (shown) {
        KorvaneRendererAlphaList::GetInstance()->Add(node);
    } else {
        KorvaneRendererAlphaList::GetInstance()->Remove(node);
    }
}

// Overwrites the end itself, so the preview and the built line agree. From origin (0,0,0), an end
// of (5,2,-7) becomes (0,0,-7), and a tie such as (4,4,1) becomes (4,0,0).
void LineTool::straighten() {
    const int32_t dx = std::abs(mEndX - mOriginX);
    const int32_t dy = std::abs(mEndY - mOriginY);
    const int32_t dz = std::abs(mEndZ - mOriginZ);
    if (dx >= dy && dx >= dz) {
        mEndY = mOriginY;
        mEndZ = mOriginZ;
    } else if (dy >= dx && dy >= dz) {
        mEndX = mOriginX;
        mEndZ = mOriginZ;
    } else {
        mEndX = mOriginX;
        mEndY = mOriginY;
    }
}

// Height plays no part, so a vertical line gets case 0, as do blocks that do not rotate. For dx -5
// and dz 2 the result is 4, towards minus x; for dx -3 and dz 3 the tie goes to z and gives 34.
int32_t LineTool::lineRotationCase() const {
    const int32_t dx = mEndX - mOriginX;
    const int32_t dz = mEndZ - mOriginZ;
    if (!mRotates || (dx == 0 && dz == 0)) {
        return 0;
    }
    if (std::abs(dx) > std::abs(dz)) {
        return dx < 0 ? CASE_TOWARDS_MINUS_X : CASE_TOWARDS_PLUS_X;
    }
    return dz < 0 ? CASE_TOWARDS_MINUS_Z : CASE_TOWARDS_PLUS_Z;
}

void LineTool::Update(double /*time*/, double /*deltaTime*/) {
    if (originSet()) {
        const bool shift = Input3D::keyDown(KeyCode::SHIFT);
        // mLastResult holds the cell under the pointer and not the snapped end, so letting go of
        // Shift brings the free line back.
        if (shift != mShift) {
            mShift = shift;
            // The last drag event is handled again, so that the line snaps without the pointer moving.
            onDrag(mLastResult, GestureState::CHANGED);
        }
    }
    if (mStartPreview && mChunkManager) {
        UpdateInvalidationMaterial(mStartPreview->chunks(), mChunkManager->pVoxelsConfig);
    }
}

// The step is executed before it is dispatched, so listeners receive a line that is already built.
// Hiding comes last, because OnHide clears the origin that the step is made from.
void LineTool::onGestureEnded() {
    mBlocksUndo = false;
    if (originSet() && mTileId != 0) {
        const Ref<BaseEditorAction> step =
            New<LineEditorAction>(mOriginX, mOriginY, mOriginZ, mEndX, mEndY, mEndZ, mTileId, mShape,
                                  lineRotationCase(), currentColor(), mConfig ? mConfig->pSize : 1);
        step->Execute();
        PlayEditorSound(SOUND_END);
        pActionExecuted->dispatch(step);
    }
    Hide();
}

void LineTool::onGestureCanceled() {
    mBlocksUndo = false;
    Hide();
}

void LineTool::OnHide() {
    // The previews are built and disposed of as a pair, so testing the first covers both. They
    // only leave the pass here and can serve the next line.
    if (mStartPreview) {
        SetInPass(mStartPreview->node(), mStartShown, false);
        SetInPass(mEndPreview->node(), mEndShown, false);
    }
    SetInPass(mLineMesh, mLineShown, false);
    mOriginX = UNSET;
    mOriginY = UNSET;
    mOriginZ = UNSET;
    mFirstStage = true;
}

void LineTool::OnDispose() {
    disposePreviews();
    // The member is emptied first, so nothing called during the teardown finds a half-removed rod.
    // The listener goes before Dispose, so a late load cannot call back into the tool.
    if (Ref<DynamicMesh> line = std::move(mLineMesh)) {
        SetInPass(line, mLineShown, false);
        line->loaded()->remove(Bind(this, &LineTool::onLineMeshLoaded));
        if (line->parent()) {
            line->parent()->removeChild(line);
        }
        line->Dispose();
    }
    mLineTint = nullptr;
}

}  // namespace tl

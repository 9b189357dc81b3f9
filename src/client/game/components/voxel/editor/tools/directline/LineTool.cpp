#include "client/game/components/voxel/editor/tools/directline/LineTool.h"

#include <cmath>
#include <cstdlib>

#include "client/constants/ChunkConstants.h"
#include "client/game/components/voxel/VoxelRayCastResult.h"
#include "client/game/components/voxel/editor/ChunkBaseEditor.h"
#include "client/game/components/voxel/editor/tools/EditorToolConfig.h"
#include "client/game/components/voxel/editor/tools/directline/LineEditorAction.h"
#include "client/valueobjects/catalog/content/BaseBlockCatalogItemValueObject.h"
#include "engine3d/Input3D.h"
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
    if (result != mLastResult) {
        mLastResult->Copy(*result);
    }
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
    if (!originSet() && &state == &GestureState::BEGAN) {
        mOriginX = mEndX;
        mOriginY = mEndY;
        mOriginZ = mEndZ;
        PlayEditorSound(SOUND_START);
    }
    mTileId = block->TileId;
    mShape = block->ForcedShape == -1 ? ChunkConstants::VOXEL_SHAPE_TYPE_CUBE : block->ForcedShape;
    mRotates = block->IsType(CONVEYOR_TYPE) || block->IsType(BOOST_TYPE);
    if (mShift && originSet()) {
        straighten();
    }
}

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
    if (!originSet()) {
        return;
    }
    const bool shift = Input3D::keyDown(KeyCode::SHIFT);
    if (shift != mShift) {
        mShift = shift;
        // The last drag event is handled again, so that the line snaps without the pointer moving.
        onDrag(mLastResult, GestureState::CHANGED);
    }
}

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
    mOriginX = UNSET;
    mOriginY = UNSET;
    mOriginZ = UNSET;
}

}  // namespace tl

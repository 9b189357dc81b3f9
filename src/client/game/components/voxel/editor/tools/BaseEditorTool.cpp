/*
 * Gives editor tools their life cycle, their signals and shared helpers for the brush, the item
 * bar and the preview material. A tool takes picker, world, item bar and camera from the scene it
 * is made with, and its brush config on entering. Entering and reselecting run their hook before
 * listeners are added; leaving hides the tool, removes the listeners and then runs the exit hook.
 * The last world, camera and preview positions are remembered so that the material is updated only
 * after a move.
 */
#include "client/game/components/voxel/editor/tools/BaseEditorTool.h"

#include <cmath>
#include <numbers>

#include "base/math/FastMath.h"
#include "client/commonui/ui/itemselector/BaseItemSelectorItemData.h"
#include "client/commonui/ui/itemselector/EditorBaseItemSelector.h"
#include "client/game/components/materials/MaterialProvider.h"
#include "client/game/components/voxel/ChunkManager.h"
#include "client/game/components/voxel/VoxelRayCastResult.h"
#include "client/game/components/voxel/editor/ChunkBaseEditor.h"
#include "client/game/components/voxel/editor/tools/BaseEditorAction.h"
#include "client/game/components/voxel/editor/tools/EditorToolConfig.h"
#include "client/game/scenes/editors/EditorScene.h"
#include "client/managers/sound/Soma.h"
#include "client/managers/sound/SoundConfig.h"
#include "client/managers/sound/SoundPlayer.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/content/GameBlocksCatalogItemCollection.h"
#include "client/valueobjects/catalog/content/BaseBlockCatalogItemValueObject.h"
#include "engine3d/CustomCamera3D.h"

namespace tl {

// Hands out the same object on every call, so what one caller writes into it lasts only until the
// next one writes.
const Ref<EditorToolRejectionReason>& BaseEditorTool::Rejection() {
    static const Ref<EditorToolRejectionReason> rejection = New<EditorToolRejectionReason>();
    return rejection;
}

// Separate from the record of the same name in BaseEditorAction, so a tool and a step can each
// fill their own without overwriting the other's.
const Ref<VoxelRayCastResult>& BaseEditorTool::HelperResult() {
    static const Ref<VoxelRayCastResult> result = New<VoxelRayCastResult>();
    return result;
}

// The three signals come from getSignal and are handed back in Dispose. With a null scene the
// picker, world, item bar and camera stay unset, which is why the methods below test them before
// use.
BaseEditorTool::BaseEditorTool(const Ref<EditorScene>& scene)
    : pActionExecuted(CustomSignal<const Ref<BaseEditorAction>&>::getSignal()),
      pActionRejected(CustomSignal<const Ref<EditorToolRejectionReason>&>::getSignal()),
      pActionUndo(CustomSignal<>::getSignal()), mEditorScene(scene), mSoundPlayer(New<SoundPlayer>()) {
    if (scene) {
        mChunkEditor = scene->pChunkBaseEditor;
        mChunkManager = scene->chunkManager();
        mItemSelector = scene->pItemSelector;
        mCamera = scene->pCamera;
    }
}

// Keeps the config from the last Enter.
void BaseEditorTool::Reselect() {
    Ref<BaseEditorTool> self(this);
    OnReselect();
    OnAddListeners();
}

void BaseEditorTool::Enter(const Ref<EditorToolConfig>& config) {
    Ref<BaseEditorTool> self(this);
    // Stored before the hook, so that OnEnter can already read the new brush.
    mConfig = config;
    OnEnter();
    OnAddListeners();
}

// Leaves the listeners to Exit, so hiding alone does not end the tool's use.
void BaseEditorTool::Hide() {
    Ref<BaseEditorTool> self(this);
    OnHide();
}

void BaseEditorTool::Exit() {
    Ref<BaseEditorTool> self(this);
    Hide();
    OnRemoveListeners();
    OnExit();
}

void BaseEditorTool::Dispose() {
    if (mDisposed) {
        return;
    }
    mDisposed = true;
    // Signals are released and cleared before OnDispose, so that hook must not use them. Picker,
    // world, item bar and camera are still bound there and are dropped after it.
    CustomSignal<const Ref<BaseEditorAction>&>::releaseSignal(pActionExecuted);
    CustomSignal<const Ref<EditorToolRejectionReason>&>::releaseSignal(pActionRejected);
    CustomSignal<>::releaseSignal(pActionUndo);
    pActionExecuted = nullptr;
    pActionRejected = nullptr;
    pActionUndo = nullptr;
    if (mSoundPlayer) {
        mSoundPlayer->Stop();
        mSoundPlayer = nullptr;
    }
    OnDispose();
    mChunkEditor = nullptr;
    mChunkManager = nullptr;
    mItemSelector = nullptr;
    mCamera = nullptr;
}

// Moves the hit cell back by the brush size less one on each axis along which the camera looks
// towards lower coordinates. With size 3 and a view direction of (1, -1, -1) the heading is 135
// degrees, so tileZ and tileY each drop by 2 and tileX stays. A brush of size 1, or no config,
// leaves the result alone.
void BaseEditorTool::OffsetResultBasedOnCamera(VoxelRayCastResult& result) const {
    const int32_t grow = mConfig ? mConfig->pSize - 1 : 0;
    const Ref<GameScene> scene = GameScene::current();
    if (grow <= 0 || !scene || !scene->pCamera) {
        return;
    }
    Vec3 direction;
    scene->pCamera->getDir(direction, true);
    // The heading is 0 degrees along +z and 90 along +x, so negative values mean a view towards
    // -x, and values beyond 90 either way a view towards -z.
    const double heading = FastMath::Atan2(direction.x, direction.z) * 180.0 / std::numbers::pi;
    if (heading > 90) {
        result.tileZ -= grow;
    } else if (heading < -90) {
        result.tileX -= grow;
        result.tileZ -= grow;
    } else if (heading <= 0) {
        result.tileX -= grow;
    }
    if (direction.y < 0) {
        result.tileY -= grow;
    }
}

// Makes sure a block is selected: a selected block is kept, else a block entry from the bar is
// taken, else the default tile is looked up in the catalogue. If that finds nothing either, the
// selection stays as it was.
void BaseEditorTool::SelectNextAvailableBlock() {
    if (!mItemSelector) {
        return;
    }
    const Ref<BaseItemSelectorItemData> selected = mItemSelector->selectedItem();
    if (selected && As<BaseBlockCatalogItemValueObject>(selected->pData)) {
        return;
    }
    if (const Ref<BaseItemSelectorItemData> block =
            mItemSelector->GetItemDataByContent(ClassOf<Object>::Of<BaseBlockCatalogItemValueObject>())) {
        mItemSelector->AddOrSelect(block);
        return;
    }
    if (const Ref<BaseBlockCatalogItemValueObject> fallback =
            CatalogsModel::pGameBlocksCatalog->GetValueObjectByTileId(DEFAULT_BLOCK_TILE_ID)) {
        mItemSelector->AddOrSelect(New<BaseItemSelectorItemData>(fallback));
    }
}

Ref<Object> BaseEditorTool::selectedItem() const {
    const Ref<BaseItemSelectorItemData> selected = mItemSelector ? mItemSelector->selectedItem() : nullptr;
    return selected ? selected->pData : nullptr;
}

Ref<BaseBlockCatalogItemValueObject> BaseEditorTool::selectedBlock() const {
    return As<BaseBlockCatalogItemValueObject>(selectedItem());
}

int32_t BaseEditorTool::currentColor() const {
    // -1 stands for a missing item bar, so callers must not take it for a picked colour.
    return mItemSelector ? static_cast<int32_t>(mItemSelector->currentColor()) : -1;
}

// An id without a sound config plays nothing. The sound goes through Soma and not the tool's own
// player, so disposing the tool does not stop that player on its behalf.
void BaseEditorTool::PlayEditorSound(const std::string& id) {
    if (const Ref<SoundConfig> sound = SoundConfig::GetFromId(id)) {
        Soma::GetInstance()->PlaySound(sound);
    }
}

void BaseEditorTool::InitInvalidationMaterial(const Ref<ChunkManager>& /*previewChunkManager*/,
                                              const Ref<VoxelConfig>& voxelConfig) {
    Vec3 offset;
    if (mChunkManager && mChunkManager->sceneRef()) {
        mChunkManager->sceneRef()->getPosition(offset, false);
    }
    MaterialProvider::InitInvalidationMaterials(voxelConfig, offset.x, offset.y, offset.z);
    // NaN equals nothing, not even itself, so the next update cannot match these positions and is
    // sure to reach the material.
    sLastCameraPosition.init(NAN, NAN, NAN);
    sLastPreviewPosition.init(NAN, NAN, NAN);
    sLastWorldPosition.init(NAN, NAN, NAN);
}

void BaseEditorTool::UpdateInvalidationMaterial(const Ref<ChunkManager>& previewChunkManager,
                                                const Ref<VoxelConfig>& voxelConfig) {
    // Leaves before the remembered positions are touched, so a move made meanwhile is still
    // noticed once everything is there.
    if (!previewChunkManager || !previewChunkManager->sceneRef() || !mChunkManager || !mChunkManager->sceneRef() ||
        !mCamera) {
        return;
    }
    Vec3 world;
    Vec3 camera;
    Vec3 preview;
    mChunkManager->sceneRef()->getPosition(world, false);
    mCamera->getPosition(camera, false);
    previewChunkManager->sceneRef()->getPosition(preview, false);
    // All three must be unchanged to skip the update: with a still camera, a preview that moved by
    // one cell still goes through.
    if (world == sLastWorldPosition && camera == sLastCameraPosition && preview == sLastPreviewPosition) {
        return;
    }
    sLastWorldPosition = world;
    sLastCameraPosition = camera;
    sLastPreviewPosition = preview;
    MaterialProvider::UpdateInvalidationMaterials(world, camera, preview, voxelConfig);
}

}  // namespace tl

/*
 * Turns a tap in the editor into the catalogue item it landed on. Block hits and mesh hits arrive
 * on two signals of the chunk editor; each handler stores what it found in mCatalogItem and then
 * calls process, which reads that field, so the field has to be set first. process either puts the
 * item into the item bar, when the inventory has it, or opens a level or purchase popup. Colours
 * travel beside the item as an argument, and only a coloured block passes any.
 */
#include "client/game/components/voxel/editor/tools/eyedrop/BaseEyeDropEditorTool.h"

#include "client/commonui/browser/BrowserBuyContentConfirmationPopup.h"
#include "client/commonui/popups/NotEnoughLevelPopup.h"
#include "client/commonui/ui/itemselector/BaseItemSelectorItemData.h"
#include "client/commonui/ui/itemselector/EditorBaseItemSelector.h"
#include "client/constants/ChunkConstants.h"
#include "client/game/components/editor/BaseEditorState.h"
#include "client/game/components/voxel/ChunkManager.h"
#include "client/game/components/voxel/VoxelMeshObject.h"
#include "client/game/components/voxel/VoxelRayCastResult.h"
#include "client/game/components/voxel/editor/ChunkBaseEditor.h"
#include "client/game/components/voxel/editor/MeshRayCastResult.h"
#include "client/game/components/weapon/WeaponBase.h"
#include "client/game/scenes/editors/EditorScene.h"
#include "client/managers/scene/BaseSceneContext.h"
#include "client/managers/scene/SceneStateManager.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/ColorPickerCatalogItemCollection.h"
#include "client/online/catalogs/content/BaseSkinsCatalogItemCollection.h"
#include "client/online/catalogs/content/GameBlocksCatalogItemCollection.h"
#include "client/online/catalogs/content/WeaponSkinsCatalogItemCollection.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/player/InventoryModel.h"
#include "client/valueobjects/catalog/BaseVoxelMeshValueObject.h"
#include "client/valueobjects/catalog/BundleCatalogItemValueObject.h"
#include "client/valueobjects/catalog/content/BaseBlockCatalogItemValueObject.h"

namespace tl {

BaseEyeDropEditorTool::BaseEyeDropEditorTool(const Ref<EditorScene>& scene) : BaseEditorTool(scene) {}

void BaseEyeDropEditorTool::OnAddListeners() {
    if (mChunkEditor && !mChunkEditor->pDisposed) {
        mChunkEditor->pSingleVoxelSignal->add(Bind(this, &BaseEyeDropEditorTool::onVoxelPick));
        mChunkEditor->pSingleMeshSignal->add(Bind(this, &BaseEyeDropEditorTool::onMeshPick));
    }
}

// Has to name the same signal and method pairs as OnAddListeners; a handler missing here would
// stay on the signal after the tool stops listening.
void BaseEyeDropEditorTool::OnRemoveListeners() {
    if (mChunkEditor && !mChunkEditor->pDisposed) {
        mChunkEditor->pSingleVoxelSignal->remove(Bind(this, &BaseEyeDropEditorTool::onVoxelPick));
        mChunkEditor->pSingleMeshSignal->remove(Bind(this, &BaseEyeDropEditorTool::onMeshPick));
    }
}

// Yields null for anything that is not a VoxelMeshObject, which both pick handlers treat as
// nothing picked.
Ref<BaseCatalogItemValueObject> BaseEyeDropEditorTool::ItemOf(const Ref<Object>& placed) {
    const auto item = As<VoxelMeshObject>(placed);
    if (!item) {
        return nullptr;
    }
    // A weapon is looked up by its catalogue id together with its mesh skin id, so the skin it
    // wears is what gets picked. A weapon without a value object or catalogue id falls through to
    // the plain entry below.
    if (As<WeaponBase>(item) && item->pVO && item->pVO->CatalogId) {
        return CatalogsModel::pWeaponSkinsCatalog->GetSkinForItem(*item->pVO->CatalogId, item->pVO->MeshSkinId);
    }
    return item->baseCatalogItem();
}

void BaseEyeDropEditorTool::onVoxelPick(const Ref<VoxelRayCastResult>& result, const GestureState& /*state*/) {
    if (!result || !result->hit) {
        return;
    }
    // Types from VOXEL_TYPE_NORMAL up are tile ids of blocks. Lower types, apart from the not
    // visible one, go on to the search for a placed item at that cell.
    if (result->type >= ChunkConstants::VOXEL_TYPE_NORMAL) {
        const Ref<BaseBlockCatalogItemValueObject> block =
            CatalogsModel::pGameBlocksCatalog->GetValueObjectByTileId(result->type);
        if (!block) {
            return;
        }
        mCatalogItem = block;
        const int32_t color =
            mChunkManager ? mChunkManager->GetVoxelColorCaseInTile(result->tileX, result->tileY, result->tileZ) : -1;
        // A block without a colour passes null, so its entry carries no colour list at all.
        if (color == ChunkConstants::VOXEL_COLOR_NONE) {
            process(nullptr);
            return;
        }
        auto rgb = static_cast<uint32_t>(color);
        // Only a colourable block has its colour fitted to the picker's catalogue; any other block
        // keeps the colour read from the cell.
        if (block->Colorizable && CatalogsModel::pColorPickerCatalog) {
            rgb = CatalogsModel::pColorPickerCatalog->LegalizeColor(rgb);
        }
        // Replaces the whole list with one colour, so nothing from an earlier tap remains. The
        // list is a member, so the pointer stays valid during process, which copies the colours
        // into the entry.
        mColors.assign(1, rgb);
        process(&mColors);
        return;
    }
    if (result->type == ChunkConstants::VOXEL_TYPE_NOT_VISIBLE) {
        return;
    }
    // The scene is held weakly. If it is gone, placed is null, ItemOf finds nothing and the tap
    // ends without effect.
    const Ref<EditorScene> scene = mEditorScene.lock();
    const Ref<Object> placed =
        scene ? scene->sceneContext()->GetMeshAtGrid(result->tileX, result->tileY, result->tileZ) : nullptr;
    if (const Ref<BaseCatalogItemValueObject> item = ItemOf(placed)) {
        mCatalogItem = item;
        process(nullptr);
    }
}

void BaseEyeDropEditorTool::onMeshPick(const Ref<MeshRayCastResult>& result, const GestureState& /*state*/) {
    if (const Ref<BaseCatalogItemValueObject> item = result ? ItemOf(result->pMesh) : nullptr) {
        mCatalogItem = item;
        process(nullptr);
    }
}

// Works on the item stored last by a pick handler; a null colors means the item has no colour to
// carry over.
void BaseEyeDropEditorTool::process(const std::vector<uint32_t>* colors) {
    // A local copy, because the shop branch may swap it for a bundle while mCatalogItem keeps the
    // picked item.
    Ref<BaseCatalogItemValueObject> item = mCatalogItem;
    if (!item) {
        return;
    }
    // Holds a reference to the tool until the method returns, so a call below that lets go of the
    // tool cannot destroy it midway.
    Ref<BaseEyeDropEditorTool> self(this);
    const Ref<UserModel>& user = GameModels::pUser;
    if (user && user->Inventory && user->Inventory->HasKey(item->Id)) {
        std::optional<std::vector<uint32_t>> entryColors;
        if (colors) {
            entryColors = *colors;
        }
        const Ref<BaseItemSelectorItemData> entry = New<BaseItemSelectorItemData>(item, entryColors);
        PlayEditorSound(SOUND_EYE_DROP);
        // The bar and the editor state receive the same entry, the bar first. Either one may be
        // absent, and the other is still served.
        if (mItemSelector) {
            mItemSelector->AddOrSelect(entry, true);
        }
        const Ref<EditorScene> scene = mEditorScene.lock();
        if (const auto state =
                scene && scene->pStateManager ? As<BaseEditorState>(scene->pStateManager->pCurrentState) : nullptr) {
            state->OnItemFromShop(entry);
        }
        return;
    }
    // The level lock is tested before the shop, so an item that is both locked and not purchasable
    // shows only the level popup.
    if (item->IsLevelLocked()) {
        NotEnoughLevelPopup::OpenWithLevelLock(item);
        return;
    }
    // An item not sold by itself is replaced by something from its bundles. The parent bundle is
    // consulted only when the list of bundles is missing or empty; if no replacement is found, the
    // popup opens with the item itself.
    if (!item->Purchasable) {
        if (item->Bundles && !item->Bundles->empty()) {
            if (const Ref<BundleCatalogItemValueObject> bundle = item->Bundles->front().lock()) {
                item = bundle;
            }
        } else if (const Ref<BundleCatalogItemValueObject> parent = item->ParentBundle.lock()) {
            if (!parent->pEntries.empty() && parent->pEntries.front()->entity) {
                item = parent->pEntries.front()->entity;
            }
        }
    }
    BrowserBuyContentConfirmationPopup::OpenWith(item);
}

void BaseEyeDropEditorTool::OnDispose() {
    mCatalogItem = nullptr;
}

}  // namespace tl

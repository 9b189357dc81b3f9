/*
 * Draws one cell of an editor's item bar and answers taps on it. Binding an entry picks its
 * picture (a cube for blocks, an image for other catalogue items, a small rendered scene for a
 * player's own prefab), then runs the select or deselect path, which refreshes the counter and the
 * link to the robot or pet that may wear the item. A tap on a selected cell opens a picker, whose
 * answer comes back through a callback and goes to the scene context and the bar. A cell can be
 * bound again to another entry, so each binding must undo what the last one left. Signal handlers
 * and the preview's nodes live until they are replaced or the cell is disposed.
 */
#include "client/commonui/ui/itemselector/EditorBaseItemSelectorItemRenderer.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <optional>
#include <string>

#include "client/app/GlobalData.h"
#include "client/app/state/ApplicationStateHandler.h"
#include "client/commonui/ui/FakeCube.h"
#include "client/commonui/ui/RenderToTextureHandler.h"
#include "client/commonui/ui/itemselector/BaseItemSelector.h"
#include "client/commonui/ui/itemselector/BaseItemSelectorItemData.h"
#include "client/commonui/ui/lazy/LazyDynamicImage.h"
#include "client/commonui/ui/picker/ColorPickerPopup.h"
#include "client/commonui/ui/picker/GenericPickerSmall.h"
#include "client/config/VoxelConfig.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/camera/Fog.h"
#include "client/game/components/meshes/CustomPivot3D.h"
#include "client/game/components/pets/PetAvatar.h"
#include "client/game/components/voxel/Arena.h"
#include "client/game/components/voxel/VoxelMeshObject.h"
#include "client/game/components/voxel/editor/tools/fog/ArenaChangeFogIntensityEditorAction.h"
#include "client/game/components/weapon/WeaponBase.h"
#include "client/game/scenes/editors/ArenaCreatorScene.h"
#include "client/game/scenes/editors/EditorScene.h"
#include "client/game/scenes/editors/PetEditorScene.h"
#include "client/game/scenes/editors/VehicleCreatorScene.h"
#include "client/game/scenes/editors/ui/BaseEditorHUD.h"
#include "client/game/scenes/game/GameScene.h"
#include "client/managers/localization/Localize.h"
#include "client/managers/scene/BaseScene.h"
#include "client/managers/scene/BaseSceneContext.h"
#include "client/online/catalogs/CameraCatalogItemCollection.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/content/GameBlocksCatalogItemCollection.h"
#include "client/online/catalogs/content/VoxelsLayoutsCatalogItemCollection.h"
#include "client/online/catalogs/content/WeaponSkinsCatalogItemCollection.h"
#include "client/utils/actions/GameAction.h"
#include "client/utils/tween/PropertyTweens.h"
#include "client/utils/tween/TweenSteps.h"
#include "client/utils/tween/TweenTimeline.h"
#include "client/utils/voxel/managers/WorldPrefabChunkManager.h"
#include "client/utils/voxel/prefabs/PrefabComposition.h"
#include "client/utils/voxel/prefabs/PrefabCompositionData.h"
#include "client/valueobjects/catalog/BaseVoxelMeshValueObject.h"
#include "client/valueobjects/catalog/BundleCatalogItemValueObject.h"
#include "client/valueobjects/catalog/CameraConfigCatalogItemValueObject.h"
#include "client/valueobjects/catalog/FakeCatalogItemValueObjects.h"
#include "client/valueobjects/catalog/VoxelsLayoutCatalogItemValueObject.h"
#include "client/valueobjects/catalog/content/BaseBlockCatalogItemValueObject.h"
#include "client/valueobjects/catalog/content/MeshSkinCatalogItemValueObjects.h"
#include "client/valueobjects/catalog/content/WorldDressingCatalogItemValueObjects.h"
#include "client/valueobjects/catalog/content/WorldItemCatalogItemValueObject.h"
#include "client/valueobjects/catalog/liveops/PetCatalogItemValueObjects.h"
#include "client/valueobjects/user/UserArenaValueObject.h"
#include "client/valueobjects/user/UserPrefabValueObject.h"
#include "client/valueobjects/user/UserVehicleValueObject.h"
#include "engine3d/CustomCamera3D.h"
#include "plovettecustom/display/Scale9Image.h"
#include "plovettecustom/display/Sprite.h"
#include "plovettecustom/text/TextField.h"

namespace tl {

namespace {

constexpr const char* SOUND_BLOCK_TYPE = "4";
constexpr const char* CONVEYOR_BLOCK_TYPE = "6";
/// What the robot or the pet wears already shows half seen in the bar.
constexpr double WORN_ALPHA = 0.5;

// Colours travel to the picker as doubles, which hold every 32-bit value exactly, so 0xFF8000 goes
// out as 16744448.0 and ColorsOf gets the same number back.
Value ColorList(const std::vector<uint32_t>& colors) {
    Value list = Value::MakeList();
    for (const uint32_t color : colors) {
        list.mutableList().emplace_back(static_cast<double>(color));
    }
    return list;
}

// A value that is not a list gives no colours, which onFogColorPicked takes as nothing picked.
std::vector<uint32_t> ColorsOf(const Value& list) {
    std::vector<uint32_t> colors;
    if (list.isList()) {
        for (const Value& color : list.asList()) {
            colors.push_back(static_cast<uint32_t>(color.asNumber()));
        }
    }
    return colors;
}

constexpr int32_t ROBOT_PART_CONTENT_GROUP = 1;
constexpr const char* PREVIEW_PIVOT_NAME = "item_bar_prefab_preview";
constexpr const char* PREVIEW_INNER_PIVOT_NAME = "item_bar_prefab_preview_inner";
/// How much room the prefab's bounding sphere leaves round it in the cell.
constexpr double PREVIEW_MARGIN = 1.1;

/// The prefab's voxels in their four rotations, read from its bytes once and kept on the record.
std::shared_ptr<PrefabComposition> CompositionOf(UserPrefabValueObject& prefab) {
    // The composition is stored only when the bytes load. After a failure the result is null, the
    // record stays as it was and the next call tries again.
    if (!prefab.PrefabVoxelComposition && prefab.ChunkData) {
        auto composition = std::make_shared<PrefabComposition>();
        if (composition->LoadFromByteArray(prefab.ChunkDataVersion, *prefab.ChunkData).ok()) {
            prefab.PrefabVoxelComposition = std::move(composition);
        }
    }
    return prefab.PrefabVoxelComposition;
}

/// The small picker's type for a sound or conveyor block of a family; none for any other item.
std::optional<int32_t> BlockFamilyPickerTypeOf(const Ref<BaseBlockCatalogItemValueObject>& block) {
    // The family is held weakly, so a block whose bundle is gone counts as one without a family.
    if (!block || !block->ParentBundle.lock()) {
        return std::nullopt;
    }
    if (block->IsType(SOUND_BLOCK_TYPE)) {
        return GenericPickerSmall::TYPE_SOUND;
    }
    if (block->IsType(CONVEYOR_BLOCK_TYPE)) {
        return GenericPickerSmall::TYPE_CONVEYOR;
    }
    return std::nullopt;
}

/// The small picker of the running editor's HUD, or null outside an editor.
Ref<GenericPickerSmall> EditorSmallPicker() {
    const Ref<EditorScene> editor = EditorScene::current();
    return editor && editor->pHud ? editor->pHud->pColorPickerSmallDisplayer : nullptr;
}

/// How many of the world's placed items count against the item's limit, and that limit; no limit gives -1.
std::pair<int32_t, int32_t> PlacedAndLimit(const WorldItemCatalogItemValueObject& item) {
    const Ref<EditorScene> editor = EditorScene::current();
    // Without either limit there is nothing to count, so the walk over the world's objects is
    // skipped.
    if (!editor || !editor->pArena || (item.Limit == -1 && item.TypeLimit == -1)) {
        return {0, -1};
    }
    int32_t placed = 0;
    for (const Ref<GameObject>& child : editor->pArena->gameObjects()) {
        const auto mesh = As<VoxelMeshObject>(child);
        const Ref<BaseCatalogItemValueObject> placedItem = mesh ? mesh->baseCatalogItem() : nullptr;
        if (!placedItem) {
            continue;
        }
        // The item's own limit wins over the limit of its type. With Limit 3 and TypeLimit 10 only
        // objects of the same Id count, against 3; with Limit -1 and TypeLimit 10 every placed
        // world item of the same Type counts, against 10.
        const bool counts = item.Limit != -1
                                ? placedItem->Id == item.Id
                                : As<WorldItemCatalogItemValueObject>(placedItem) && placedItem->Type == item.Type;
        placed += counts ? 1 : 0;
    }
    return {placed, item.Limit != -1 ? item.Limit : item.TypeLimit};
}

/// The width of the counter's text as drawn and the x of its middle, in the cell's space. Text that the platform draws
/// has no glyphs of its own to measure: the platform measures it, and it stands where the field aligns it.
std::pair<double, double> CounterTextSpan(TextField& counter) {
    if (!counter.drawsNatively()) {
        const Rectangle text = counter.textBounds();
        return {text.width, counter.x() + text.x + text.width / 2};
    }
    // In a field at x 10 that is 60 wide, a text 20 wide has its middle at 20 when aligned left,
    // at 60 when aligned right and at 40 otherwise.
    const double width = counter.realTextWidth();
    if (counter.hAlign() == "left") {
        return {width, counter.x() + width / 2};
    }
    if (counter.hAlign() == "right") {
        return {width, counter.x() + counter.width() - width / 2};
    }
    return {width, counter.x() + counter.width() / 2};
}

/// The weapon that the robot holds now is of the skin; a weapon taken off is worn no more, whatever the record says.
bool WearsWeaponSkin(const RobotAvatar& robot, const BaseCatalogItemValueObject& skin) {
    const Ref<WeaponBase> weapon = robot.GetWeapon();
    const Ref<BaseVoxelMeshValueObject> record = weapon ? weapon->pVO : nullptr;
    if (!record || !record->CatalogId) {
        return false;
    }
    // The skin is worked out from the held weapon's record and compared by identity, not by id.
    // The cast brings both pointers to the same base type first.
    const Ref<MeshSkinCatalogItemValueObject> held =
        CatalogsModel::pWeaponSkinsCatalog->GetSkinForItem(*record->CatalogId, record->MeshSkinId);
    return held && static_cast<const BaseCatalogItemValueObject*>(held.get()) == &skin;
}

}  // namespace

// Parts are found by name and a layout may lack some of them, so the rest of the class tests each
// one for null before use.
void EditorBaseItemSelectorItemRenderer::OnInnerComponentsCreated() {
    mImageContainer = GetComponentByName<Sprite>("image_container");
    mPreviewImage = GetComponentByName<LazyDynamicImage>("preview_image");
    mFakeCube = GetComponentByName<FakeCube>("fake_cube");
    mRenderToTexture = GetComponentByName<RenderToTextureHandler>("render_to_texture_image");
    if (mRenderToTexture) {
        mRenderToTexture->pOnlyRenderOnce = true;
        mRenderToTexture->pRotate = false;
        mRenderToTexture->setVisible(false);
    }
    mGameplayImage = GetComponentByName<LazyDynamicImage>("gameplay_image");
    mColorPickerImage = GetComponentByName<DisplayObject>("color_picker_image");
    mSelectorImage = GetComponentByName<DisplayObject>("selector_image");
    mLimitCounter = GetComponentByName<TextField>("limit_counter");
    mLimitCounterBackground = GetComponentByName<Scale9Image>("limit_counter_background");
    mLimitCounterBackgroundFrame = GetComponentByName<Scale9Image>("limit_counter_background_frame");
    mDebugName = GetComponentByName<DisplayObject>("debug_name");
    // The layout's own position is kept before anything moves the container: OnSelect puts it at
    // the pivot's y and OnDeselect brings it back to this y.
    if (mImageContainer) {
        mContainerY = mImageContainer->y();
        mContainerPivotY = mImageContainer->pivotY();
    }
    if (mLimitCounter) {
        // A music name is drawn in another size, so the layout's size is kept here for cells that
        // later show a count.
        mCounterFontSize = mLimitCounter->fontSize();
        // Keeps the backing fitted when the text changes size after it was set. OnInnerDispose
        // removes the same handler.
        mLimitCounter->sizeChangedSignal()->add(Bind(this, &EditorBaseItemSelectorItemRenderer::onSizeChange));
    }
    for (const Ref<DisplayObject>& hidden :
         {Ref<DisplayObject>(mLimitCounter), Ref<DisplayObject>(mLimitCounterBackground),
          Ref<DisplayObject>(mLimitCounterBackgroundFrame), mDebugName}) {
        if (hidden) {
            hidden->setVisible(false);
        }
    }
    BaseItemSelectorItemRenderer::OnInnerComponentsCreated();
}

void EditorBaseItemSelectorItemRenderer::InnerOnSetdata(const Ref<BaseItemSelectorItemData>& entry) {
    // A bounce begun for the previous entry would otherwise go on in the new one, or leave the
    // cell at a scale other than 1.
    stopHighlight();
    if (!entry) {
        return;
    }
    // Binding an equal entry again keeps the pictures already made, above all the rendered prefab,
    // while opacity, icon and selection below are refreshed on every binding.
    const bool reload = !mLastEntry || !mLastEntry->equals(entry);
    if (reload) {
        if (mDebugName) {
            mDebugName->setVisible(false);
        }
        if (mFakeCube) {
            mFakeCube->Clean();
        }
        if (mPreviewImage) {
            mPreviewImage->Clean();
        }
        if (mRenderToTexture) {
            mRenderToTexture->Clean();
            mRenderToTexture->setVisible(false);
        }
        mLastEntry = entry;
    }
    const Ref<BaseCatalogItemValueObject> item = catalogItem();
    // Set before the select or deselect step at the end, because updateLimitCounter may then put
    // its own opacity over this one for an item with a limit.
    if (mImageContainer) {
        mImageContainer->setAlpha(wornAlpha());
    }
    if (mColorPickerImage) {
        mColorPickerImage->setVisible(false);
    }
    if (mGameplayImage) {
        const bool icon = item && !item->GameplayIcon.empty();
        mGameplayImage->setVisible(icon);
        if (icon) {
            mGameplayImage->Load(item->GameplayIcon);
        }
    }
    // Only a prefab that is not game content is rendered from its voxels, and only for a new entry
    // since that is costly to repeat. A game content prefab shows a ready image like other items.
    if (const Ref<UserPrefabValueObject> prefab = userPrefab(); prefab && !prefab->IsGameContent) {
        if (reload) {
            showPrefabPreview(prefab);
        }
    } else {
        showCatalogPreview();
    }
    const Ref<BaseItemSelector> bar = pItemSelector.lock();
    // Selection goes by identity: an equal entry that is a different object does not count as the
    // selected one.
    const bool isSelected = bar && bar->selectedItem() == entry;
    mSelected = isSelected;
    // Both branches end in RefreshView, so every binding updates the counter and the wearer's
    // signals whatever the selection is.
    if (isSelected) {
        OnSelect();
    } else {
        OnDeselect();
    }
}

void EditorBaseItemSelectorItemRenderer::showCatalogPreview() {
    // A block is shown on the cube in the entry's first colour, and the flat image is hidden
    // because the cell may have used it for its last entry.
    if (const Ref<BaseBlockCatalogItemValueObject> block = blockItem()) {
        if (mFakeCube) {
            mFakeCube->ShowCatalogItemPreview(block, static_cast<int32_t>(mEntry->firstColor()));
        }
        if (mPreviewImage) {
            mPreviewImage->setVisible(false);
        }
        return;
    }
    std::string preview;
    if (const Ref<BaseCatalogItemValueObject> item = catalogItem()) {
        preview = item->GetPreviewViewId();
    } else if (const Ref<UserPrefabValueObject> prefab = userPrefab()) {
        preview = prefab->GetPreviewViewId();
    }
    if (mPreviewImage) {
        mPreviewImage->setVisible(true);
        mPreviewImage->Load(preview);
    }
}

// Fills the reused chunk manager with the prefab, hands it to the texture renderer, meshes it,
// then centres and frames it. The order matters: framing needs the bounds, and the bounds need
// finished meshes.
void EditorBaseItemSelectorItemRenderer::showPrefabPreview(const Ref<UserPrefabValueObject>& prefab) {
    const Ref<VoxelsLayoutCatalogItemValueObject> layout =
        prefab->LayoutId && CatalogsModel::pVoxelsLayoutsCatalog
            ? CatalogsModel::pVoxelsLayoutsCatalog->GetValueObject(*prefab->LayoutId)
            : nullptr;
    // Without a layout or its voxel config nothing can be built. The binding has already cleaned
    // and hidden the renderer, so the cell does not go on showing the last prefab.
    if (!mRenderToTexture || !layout || !layout->pVoxelConfig) {
        return;
    }
    // The chunk manager is built for one voxel config. Prefabs that share it reuse the manager,
    // and a different config means tearing it down and building another.
    if (mPreviewConfig != layout->pVoxelConfig) {
        disposePrefabPreview();
    }
    if (!mPreviewChunks) {
        createPrefabPreview(layout->pVoxelConfig, prefab->ActualContentGroup == ROBOT_PART_CONTENT_GROUP);
    }
    const std::shared_ptr<PrefabComposition> composition = CompositionOf(*prefab);
    if (mPreviewImage) {
        mPreviewImage->setVisible(false);
    }
    // Takes out the voxels of the prefab shown before; without this both would appear together in
    // a reused manager.
    mPreviewChunks->Clean();
    // The prefab is added at the base position of its unrotated variant. If its bytes could not be
    // loaded the manager stays empty, and the zero radius later stops the framing.
    if (const Ref<PrefabCompositionData> first =
            composition ? composition->variant(PrefabComposition::ROTATION_CASE_0) : nullptr) {
        mPreviewChunks->AddPrefab(first->pBaseX, first->pBaseY, first->pBaseZ, *composition);
    }
    mRenderToTexture->Clean();
    mRenderToTexture->ShowContent(mPreviewPivot, Value(Ref<Object>(prefab)));
    // Framed here on the blocks themselves: the prefab may stand anywhere in its grid.
    mRenderToTexture->pFitOnCamera = false;
    const Ref<CustomCamera3D>& camera = mRenderToTexture->camera();
    // The chunks are chosen for meshing and drawing by what the preview's own camera sees.
    mPreviewChunks->pCamera = camera;
    mPreviewChunks->ProcessAllNow();
    // The argument is evaluated before the call, so the voxels are already centred on the origin
    // when the camera is aimed there.
    aimPreviewCamera(*camera, *prefab, centreOnVoxels());
    mRenderToTexture->setVisible(true);
}

double EditorBaseItemSelectorItemRenderer::centreOnVoxels() {
    // Back to the origin first, so that the shift made for the last prefab cannot enter the new
    // measurement.
    mPreviewInnerPivot->setPosition(0, 0, 0);
    Bounds3D bounds;
    mPreviewInnerPivot->getBounds(bounds);
    // Moves the middle of the blocks to the origin: bounds centred on (8, 4, 8) put the pivot at
    // (-8, -4, -8). With no blocks the radius is 0 and the pivot stays where it is.
    if (bounds.radius > 0) {
        mPreviewInnerPivot->setPosition(-bounds.center.x, -bounds.center.y, -bounds.center.z);
    }
    return bounds.radius;
}

void EditorBaseItemSelectorItemRenderer::aimPreviewCamera(CustomCamera3D& camera, const UserPrefabValueObject& prefab,
                                                          double radius) {
    const Ref<CameraCatalogItemCollection>& presets = CatalogsModel::pCameraCatalog;
    const Ref<CameraConfigCatalogItemValueObject> preset =
        presets ? presets->GetAutomaticSnapshotCameraConfig(&prefab) : nullptr;
    // With no preset or nothing to frame, the camera keeps the settings it has.
    if (!preset || radius <= 0) {
        return;
    }
    // This must come before the distance is worked out, since the field of view and far clip read
    // below are those the preset leaves on the camera.
    presets->SetupCamera(&camera, preset->Id);
    // The preset's angle and lens, at the distance where the blocks' bounding sphere fills the picture.
    Vec3 direction(preset->pStartX - preset->pLookX, preset->pStartY - preset->pLookY,
                   preset->pStartZ - preset->pLookZ);
    const double length = direction.length();
    // A preset that starts at the very point it looks at gives no direction, and the divisions
    // below would be by zero.
    if (length <= 0) {
        return;
    }
    // The sine is used, not the tangent, because the edge of the view touches the sphere rather
    // than cutting through its middle. With a 60 degree view and a radius of 5 the distance is 5 *
    // 1.1 / sin(30°) = 11.
    const double halfView = camera.fieldOfView() * std::numbers::pi / 180 * 0.5;
    const double distance = radius * PREVIEW_MARGIN / std::sin(halfView);
    camera.setPosition(direction.x / length * distance, direction.y / length * distance,
                       direction.z / length * distance);
    camera.lookAt(0, 0, 0);
    // The far clip is only ever raised. At distance 11 and radius 5 it is at least 21, beyond the
    // sphere's far side at 16.
    camera.setFarClip(std::max(camera.farClip(), distance + radius * 2));
}

// Two nested pivots split the work: the outer one is handed to the texture renderer and stays put,
// while the inner one carries the voxels and is shifted by centreOnVoxels.
void EditorBaseItemSelectorItemRenderer::createPrefabPreview(const Ref<VoxelConfig>& config, bool robotPart) {
    mPreviewPivot = New<CustomPivot3D>(false, PREVIEW_PIVOT_NAME);
    mPreviewInnerPivot = New<CustomPivot3D>(false, PREVIEW_INNER_PIVOT_NAME);
    mPreviewPivot->addChild(mPreviewInnerPivot);
    mPreviewChunks = New<WorldPrefabChunkManager>(mPreviewInnerPivot, config, robotPart);
    mPreviewChunks->Init();
    mPreviewConfig = config;
}

// Takes the preview apart from the outside in: the renderer lets go of the content, the chunks go
// before the pivot they hang from, and the inner pivot goes before the outer. Each member is
// emptied as it is moved out, so a second call does nothing and showPrefabPreview knows to build
// again.
void EditorBaseItemSelectorItemRenderer::disposePrefabPreview() {
    if (mRenderToTexture) {
        mRenderToTexture->Clean();
    }
    if (Ref<WorldPrefabChunkManager> chunks = std::move(mPreviewChunks)) {
        chunks->Dispose();
    }
    for (Ref<CustomPivot3D>* node : {&mPreviewInnerPivot, &mPreviewPivot}) {
        if (Ref<CustomPivot3D> pivot = std::move(*node)) {
            pivot->removeFromParent();
            pivot->dispose();
        }
    }
    mPreviewConfig = nullptr;
}

void EditorBaseItemSelectorItemRenderer::OnUpdate(double time, double deltaTime) {
    BaseItemSelectorItemRenderer::OnUpdate(time, deltaTime);
    // The renderer needs its updates only once a prefab preview has been built; cells that show
    // images or cubes skip this.
    if (mRenderToTexture && mPreviewChunks) {
        mRenderToTexture->Update(time, deltaTime);
    }
}

void EditorBaseItemSelectorItemRenderer::OnSelect() {
    if (mSelectorImage) {
        mSelectorImage->setVisible(true);
    }
    if (mImageContainer) {
        mImageContainer->setY(mContainerPivotY);
    }
    const Ref<BaseCatalogItemValueObject> item = catalogItem();
    // The colour mark appears only on a selected cell, since only there does a tap open a picker.
    if (mColorPickerImage) {
        mColorPickerImage->setVisible(item && item->Colorizable);
    }
    RefreshView();
}

void EditorBaseItemSelectorItemRenderer::OnDeselect() {
    if (mImageContainer) {
        mImageContainer->setY(mContainerY);
    }
    if (mColorPickerImage) {
        mColorPickerImage->setVisible(false);
    }
    if (mSelectorImage) {
        mSelectorImage->setVisible(false);
    }
    RefreshView();
}

void EditorBaseItemSelectorItemRenderer::RefreshView() {
    updateLimitCounter();
    watchWearer();
}

// Gives the half-seen opacity when the edited robot or pet wears this cell's item right now, else
// 1. Outside the matching editor nothing counts as worn.
double EditorBaseItemSelectorItemRenderer::wornAlpha() const {
    const Ref<BaseCatalogItemValueObject> item = catalogItem();
    bool worn = false;
    if (As<BodySkinCatalogItemValueObject>(item) || As<WeaponSkinCatalogItemValueObject>(item)) {
        const Ref<VehicleCreatorScene> editor = VehicleCreatorScene::current();
        const Ref<RobotAvatar> robot = editor ? editor->pMainUserRobot : nullptr;
        worn =
            robot && (Ref<Object>(robot->pChassisCatalogItem) == Ref<Object>(item) || WearsWeaponSkin(*robot, *item));
    } else if (const auto accessory = As<PetAccessoriesCatalogItemValueObject>(item)) {
        // A cell that the list binds again shows its own entry's state, not the one it showed before.
        const Ref<PetEditorScene> editor = PetEditorScene::current();
        worn = editor && editor->pPet && editor->pPet->WearsAccessory(accessory);
    }
    return worn ? WORN_ALPHA : 1;
}

// Links the cell to the robot or pet its item could be worn by. The link outlasts a binding to
// some other kind of item, so each handler checks the cell's current item itself.
void EditorBaseItemSelectorItemRenderer::watchWearer() {
    const Ref<BaseCatalogItemValueObject> item = catalogItem();
    if (As<BodySkinCatalogItemValueObject>(item) || As<WeaponSkinCatalogItemValueObject>(item)) {
        const Ref<VehicleCreatorScene> editor = VehicleCreatorScene::current();
        const Ref<RobotAvatar> robot = editor ? editor->pMainUserRobot : nullptr;
        // RefreshView runs at each binding and selection, so the robot already watched must be
        // skipped or the handlers would be added again each time.
        if (robot && mWatchedRobot.lock() != robot) {
            // At most one wearer is watched, so the former one, robot or pet, is let go before the
            // new one is taken.
            stopWatchingWearer();
            robot->gameObjectsChanged()->add(Bind(this, &EditorBaseItemSelectorItemRenderer::onRobotChildrenChanged));
            robot->chassisChanged()->add(Bind(this, &EditorBaseItemSelectorItemRenderer::onChassisChanged));
            mWatchedRobot = robot;
        }
    } else if (As<PetAccessoriesCatalogItemValueObject>(item)) {
        const Ref<PetEditorScene> editor = PetEditorScene::current();
        const Ref<PetAvatar> pet = editor ? editor->pPet : nullptr;
        if (pet && mWatchedPet.lock() != pet) {
            stopWatchingWearer();
            pet->accessoriesChanged()->add(Bind(this, &EditorBaseItemSelectorItemRenderer::onAccessoriesChanged));
            mWatchedPet = pet;
        }
    }
}

// The wearers are held weakly. One that is already gone has no signals left to leave and is
// skipped.
void EditorBaseItemSelectorItemRenderer::stopWatchingWearer() {
    if (const Ref<RobotAvatar> robot = mWatchedRobot.lock()) {
        // Binding the same object and method again names the handler that watchWearer added, so
        // the lists here and there must match.
        robot->gameObjectsChanged()->remove(Bind(this, &EditorBaseItemSelectorItemRenderer::onRobotChildrenChanged));
        robot->chassisChanged()->remove(Bind(this, &EditorBaseItemSelectorItemRenderer::onChassisChanged));
    }
    if (const Ref<PetAvatar> pet = mWatchedPet.lock()) {
        pet->accessoriesChanged()->remove(Bind(this, &EditorBaseItemSelectorItemRenderer::onAccessoriesChanged));
    }
    mWatchedRobot = nullptr;
    mWatchedPet = nullptr;
}

// A weapon attached or taken off.
void EditorBaseItemSelectorItemRenderer::onRobotChildrenChanged() {
    // The signal does not say which child changed, so the state is worked out again from the
    // weapon the robot now holds.
    if (mImageContainer && As<WeaponSkinCatalogItemValueObject>(catalogItem())) {
        mImageContainer->setAlpha(wornAlpha());
    }
}

void EditorBaseItemSelectorItemRenderer::onChassisChanged(Ref<BodySkinCatalogItemValueObject> chassis) {
    const Ref<BaseCatalogItemValueObject> item = catalogItem();
    if (mImageContainer && As<BodySkinCatalogItemValueObject>(item)) {
        // The signal brings the new chassis, and the cell compares it with its own item. A null
        // chassis means that no body skin is worn, so the cell goes back to full opacity.
        mImageContainer->setAlpha(chassis && Ref<Object>(chassis) == Ref<Object>(item) ? WORN_ALPHA : 1);
    }
}

void EditorBaseItemSelectorItemRenderer::onAccessoriesChanged(Ref<PetAccessoriesCatalogItemValueObject> accessory,
                                                              bool worn) {
    // The signal tells of a single accessory, so cells that show another one leave their opacity
    // alone.
    if (mImageContainer && accessory && Ref<Object>(accessory) == Ref<Object>(catalogItem())) {
        mImageContainer->setAlpha(worn ? WORN_ALPHA : 1);
    }
}

// Hides the counter and its backing first, then shows them only for a world item with a limit or
// for a world music. Any other item, or a world item without a limit, ends with them hidden.
void EditorBaseItemSelectorItemRenderer::updateLimitCounter() {
    showCounter("", false);
    if (mLimitCounter) {
        mLimitCounter->setVisible(false);
    }
    for (const Ref<Scale9Image>& part : {mLimitCounterBackground, mLimitCounterBackgroundFrame}) {
        if (part) {
            part->setVisible(false);
        }
    }
    if (const Ref<WorldItemCatalogItemValueObject> item = worldItem()) {
        const auto [placed, limit] = PlacedAndLimit(*item);
        if (mLimitCounter) {
            // The cell may have shown a music name before, which left the field in the smaller or
            // larger size of names.
            mLimitCounter->setFontSize(mCounterFontSize);
        }
        if (limit != -1) {
            // The counter shows what is left, not what is placed: 3 placed of 5 gives "2", and 5
            // of 5 gives "0" with the unavailable colour and the opacity of a full item.
            const bool full = placed >= limit;
            showCounter(std::to_string(limit - placed), full);
            if (mImageContainer) {
                mImageContainer->setAlpha(full ? FULL_ITEM_ALPHA : 1);
            }
        }
        return;
    }
    if (const auto music = As<WorldMusicCatalogItemValueObject>(catalogItem())) {
        // In its size before the backing is fitted to it.
        if (mLimitCounter) {
            mLimitCounter->setFontSize(MUSIC_NAME_FONT_SIZE);
        }
        // Here the flag only chooses the backing's colour; a music has no limit that could be
        // full.
        showCounter(localize(music->Name), true);
    }
}

void EditorBaseItemSelectorItemRenderer::showCounter(const std::string& text, bool full) {
    if (text.empty() || !mLimitCounter) {
        return;
    }
    // The text is set and shown before it is measured, since the backing takes its width from the
    // text as it now stands.
    mLimitCounter->setText(text);
    mLimitCounter->setVisible(true);
    for (const Ref<Scale9Image>& part : {mLimitCounterBackground, mLimitCounterBackgroundFrame}) {
        if (part) {
            part->setVisible(true);
        }
    }
    if (mLimitCounterBackground) {
        mLimitCounterBackground->setColor(full ? LIMIT_COUNTER_BACKGROUND_UNAVAILABLE_COLOR
                                               : LIMIT_COUNTER_BACKGROUND_AVAILABLE_COLOR);
    }
    const Rectangle bounds = mLimitCounter->textBounds();
    // Fits the backing at once instead of relying on the size signal, which need not come when a
    // new text is as large as the old one.
    onSizeChange(bounds.width, bounds.height);
}

// The reported size is not used. The text is measured again through CounterTextSpan, which also
// handles text drawn by the platform and gives the middle that the backing needs.
void EditorBaseItemSelectorItemRenderer::onSizeChange(double /*width*/, double /*height*/) {
    if (!mLimitCounter) {
        return;
    }
    const auto [textWidth, centre] = CounterTextSpan(*mLimitCounter);
    // The padding covers both sides together and follows the screen's scale. For a text 30 wide
    // with its middle at 50 and a scaled padding of 10, the backing is 40 wide and starts at x 30.
    const double width =
        textWidth + LIMIT_COUNTER_BACKGROUND_DOUBLE_PADDING * ApplicationStateHandler::ScreenMinScale();
    for (const Ref<Scale9Image>& part : {mLimitCounterBackground, mLimitCounterBackgroundFrame}) {
        if (part) {
            part->setWidth(width);
            part->setX(centre - width / 2);
        }
    }
}

void EditorBaseItemSelectorItemRenderer::Highlight() {
    // Ends a bounce that is still running, so that two timelines never write the same scale.
    stopHighlight();
    if (!mImageContainer) {
        return;
    }
    const Ref<Object> target(mImageContainer);
    // The cell is invisible during the delay, then bounces past or up to the highlight scale and
    // settles at 1.
    mImageContainer->setScale(0);
    mHighlight = TweenTimeline::Create()->SetType(TweenTimeline::TYPE_SEQUENTIAL)->SetPrepare(false);
    mHighlight->Append(std::vector<Ref<ITweenable>>{
        TweenDelay::Create()->Wait(HIGHLIGHT_DELAY_MS),
        TweenScale::Create()->Tween(target, 0, HIGHLIGHT_SCALE, HIGHLIGHT_STEP_MS, EasingFunctionBounce::Out),
        TweenScale::Create()->Tween(target, HIGHLIGHT_SCALE, 1, HIGHLIGHT_STEP_MS, EasingFunctionBounce::Out),
    });
    mHighlight->Start();
}

void EditorBaseItemSelectorItemRenderer::stopHighlight() {
    if (Ref<TweenTimeline> running = std::move(mHighlight)) {
        running->Dispose();
    }
    // A timeline cut short can leave the container at 0 or anywhere between its steps, so the
    // scale is put back by hand.
    if (mImageContainer) {
        mImageContainer->setScale(1);
    }
}

// Taps.

void EditorBaseItemSelectorItemRenderer::OnInnerTap() {
    const Ref<BaseCatalogItemValueObject> item = catalogItem();
    // Only a selected cell with a catalogue item opens a picker. A tap on any other closes the
    // small picker, which would otherwise stay open beside an entry it no longer belongs to.
    if (!selected() || !item) {
        if (const Ref<GenericPickerSmall> picker = EditorSmallPicker()) {
            picker->Hide();
        }
        return;
    }
    // A sound or conveyor block that belongs to no family has nothing to choose between: it takes colours as any
    // colourable block does.
    if (const std::optional<int32_t> family = BlockFamilyPickerTypeOf(blockItem())) {
        openBundlePicker(*family);
        return;
    }
    // The family and fog checks come before the general colour check, so an item that is also
    // colourable still gets its own kind of picker.
    if (As<FakeFogCatalogItemValueObject>(item)) {
        openFogPicker();
        return;
    }
    if (item->Colorizable) {
        OpenColorPickerRelated();
    }
}

void EditorBaseItemSelectorItemRenderer::openBundlePicker(int32_t pickerType) {
    const Ref<BaseBlockCatalogItemValueObject> block = blockItem();
    const Ref<BundleCatalogItemValueObject> bundle = block ? block->ParentBundle.lock() : nullptr;
    const Ref<GenericPickerSmall> picker = EditorSmallPicker();
    if (!bundle || !picker) {
        return;
    }
    Value members = Value::MakeList();
    for (const Ref<BundleCatalogItemEntry>& entry : bundle->pEntries) {
        members.push(Value(Ref<Object>(entry)));
    }
    picker->SetType(pickerType);
    // The callback holds a strong reference, so the cell stays alive for as long as the picker
    // keeps the callback.
    const Ref<EditorBaseItemSelectorItemRenderer> self(this);
    picker->SetValues(members, Value(Ref<Object>(block)),
                      [self](const Value& chosen) { self->onBundleMemberPicked(chosen); });
    toggleSmallPicker(picker);
}

void EditorBaseItemSelectorItemRenderer::onBundleMemberPicked(const Value& chosen) {
    // A value that is not a bundle entry, or an entry whose item is not a block, changes nothing.
    const Ref<BundleCatalogItemEntry> entry = chosen.asObjectOf<BundleCatalogItemEntry>();
    const auto member = entry ? As<BaseBlockCatalogItemValueObject>(entry->entity) : nullptr;
    const Ref<BaseItemSelector> bar = pItemSelector.lock();
    if (!member || !bar) {
        return;
    }
    // The tile id's own catalogue entry, so that the bar holds the block the world is painted with.
    const Ref<BaseBlockCatalogItemValueObject> block =
        CatalogsModel::pGameBlocksCatalog->GetValueObjectByTileId(member->TileId);
    if (block) {
        // The bar's current entry is replaced, not joined by another, and the new block starts in
        // its own default colours rather than those of the block it replaces.
        bar->OverwriteCurrentWith(New<BaseItemSelectorItemData>(block, block->DefaultColors()));
    }
}

void EditorBaseItemSelectorItemRenderer::toggleSmallPicker(const Ref<GenericPickerSmall>& picker) {
    // A second tap on the cell closes the picker that the first one opened.
    if (picker->IsVisible()) {
        picker->Hide();
        return;
    }
    // The related entry is set before the picker is shown, so it is already right when Show runs.
    GenericPickerSmall::pRelatedItemData = mEntry;
    picker->Show();
    picker->PlaceRelatedTo(Ref<DisplayObject>(this));
}

// Chooses the picker by the number of colours: several go to the small picker, which also gets the
// defaults, and a single one goes to the popup.
void EditorBaseItemSelectorItemRenderer::OpenColorPickerRelated() {
    const Ref<BaseCatalogItemValueObject> item = catalogItem();
    const Ref<GenericPickerSmall> picker = EditorSmallPicker();
    if (!item || !mEntry || !picker) {
        return;
    }
    const std::vector<uint32_t> defaults = item->DefaultColors().value_or(std::vector<uint32_t>{});
    std::vector<uint32_t> current = currentColors().value_or(std::vector<uint32_t>{});
    // Colours that do not match the item's number of colours are dropped for the defaults: one
    // stored colour on an item with three default colours opens the picker with those three. When
    // either list is empty no comparison is made.
    if (!current.empty() && !defaults.empty() && current.size() != defaults.size()) {
        current = defaults;
    }
    // No colours here means that there is nothing to paint, for example no robot or pet in the
    // editor, so no picker opens.
    if (current.empty()) {
        return;
    }
    if (current.size() > 1) {
        picker->SetType(GenericPickerSmall::TYPE_COLOR);
        const Ref<EditorBaseItemSelectorItemRenderer> self(this);
        picker->SetValues(ColorList(current), ColorList(defaults),
                          [self](const Value& colors) { self->onColorsPicked(ColorsOf(colors)); });
        toggleSmallPicker(picker);
        return;
    }
    ColorPickerPopup::OpenWith(Bind(this, &EditorBaseItemSelectorItemRenderer::onSingleColorPicked), current.front());
}

// Finds the colours a picker should start from: the wearer's for skins and accessories, the
// entry's own for the rest. No value means that they cannot be had now.
std::optional<std::vector<uint32_t>> EditorBaseItemSelectorItemRenderer::currentColors() const {
    const Ref<BaseCatalogItemValueObject> item = catalogItem();
    // What the robot or the pet wears is painted as it stands on them, not as the entry last showed it.
    if (As<BodySkinCatalogItemValueObject>(item) || As<WeaponSkinCatalogItemValueObject>(item)) {
        const Ref<VehicleCreatorScene> editor = VehicleCreatorScene::current();
        const Ref<UserVehicleValueObject> robot =
            editor && editor->pMainUserRobot ? editor->pMainUserRobot->pRobotVO : nullptr;
        if (!robot) {
            return std::nullopt;
        }
        // A robot that was never painted wears the part's own colours, as the simple editor shows them.
        std::optional<std::vector<uint32_t>> worn =
            As<BodySkinCatalogItemValueObject>(item) ? robot->ChassisColors() : robot->WeaponColors();
        return worn ? worn : item->DefaultColors();
    }
    if (const auto accessory = As<PetAccessoriesCatalogItemValueObject>(item)) {
        const Ref<PetEditorScene> editor = PetEditorScene::current();
        return editor && editor->pPet ? editor->pPet->GetAccessoryColorsOf(accessory) : std::nullopt;
    }
    // The sky can be painted only in the world editor; elsewhere no colours are given and so no
    // picker opens.
    if (As<WorldSkydomeCatalogItemValueObject>(item) && !ArenaCreatorScene::current()) {
        return std::nullopt;
    }
    return mEntry ? mEntry->pColors : std::nullopt;
}

// Applies the colour to the scene first and then brings an entry in that colour into the bar. For
// a block this second step is the one that counts, since onColorsPicked leaves a block's entry
// unchanged.
void EditorBaseItemSelectorItemRenderer::onSingleColorPicked(uint32_t color) {
    onColorsPicked({color});
    const Ref<BaseItemSelector> bar = pItemSelector.lock();
    if (bar && mEntry) {
        bar->AddOrSelect(New<BaseItemSelectorItemData>(mEntry->pData, std::vector<uint32_t>{color}));
    }
    // Dispatched last, when scene and bar have already been given the new colour, and also when
    // the bar is gone.
    GameAction::COLOR_PICKER_NEW_COLOR->Dispatch();
}

// Sends the colours to the one context call that fits the item's kind. A kind without a branch
// changes nothing in the scene, and without a scene context even the entry keeps its old colours.
void EditorBaseItemSelectorItemRenderer::onColorsPicked(const std::vector<uint32_t>& colors) {
    const Ref<BaseScene> scene = BaseScene::current();
    const Ref<BaseSceneContext> context = scene ? scene->sceneContext() : nullptr;
    const Ref<BaseCatalogItemValueObject> item = catalogItem();
    if (!context || !item || !mEntry) {
        return;
    }
    if (As<BodySkinCatalogItemValueObject>(item)) {
        context->ChassisColorChanged(colors);
    } else if (As<WeaponSkinCatalogItemValueObject>(item)) {
        context->WeaponColorChanged(colors);
    } else if (As<PetAccessoriesCatalogItemValueObject>(item)) {
        // The item goes along to tell which accessory is to be painted.
        context->PetAccessoryColorChanged(item, colors);
    } else if (As<WorldSkydomeCatalogItemValueObject>(item) || As<FakeFogCatalogItemValueObject>(item)) {
        context->SkydomeColorChanged(colors);
    } else if (As<FakeFloorColorsCatalogItemValueObject>(item)) {
        context->FloorColorChanged(colors);
    } else if (As<FakeBackgroundColorsCatalogItemValueObject>(item)) {
        context->EditorBackgroundColorChanged(colors);
    }
    // A block in a new colour is a new entry; every other item takes the colours in place.
    if (!blockItem()) {
        mEntry->pColors = colors;
    }
}

void EditorBaseItemSelectorItemRenderer::openFogPicker() {
    const Ref<GenericPickerSmall> picker = EditorSmallPicker();
    const Ref<ArenaCreatorScene> scene = ArenaCreatorScene::current();
    const auto world = scene && scene->sceneContext()
                           ? As<UserArenaValueObject>(scene->sceneContext()->GetCurrentValueObject())
                           : nullptr;
    if (!picker || !world) {
        return;
    }
    // A world without fog takes the fog last used before the picker shows its colour.
    if (world->FogIntensity == ArenaChangeFogIntensityEditorAction::FOG_OFF) {
        // The braces copy the colour out of the list, which matters because onFogColorPicked
        // assigns to that same list.
        onFogColorPicked({FakeFogCatalogItemValueObject::LAST_USED_COLORS().front()});
    }
    // Read only after the fog may have been switched on above, so that the picker starts from the
    // world's colours as they are then. A world without sky colours starts from the default fog
    // colour.
    const std::vector<uint32_t> sky = world->SkydomeColors().value_or(std::vector<uint32_t>{});
    picker->SetType(GenericPickerSmall::TYPE_FOG);
    const Ref<EditorBaseItemSelectorItemRenderer> self(this);
    picker->SetValues(ColorList({sky.empty() ? FakeFogCatalogItemValueObject::DEFAULT_COLOR : sky.front()}),
                      ColorList(FakeFogCatalogItemValueObject::DEFAULT_COLORS()),
                      [self](const Value& colors) { self->onFogColorPicked(ColorsOf(colors)); });
    toggleSmallPicker(picker);
}

void EditorBaseItemSelectorItemRenderer::onFogColorPicked(const std::vector<uint32_t>& colors) {
    if (colors.empty()) {
        return;
    }
    const uint32_t color = colors.front();
    // Remembered before anything is applied, so the list always keeps one colour for openFogPicker
    // to take when the fog is next switched on.
    FakeFogCatalogItemValueObject::LAST_USED_COLORS() = {color};
    const Ref<GameScene> scene = GameScene::current();
    const Ref<Fog>& fog = GlobalData::GetInstance()->fog();
    // Under water the fog on screen is left as it is, but the colour is still remembered and sent
    // on below.
    if (scene && fog && !scene->IsCameraUnderWater()) {
        fog->ChangeColorsRgb(color);
    }
    // The one colour is sent twice, so a pick of 0x80C0FF arrives as two equal values. For a fog
    // item they go to SkydomeColorChanged and are kept on the entry.
    onColorsPicked({color, color});
}

// Takes the cell off every signal it joined and ends its tween and preview while its parts are
// still there; the base class clears up last.
void EditorBaseItemSelectorItemRenderer::OnInnerDispose() {
    stopWatchingWearer();
    stopHighlight();
    disposePrefabPreview();
    if (mLimitCounter) {
        mLimitCounter->sizeChangedSignal()->remove(Bind(this, &EditorBaseItemSelectorItemRenderer::onSizeChange));
    }
    mLastEntry = nullptr;
    BaseItemSelectorItemRenderer::OnInnerDispose();
}

}  // namespace tl

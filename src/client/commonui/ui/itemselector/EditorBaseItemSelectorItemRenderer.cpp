#include "client/commonui/ui/itemselector/EditorBaseItemSelectorItemRenderer.h"

#include <string>

#include "base/NotBuiltYet.h"
#include "client/app/state/ApplicationStateHandler.h"
#include "client/commonui/ui/FakeCube.h"
#include "client/commonui/ui/itemselector/BaseItemSelector.h"
#include "client/commonui/ui/itemselector/BaseItemSelectorItemData.h"
#include "client/commonui/ui/lazy/LazyDynamicImage.h"
#include "client/commonui/ui/picker/ColorPickerPopup.h"
#include "client/commonui/ui/picker/GenericPickerSmall.h"
#include "client/game/components/voxel/Arena.h"
#include "client/game/components/voxel/VoxelMeshObject.h"
#include "client/game/scenes/editors/ArenaCreatorScene.h"
#include "client/game/scenes/editors/EditorScene.h"
#include "client/game/scenes/editors/ui/BaseEditorHUD.h"
#include "client/managers/localization/Localize.h"
#include "client/managers/scene/BaseScene.h"
#include "client/managers/scene/BaseSceneContext.h"
#include "client/utils/actions/GameAction.h"
#include "client/utils/tween/PropertyTweens.h"
#include "client/utils/tween/TweenSteps.h"
#include "client/utils/tween/TweenTimeline.h"
#include "client/valueobjects/catalog/FakeCatalogItemValueObjects.h"
#include "client/valueobjects/catalog/content/BaseBlockCatalogItemValueObject.h"
#include "client/valueobjects/catalog/content/WorldDressingCatalogItemValueObjects.h"
#include "client/valueobjects/catalog/content/WorldItemCatalogItemValueObject.h"
#include "client/valueobjects/user/UserPrefabValueObject.h"
#include "plovettecustom/display/Scale9Image.h"
#include "plovettecustom/display/Sprite.h"
#include "plovettecustom/text/TextField.h"

namespace tl {

namespace {

constexpr const char* SOUND_BLOCK_TYPE = "4";
constexpr const char* CONVEYOR_BLOCK_TYPE = "6";

Value ColorList(const std::vector<uint32_t>& colors) {
    Value list = Value::MakeList();
    for (const uint32_t color : colors) {
        list.mutableList().emplace_back(static_cast<double>(color));
    }
    return list;
}

std::vector<uint32_t> ColorsOf(const Value& list) {
    std::vector<uint32_t> colors;
    if (list.isList()) {
        for (const Value& color : list.asList()) {
            colors.push_back(static_cast<uint32_t>(color.asNumber()));
        }
    }
    return colors;
}

/// The small picker of the running editor's HUD, or null outside an editor.
Ref<GenericPickerSmall> EditorSmallPicker() {
    const Ref<EditorScene> editor = EditorScene::current();
    return editor && editor->pHud ? editor->pHud->pColorPickerSmallDisplayer : nullptr;
}

/// How many of the world's placed items count against the item's limit, and that limit; no limit gives -1.
std::pair<int32_t, int32_t> PlacedAndLimit(const WorldItemCatalogItemValueObject& item) {
    const Ref<EditorScene> editor = EditorScene::current();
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
        const bool counts = item.Limit != -1
                                ? placedItem->Id == item.Id
                                : As<WorldItemCatalogItemValueObject>(placedItem) && placedItem->Type == item.Type;
        placed += counts ? 1 : 0;
    }
    return {placed, item.Limit != -1 ? item.Limit : item.TypeLimit};
}

}  // namespace

void EditorBaseItemSelectorItemRenderer::OnInnerComponentsCreated() {
    mImageContainer = GetComponentByName<Sprite>("image_container");
    mPreviewImage = GetComponentByName<LazyDynamicImage>("preview_image");
    mFakeCube = GetComponentByName<FakeCube>("fake_cube");
    mRenderToTextureImage = GetComponentByName<DisplayObject>("render_to_texture_image");
    mGameplayImage = GetComponentByName<LazyDynamicImage>("gameplay_image");
    mColorPickerImage = GetComponentByName<DisplayObject>("color_picker_image");
    mSelectorImage = GetComponentByName<DisplayObject>("selector_image");
    mLimitCounter = GetComponentByName<TextField>("limit_counter");
    mLimitCounterBackground = GetComponentByName<Scale9Image>("limit_counter_background");
    mLimitCounterBackgroundFrame = GetComponentByName<Scale9Image>("limit_counter_background_frame");
    mDebugName = GetComponentByName<DisplayObject>("debug_name");
    if (mImageContainer) {
        mContainerY = mImageContainer->y();
        mContainerPivotY = mImageContainer->pivotY();
    }
    if (mLimitCounter) {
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
    stopHighlight();
    if (!entry) {
        return;
    }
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
        if (mRenderToTextureImage) {
            mRenderToTextureImage->setVisible(false);
        }
        mLastEntry = entry;
    }
    const Ref<BaseCatalogItemValueObject> item = catalogItem();
    if (mImageContainer) {
        mImageContainer->setAlpha(1);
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
    if (const Ref<UserPrefabValueObject> prefab = userPrefab(); prefab && !prefab->IsGameContent) {
        if (reload) {
            NotBuiltYet("the item bar's rendered preview of a player's own prefab");
        }
    } else {
        showCatalogPreview();
    }
    const Ref<BaseItemSelector> bar = pItemSelector.lock();
    const bool isSelected = bar && bar->selectedItem() == entry;
    mSelected = isSelected;
    if (isSelected) {
        OnSelect();
    } else {
        OnDeselect();
    }
}

void EditorBaseItemSelectorItemRenderer::showCatalogPreview() {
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

void EditorBaseItemSelectorItemRenderer::OnSelect() {
    if (mSelectorImage) {
        mSelectorImage->setVisible(true);
    }
    if (mImageContainer) {
        mImageContainer->setY(mContainerPivotY);
    }
    const Ref<BaseCatalogItemValueObject> item = catalogItem();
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
}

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
        if (limit != -1) {
            const bool full = placed >= limit;
            showCounter(std::to_string(limit - placed), full);
            if (mImageContainer) {
                mImageContainer->setAlpha(full ? FULL_ITEM_ALPHA : 1);
            }
        }
        return;
    }
    if (const auto music = As<WorldMusicCatalogItemValueObject>(catalogItem())) {
        showCounter(localize(music->Name), true);
        if (mLimitCounter) {
            mLimitCounter->setFontSize(MUSIC_NAME_FONT_SIZE);
        }
    }
}

void EditorBaseItemSelectorItemRenderer::showCounter(const std::string& text, bool full) {
    if (text.empty() || !mLimitCounter) {
        return;
    }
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
    onSizeChange(bounds.width, bounds.height);
}

void EditorBaseItemSelectorItemRenderer::onSizeChange(double /*width*/, double /*height*/) {
    if (!mLimitCounter) {
        return;
    }
    const Rectangle text = mLimitCounter->textBounds();
    const double width =
        text.width + LIMIT_COUNTER_BACKGROUND_DOUBLE_PADDING * ApplicationStateHandler::ScreenMinScale();
    const double centre = mLimitCounter->x() + text.x + text.width / 2;
    for (const Ref<Scale9Image>& part : {mLimitCounterBackground, mLimitCounterBackgroundFrame}) {
        if (part) {
            part->setWidth(width);
            part->setX(centre - width / 2);
        }
    }
}

void EditorBaseItemSelectorItemRenderer::Highlight() {
    stopHighlight();
    if (!mImageContainer) {
        return;
    }
    const Ref<Object> target(mImageContainer);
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
    if (mImageContainer) {
        mImageContainer->setScale(1);
    }
}

// Taps.

void EditorBaseItemSelectorItemRenderer::OnInnerTap() {
    const Ref<BaseCatalogItemValueObject> item = catalogItem();
    if (!selected() || !item) {
        if (const Ref<GenericPickerSmall> picker = EditorSmallPicker()) {
            picker->Hide();
        }
        return;
    }
    const Ref<BaseBlockCatalogItemValueObject> block = blockItem();
    if (block && (block->IsType(SOUND_BLOCK_TYPE) || block->IsType(CONVEYOR_BLOCK_TYPE))) {
        NotBuiltYet("the block bundles' small picker");
        return;
    }
    if (As<FakeFogCatalogItemValueObject>(item)) {
        openFogPicker();
        return;
    }
    if (item->Colorizable) {
        OpenColorPickerRelated();
    }
}

void EditorBaseItemSelectorItemRenderer::toggleSmallPicker(const Ref<GenericPickerSmall>& picker) {
    if (picker->IsVisible()) {
        picker->Hide();
        return;
    }
    GenericPickerSmall::pRelatedItemData = mEntry;
    picker->Show();
    picker->PlaceRelatedTo(Ref<DisplayObject>(this));
}

void EditorBaseItemSelectorItemRenderer::OpenColorPickerRelated() {
    const Ref<BaseCatalogItemValueObject> item = catalogItem();
    const Ref<GenericPickerSmall> picker = EditorSmallPicker();
    if (!item || !mEntry || !picker) {
        return;
    }
    const std::vector<uint32_t> defaults = item->DefaultColors().value_or(std::vector<uint32_t>{});
    std::vector<uint32_t> current = mEntry->pColors.value_or(std::vector<uint32_t>{});
    if (!current.empty() && !defaults.empty() && current.size() != defaults.size()) {
        current = defaults;
    }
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

void EditorBaseItemSelectorItemRenderer::onSingleColorPicked(uint32_t color) {
    onColorsPicked({color});
    const Ref<BaseItemSelector> bar = pItemSelector.lock();
    if (bar && mEntry) {
        bar->AddOrSelect(New<BaseItemSelectorItemData>(mEntry->pData, std::vector<uint32_t>{color}));
    }
    GameAction::COLOR_PICKER_NEW_COLOR->Dispatch();
}

void EditorBaseItemSelectorItemRenderer::onColorsPicked(const std::vector<uint32_t>& colors) {
    const Ref<BaseScene> scene = BaseScene::current();
    const Ref<BaseSceneContext> context = scene ? scene->sceneContext() : nullptr;
    const Ref<BaseCatalogItemValueObject> item = catalogItem();
    if (!context || !item || !mEntry) {
        return;
    }
    if (As<WorldSkydomeCatalogItemValueObject>(item) || As<FakeFogCatalogItemValueObject>(item)) {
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
    if (!picker || !ArenaCreatorScene::current()) {
        return;
    }
    const std::vector<uint32_t> current = mEntry->pColors.value_or(FakeFogCatalogItemValueObject::DEFAULT_COLORS());
    picker->SetType(GenericPickerSmall::TYPE_FOG);
    const Ref<EditorBaseItemSelectorItemRenderer> self(this);
    picker->SetValues(ColorList({current.empty() ? FakeFogCatalogItemValueObject::DEFAULT_COLOR : current.front()}),
                      ColorList(FakeFogCatalogItemValueObject::DEFAULT_COLORS()),
                      [self](const Value& colors) { self->onFogColorPicked(ColorsOf(colors)); });
    toggleSmallPicker(picker);
}

void EditorBaseItemSelectorItemRenderer::onFogColorPicked(const std::vector<uint32_t>& colors) {
    if (colors.empty()) {
        return;
    }
    const uint32_t color = colors.front();
    FakeFogCatalogItemValueObject::LAST_USED_COLORS() = {color};
    onColorsPicked({color, color});
}

void EditorBaseItemSelectorItemRenderer::OnInnerDispose() {
    stopHighlight();
    if (mLimitCounter) {
        mLimitCounter->sizeChangedSignal()->remove(Bind(this, &EditorBaseItemSelectorItemRenderer::onSizeChange));
    }
    mLastEntry = nullptr;
    BaseItemSelectorItemRenderer::OnInnerDispose();
}

}  // namespace tl

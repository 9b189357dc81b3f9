/*
 * Fills one cell of the tools grid from the tool record it is given. The parts are looked up once
 * the layout's components exist, and OnSetData then writes the record into them and decides
 * whether the cell is on. That decision goes from the running scene to its editor state and on to
 * the state's tool instances, and it falls back to a coarser answer where a step is absent. A part
 * that the layout lacks is skipped.
 */
#include "client/commonui/ui/editor/EditorToolsPopupItemRenderer.h"

#include "client/commonui/jsonsprite/plovette/images/DynamicImage.h"
#include "client/config/OSConfig.h"
#include "client/game/components/editor/BaseEditorState.h"
#include "client/game/components/voxel/editor/tools/BaseEditorTool.h"
#include "client/game/scenes/editors/EditorScene.h"
#include "client/input/InputKeySet.h"
#include "client/managers/localization/Localize.h"
#include "client/managers/scene/SceneStateManager.h"
#include "client/utils/ItemTransactionData.h"
#include "client/valueobjects/catalog/content/EditorToolCatalogItemValueObject.h"
#include "plovettecustom/display/DisplayObject.h"
#include "plovettecustom/text/TextField.h"

namespace tl {

Ref<EditorToolCatalogItemValueObject> EditorToolsPopupItemRenderer::tool() const {
    return pData.asObjectOf<EditorToolCatalogItemValueObject>();
}

void EditorToolsPopupItemRenderer::OnInnerComponentsCreated() {
    mIcon = GetComponentByName<DynamicImage>("tool_icon");
    mName = GetComponentByName<TextField>("tool_name");
    mHotKey = GetComponentByName<TextField>("hot_key_text");
    mHotKeyBackground = GetComponentByName<DisplayObject>("hot_key_background");
    mLock = GetComponentByName<DynamicImage>("lock_icon");
}

// The lock plays no part here: a locked tool that the editor has stays on.
bool EditorToolsPopupItemRenderer::IsUsable(const EditorToolCatalogItemValueObject& shown) {
    const Ref<EditorScene> scene = EditorScene::current();
    if (!scene) {
        // Outside an editor scene there is nothing to check against, so the tool counts as usable.
        return true;
    }
    // A tool that the running editor lacks, or cannot use now (delete all with nothing to delete), is shown off.
    const auto state = scene->pStateManager ? As<BaseEditorState>(scene->pStateManager->pCurrentState) : nullptr;
    if (!state) {
        // Without an editor state there are no instances to ask, so the tool's own compatibility
        // with the scene decides.
        return shown.isCompatibleWithEditor(scene.get());
    }
    const auto& tools = state->pToolsInstancesPerUniqueId;
    const auto index = static_cast<size_t>(shown.UniqueId);
    // The order of the tests matters: the id must lie inside the list before its slot is read, and
    // the slot must be filled before enabled() is called. With 12 slots, ids -1 and 12 both give
    // false.
    return shown.UniqueId >= 0 && index < tools.size() && tools[index] && tools[index]->enabled();
}

void EditorToolsPopupItemRenderer::OnSetData(const Value& /*data*/) {
    const Ref<EditorToolCatalogItemValueObject> shown = tool();
    if (!shown) {
        // Without a tool record the cell keeps what it showed before, pEnabled included.
        return;
    }
    pEnabled = IsUsable(*shown);
    setAlpha(pEnabled ? 1.0 : DISABLED_ALPHA);
    if (mIcon) {
        mIcon->Load(shown->ViewId());
    }
    if (mName) {
        mName->setText(localize(shown->Name));
    }
    const int32_t subType = shown->GetTransactionData()->pSubType;
    if (mLock) {
        // A picture that arrives later shows itself as its inner visibility says.
        const bool locked = subType == ItemTransactionData::SUB_TYPE_LOCKED_BY_LEVEL ||
                            subType == ItemTransactionData::SUB_TYPE_LOCKED_BY_VIP;
        mLock->set_inner_visibility(locked);
        mLock->setVisible(locked);
    }
    const bool qwerty = InputKeySet::CURRENT_SET == &InputKeySet::QWERTY_SET;
    // Any key set other than the QWERTY one takes the AZERTY key.
    const std::string& key = qwerty ? shown->mQwertyHotKey : shown->mAzertyHotKey;
    const bool showKey = !OSConfig::IsMobile() && !key.empty();
    if (mHotKey) {
        mHotKey->setText(key);
        mHotKey->setVisible(showKey);
    }
    if (mHotKeyBackground) {
        mHotKeyBackground->setVisible(showKey);
    }
}

}  // namespace tl

/*
 * Lists the editor tools in three groups, easy, medium and VIP, and hands the chosen one to a
 * callback. Enter fills the lists from the catalog and decides whether hot keys are watched. A tap
 * on a cell and a hot key found by OnUpdate both end in ProcessTool, which either explains a lock
 * and leaves this popup open, or calls back and closes. The callback stays in the parameters until
 * a tool is chosen or the popup is disposed; closing without a choice does not call it.
 */
#include "client/commonui/ui/editor/EditorToolsPopup.h"

#include "client/commonui/itemlist/ItemList.h"
#include "client/commonui/itemlist/ItemListItemInfo.h"
#include "client/commonui/popups/NotEnoughLevelPopup.h"
#include "client/commonui/popups/PopupCallbackHolder.h"
#include "client/commonui/ui/editor/EditorToolDescriptionPopup.h"
#include "client/commonui/ui/editor/EditorToolsPopupItemRenderer.h"
#include "client/config/OSConfig.h"
#include "client/game/scenes/editors/EditorScene.h"
#include "client/input/InputScheme.h"
#include "client/managers/popups/PopupManager.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/content/GameEditorToolsCatalogItemCollection.h"
#include "client/utils/ItemTransactionData.h"
#include "client/valueobjects/catalog/content/EditorToolCatalogItemValueObject.h"

namespace tl {
namespace {

// Wraps the tools in the list value that FillWithData takes, keeping their order.
Value ToolsValue(const std::vector<Ref<BaseCatalogItemValueObject>>& tools) {
    Value list = Value::MakeList();
    for (const Ref<BaseCatalogItemValueObject>& tool : tools) {
        list.push(Value(tool));
    }
    return list;
}

}  // namespace

EditorToolsPopup::EditorToolsPopup() {
    RegisterAliasClass("EditorToolsPopupItemRenderer", ClassOf<Object>::Of<EditorToolsPopupItemRenderer>());
}

std::vector<std::string> EditorToolsPopup::dynamicDependencies() const {
    return {EditorToolsPopupItemRenderer::LAYOUT};
}

void EditorToolsPopup::OpenWith(const Callback<void(const Ref<Object>&)>& callback) {
    Value params = Value::MakeMap();
    params.set(PARAM_CALLBACK, PopupCallbackHolder<void(const Ref<Object>&)>::Wrap(callback));
    PopupManager::GetInstance()->EnqueuePopup(ClassOf<BasePopup>::Of<EditorToolsPopup>(),
                                              ClassOf<BasePopupTransition>(), params, PopupManager::TOP_LAYER,
                                              PopupManager::DOCK_CENTER);
}

void EditorToolsPopup::OnComponentsCreated() {
    mEasyList = GetComponentByName<ItemList>(LIST_EASY);
    mMediumList = GetComponentByName<ItemList>(LIST_MEDIUM);
    mVipList = GetComponentByName<ItemList>(LIST_VIP);
    for (const Ref<ItemList>& list : {mEasyList, mMediumList, mVipList}) {
        if (list) {
            list->setOnItemClick(Bind(this, &EditorToolsPopup::onCellTap));
        }
    }
}

void EditorToolsPopup::Enter() {
    const GameEditorToolsCatalogItemCollection& tools = *CatalogsModel::pGameEditorToolsCatalog;
    const std::pair<Ref<ItemList>, std::string_view> lists[] = {{mEasyList, BaseCatalogItemValueObject::TAG_EASY},
                                                                {mMediumList, BaseCatalogItemValueObject::TAG_MEDIUM},
                                                                {mVipList, BaseCatalogItemValueObject::TAG_VIP}};
    for (const auto& [list, tag] : lists) {
        if (list) {
            list->FillWithData(ToolsValue(tools.GetToolsByTagAndScene(tag)));
        }
    }
    const Ref<EditorScene> scene = EditorScene::current();
    // Outside an editor scene there is no input scheme, and hot keys are then not watched.
    mInputScheme = scene ? scene->pInputScheme : nullptr;
    mWatchHotKeys = !OSConfig::IsMobile() && mInputScheme;
}

// Gives the cell that shows a tool, or null if the catalog does not know the id or none of the
// lists holds the tool. It also changes what the player sees, as the list is turned to the tool's
// page before its cell is asked for.
Ref<EditorToolsPopupItemRenderer> EditorToolsPopup::GetToolItemRenderer(const std::string& catalogId) {
    const Ref<BaseCatalogItemValueObject> tool = CatalogsModel::pGameEditorToolsCatalog->GetValueObject(catalogId);
    if (!tool) {
        return nullptr;
    }
    for (const Ref<ItemList>& list : {mEasyList, mMediumList, mVipList}) {
        if (!list) {
            continue;
        }
        if (const Ref<ItemListItemInfo> record = list->GetItemInfoByData(Value(tool))) {
            list->GoToItemPage(record, true);
            return As<EditorToolsPopupItemRenderer>(list->GetItemRendererByData(Value(tool)));
        }
    }
    return nullptr;
}

void EditorToolsPopup::OnUpdate(double /*time*/, double /*deltaTime*/) {
    if (!mWatchHotKeys || !mInputScheme) {
        return;
    }
    const int32_t id = mInputScheme->GetHotKeyPressed();
    // A negative id means that no hot key is pressed; 0 is looked up like other ids.
    if (id < 0) {
        return;
    }
    if (const auto tool =
            As<EditorToolCatalogItemValueObject>(CatalogsModel::pGameEditorToolsCatalog->GetByUniqueId(id))) {
        ProcessTool(tool);
    }
}

void EditorToolsPopup::onCellTap(const Ref<ItemRenderer>& renderer) {
    const auto cell = As<EditorToolsPopupItemRenderer>(renderer);
    // A disabled cell ignores the tap. The hot keys do not pass this test, but both ways meet the
    // lock checks in ProcessTool.
    if (!cell || !cell->pEnabled) {
        return;
    }
    if (const Ref<EditorToolCatalogItemValueObject> tool = cell->tool()) {
        ProcessTool(tool);
    }
}

// The tool must not be null; both callers test it first.
void EditorToolsPopup::ProcessTool(const Ref<EditorToolCatalogItemValueObject>& tool) {
    // Holds the popup until the method ends, since the callback may release other references to
    // it.
    Ref<EditorToolsPopup> self(this);
    const int32_t subType = tool->GetTransactionData()->pSubType;
    // Both lock branches return before the callback is touched, so the player can still pick
    // another tool afterwards.
    if (subType == ItemTransactionData::SUB_TYPE_LOCKED_BY_LEVEL) {
        NotEnoughLevelPopup::OpenWithLevelLock(tool);
        return;
    }
    if (subType == ItemTransactionData::SUB_TYPE_LOCKED_BY_VIP) {
        EditorToolDescriptionPopup::OpenWith(tool);
        return;
    }
    const Callback<void(const Ref<Object>&)> callback =
        PopupCallbackHolder<void(const Ref<Object>&)>::Unwrap(pParams.get(PARAM_CALLBACK));
    // Cleared before the call, so that a second choice made before the popup is gone finds no
    // callback.
    pParams.set(PARAM_CALLBACK, Value());
    // Stops OnUpdate from taking another hot key while the popup closes.
    mWatchHotKeys = false;
    if (callback) {
        callback(tool);
    }
    CloseMe();
}

void EditorToolsPopup::OnInnerDispose() {
    mWatchHotKeys = false;
    mInputScheme = nullptr;
    mEasyList = nullptr;
    mMediumList = nullptr;
    mVipList = nullptr;
    // Lets go of the callback, and of whatever it captured, if no tool was chosen.
    pParams.set(PARAM_CALLBACK, Value());
}

}  // namespace tl

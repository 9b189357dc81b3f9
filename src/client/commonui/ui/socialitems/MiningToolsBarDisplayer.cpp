/*
 * Lists the mining tools that the player holds for the current game mode and uses one when its
 * cell is tapped. CarriedTools filters the catalog by mode, kind and held amount; fill puts the
 * result in mTools, hands it to the list and shows the empty line when there is none. FillData and
 * each change of the inventory both run fill, so the counts in the cells follow the holdings. A
 * tap goes from the cell to the scene context, which carries out the use.
 */
#include "client/commonui/ui/socialitems/MiningToolsBarDisplayer.h"

#include <string>

#include "base/Log.h"
#include "base/Text.h"
#include "client/commonui/itemlist/ItemList.h"
#include "client/commonui/jsonsprite/plovette/PlovetteJSONSprite.h"
#include "client/commonui/jsonsprite/plovette/images/DynamicImage.h"
#include "client/game/scenes/game/GameScene.h"
#include "client/managers/localization/Localize.h"
#include "client/managers/scene/BaseSceneContext.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/content/ZozozaVadmCatalogItemCollection.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/player/InventoryModel.h"
#include "client/valueobjects/catalog/ZozozaVadmCatalogItemValueObject.h"
#include "plovettecustom/display/DisplayObject.h"
#include "plovettecustom/text/TextField.h"

namespace tl {
namespace {

constexpr const char* TOOL_AMOUNT_TEXT = "KT_MINING_TOOLS_AMOUNT";

// The amount is looked up in the user's inventory at each call and never stored here. Without a
// user or an inventory it is 0, which makes a tool count as not carried.
int32_t CarriedAmount(const ZozozaVadmCatalogItemValueObject& item) {
    const Ref<UserModel>& user = GameModels::pUser;
    return user && user->Inventory ? user->Inventory->GetAmount(item.Id) : 0;
}

}  // namespace

// A tool cell.

void MiningToolsBackpackItemRenderer::OnInnerComponentsCreated() {
    RefreshData();
}

// Null when the cell has no data or data of another type, so callers must check it.
Ref<ZozozaVadmCatalogItemValueObject> MiningToolsBackpackItemRenderer::item() const {
    return As<ZozozaVadmCatalogItemValueObject>(pData.asObject());
}

void MiningToolsBackpackItemRenderer::OnSetData(const Value& data) {
    const auto tool = As<ZozozaVadmCatalogItemValueObject>(data.asObject());
    if (!tool) {
        return;
    }
    if (const Ref<DynamicImage> icon = GetComponentByName<DynamicImage>("tool_icon")) {
        icon->Load(tool->GetPreviewViewId(true));
    }
    if (const Ref<TextField> amount = GetComponentByName<TextField>("tool_amount")) {
        // The count takes the place of the mark in the localized text: a text such as "{0} left"
        // reads "3 left" for three held tools.
        amount->setText(Text::ReplaceFirst(localize(TOOL_AMOUNT_TEXT), "{0}", std::to_string(CarriedAmount(*tool))));
    }
}

// The page.

MiningToolsBarDisplayer::MiningToolsBarDisplayer(const Ref<PlovetteJSONSprite>& panel)
    : BaseContainerDisplayer(CONTAINER, panel) {
    mList = panel->GetComponentByName<ItemList>(LIST);
    mEmpty = panel->GetComponentByName<DisplayObject>(EMPTY_TEXT);
    if (mList) {
        mList->setOnItemClick(Bind(this, &MiningToolsBarDisplayer::onToolTap));
    }
    if (GameModels::pUser && GameModels::pUser->Inventory) {
        // The flag records that the handler was really added, so that OnDispose does not try to
        // remove one that never was.
        mListening = true;
        GameModels::pUser->Inventory->Changed->add(Bind(this, &MiningToolsBarDisplayer::onInventoryChanged));
    }
}

// Keeps the order in which the catalog gives the items. Without a catalog the result is empty.
std::vector<Ref<ZozozaVadmCatalogItemValueObject>> MiningToolsBarDisplayer::CarriedTools(int32_t gameMode) {
    std::vector<Ref<ZozozaVadmCatalogItemValueObject>> carried;
    if (!CatalogsModel::pZozozaVadmsCatalog) {
        return carried;
    }
    BaseCatalogItemCollection::ItemList ofMode;
    CatalogsModel::pZozozaVadmsCatalog->GetItemsByGameMode(ofMode, gameMode);
    for (const Ref<BaseCatalogItemValueObject>& entry : ofMode) {
        const auto tool = As<ZozozaVadmCatalogItemValueObject>(entry);
        // All three tests are needed: the catalog entry must be of the expected type, be meant for
        // mining and be held at least once. A tool whose amount falls to 0 thus leaves the page at
        // the next fill.
        if (tool && tool->UsageTypePlaceMining && CarriedAmount(*tool) > 0) {
            carried.push_back(tool);
        }
    }
    return carried;
}

void MiningToolsBarDisplayer::FillData() {
    fill();
}

void MiningToolsBarDisplayer::fill() {
    const Ref<GameScene> scene = GameScene::current();
    // Outside a game scene there is no mode to ask for, and -1 is passed instead.
    mTools = CarriedTools(scene ? scene->gameMode() : -1);
    if (mList) {
        Value listed = Value::MakeList();
        for (const Ref<ZozozaVadmCatalogItemValueObject>& tool : mTools) {
            listed.push(Value(Ref<Object>(tool)));
        }
        mList->FillWithData(listed);
    }
    if (mEmpty) {
        mEmpty->setVisible(mTools.empty());
    }
    LogInfo("mining tools: the page lists {} tools", mTools.size());
}

void MiningToolsBarDisplayer::onToolTap(const Ref<ItemRenderer>& renderer) {
    const auto cell = As<MiningToolsBackpackItemRenderer>(renderer);
    const Ref<ZozozaVadmCatalogItemValueObject> tool = cell ? cell->item() : nullptr;
    const Ref<GameScene> scene = GameScene::current();
    // The amount is read again at the tap, since the cell shows the count from the time it was
    // filled. A tool used up since then is not sent on.
    if (!tool || CarriedAmount(*tool) <= 0 || !scene || !scene->sceneContext()) {
        return;
    }
    LogInfo("mining tools: {} tapped", tool->Id);
    scene->sceneContext()->UseZozozaVadm(tool);
}

void MiningToolsBarDisplayer::onInventoryChanged(const std::optional<std::string>&) {
    fill();
}

void MiningToolsBarDisplayer::OnDispose() {
    // The user model is global and can be gone by now, so it is checked again before the handler
    // is removed.
    if (mListening && GameModels::pUser && GameModels::pUser->Inventory) {
        GameModels::pUser->Inventory->Changed->remove(Bind(this, &MiningToolsBarDisplayer::onInventoryChanged));
    }
    mListening = false;
    mList = nullptr;
    mEmpty = nullptr;
    mTools.clear();
}

}  // namespace tl

/*
 * Turns the voxel layouts of a content group into size tiles and passes the chosen layout to the
 * current scene's context. The base class does this for whichever group contentGroup() names, and
 * the prefab and robot part versions change only that group. The world version also filters the
 * tiles by theme and by the landscape preselected in the shared editor session. When its theme has
 * templates, it loads one before selecting, so its choice can finish later in onTemplateLoaded().
 * Tile ids double as layout ids, which is how a choice is looked up again in the layouts
 * catalogue.
 */
#include "client/commonui/choiceoverlay/configuration/ChoiceOverlayEditorLayouts.h"

#include <algorithm>
#include <utility>

#include "client/managers/localization/Localize.h"
#include "client/managers/nativedialog/NativeDialogController.h"
#include "client/managers/popups/PopupManager.h"
#include "client/managers/resources/MultipleResourcesLoader.h"
#include "client/managers/resources/Resource.h"
#include "client/managers/resources/ResourceManager.h"
#include "client/managers/scene/BaseScene.h"
#include "client/managers/scene/BaseSceneContext.h"
#include "client/managers/scene/SceneManager.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/content/VoxelsLayoutsCatalogItemCollection.h"
#include "client/online/services/content/ContentGroup.h"
#include "client/utils/ItemTransactionData.h"
#include "client/utils/session/SessionHelpers.h"
#include "client/utils/session/UserSessionHelper.h"
#include "client/valueobjects/catalog/CategoryCatalogItemValueObject.h"
#include "client/valueobjects/catalog/VoxelsLayoutCatalogItemValueObject.h"
#include "client/valueobjects/catalog/content/WorldDressingCatalogItemValueObjects.h"

namespace tl {

// Any content's size.

std::string ChoiceOverlayConfigurationLayout::title() const {
    return localize(TITLE);
}

// The default way back leaves for the lobby; the world version overrides this to return to its
// opener.
void ChoiceOverlayConfigurationLayout::OnBackButton() {
    SceneManager::GetInstance()->ChangeScene(SceneManager::SCENE_ID_LOBBY);
}

ChoiceOverlayConfiguration::CategoryList ChoiceOverlayConfigurationLayout::choices() {
    CategoryList tiles;
    const Ref<ContentGroup>* group = contentGroup();
    // Both a null pointer, as the base returns, and a pointer to an empty reference mean that
    // there is no group, and give no tiles.
    if (!group || !*group) {
        return tiles;
    }
    for (const Ref<VoxelsLayoutCatalogItemValueObject>& layout :
         CatalogsModel::pVoxelsLayoutsCatalog->GetLayoutsForContentGroup(**group)) {
        // A layout that yields no tile is left out, so the list holds no null entries for later
        // filters to trip over.
        if (Ref<CategoryCatalogItemValueObject> tile = layout->ToCategoryCatalogItemValueObject()) {
            tiles.push_back(std::move(tile));
        }
    }
    return tiles;
}

bool ChoiceOverlayConfigurationLayout::ValidateChoice(const std::string& choice) {
    const Ref<VoxelsLayoutCatalogItemValueObject> layout = CatalogsModel::pVoxelsLayoutsCatalog->GetValueObject(choice);
    // An id with no layout behind it is let through, since there is no lock to read from it.
    if (!layout) {
        return true;
    }
    const Ref<ItemTransactionData>& verdict = layout->GetTransactionData();
    // Only the VIP lock is refused here; the popup applies its own level and quantity locks after this.
    return !(verdict && verdict->pType == ItemTransactionData::TYPE_LOCKED &&
             verdict->pSubType == ItemTransactionData::SUB_TYPE_LOCKED_BY_VIP);
}

void ChoiceOverlayConfigurationLayout::ExecuteChoice(const std::string& choice) {
    // Without a running scene and its context there is nowhere to send the layout, so the choice
    // is dropped.
    const Ref<BaseScene> scene = BaseScene::current();
    if (!scene || !scene->sceneContext()) {
        return;
    }
    scene->sceneContext()->SelectLayout(CatalogsModel::pVoxelsLayoutsCatalog->GetValueObject(choice));
}

// A world's size.

ChoiceOverlayConfigurationArenaLayout::ChoiceOverlayConfigurationArenaLayout(
    Ref<BrowserConfiguration> browserParent, Ref<ChoiceOverlayConfiguration> overlayParent, Callback<void()> onBack,
    Ref<WorldThemesCatalogItemValueObject> theme, int32_t layer)
    : ChoiceOverlayConfigurationLayout(std::move(browserParent), std::move(overlayParent), layer),
      pTheme(std::move(theme)), mOnBack(std::move(onBack)) {}

const Ref<ContentGroup>* ChoiceOverlayConfigurationArenaLayout::contentGroup() const {
    return &ContentGroup::CONTENT_GROUP_LEVEL;
}

// Starts from the base list and removes tiles by two independent rules, the landscape and the
// theme. A tile must pass both to stay.
ChoiceOverlayConfiguration::CategoryList ChoiceOverlayConfigurationArenaLayout::choices() {
    CategoryList tiles = ChoiceOverlayConfigurationLayout::choices();
    const auto landscape = As<WorldLandscapeCatalogItemValueObject>(UserSessionHelper::pEditor->pPreselectedItem);
    // With no landscape preselected, or with the plain one, the background rule is off and layouts
    // of either kind pass it.
    const bool needsBackground = landscape && landscape->Id != PLAIN_LANDSCAPE;
    const auto refused = [&](const Ref<CategoryCatalogItemValueObject>& tile) {
        const Ref<VoxelsLayoutCatalogItemValueObject> layout =
            CatalogsModel::pVoxelsLayoutsCatalog->GetValueObject(tile->Id);
        // For example, with a landscape other than "world_landscape_00" preselected, a layout
        // whose AllowsBackground is false loses its tile even if the theme lists it.
        if (needsBackground && (!layout || !layout->AllowsBackground)) {
            return true;
        }
        // A null theme refuses nothing. A theme that lists two layout ids leaves at most those two
        // tiles, and one that lists none leaves an empty menu.
        return pTheme &&
               std::find(pTheme->CategoryIds.begin(), pTheme->CategoryIds.end(), tile->Id) == pTheme->CategoryIds.end();
    };
    tiles.erase(std::remove_if(tiles.begin(), tiles.end(), refused), tiles.end());
    return tiles;
}

void ChoiceOverlayConfigurationArenaLayout::OnBackButton() {
    // The callback is moved out and the member emptied before the call, so it runs at most once
    // even if back is pressed again or the call leads back here.
    if (Callback<void()> back = std::exchange(mOnBack, Callback<void()>())) {
        back();
    }
    PopupManager::GetInstance()->RemoveCurrent();
}

void ChoiceOverlayConfigurationArenaLayout::ExecuteChoice(const std::string& choice) {
    // Kept in a member because onTemplateLoaded() and selectLayout() need the id after this method
    // has returned.
    mChosenLayoutId = choice;
    // With no template to fetch, the layout is selected at once with an empty value in place of
    // the template bytes.
    if (!pTheme || !pTheme->HasTemplates) {
        selectLayout(Value());
        return;
    }
    NativeDialogController::ShowSpinner(LOADING_TEXT);
    // The member keeps the loader alive during the load and also marks that a load is pending,
    // which onTemplateLoaded() checks.
    mTemplateLoader = New<MultipleResourcesLoader>();
    mTemplateLoader->AddId(pTheme->GetArenaUrl(choice));
    // Success and failure both end in onTemplateLoaded(), so the spinner is hidden and a layout
    // selected either way. The error callback holds a reference to this overlay, which keeps it
    // alive until the callback is released.
    mTemplateLoader->Load(
        Bind(this, &ChoiceOverlayConfigurationArenaLayout::onTemplateLoaded),
        MultipleResourcesLoader::ErrorCallback(
            [self = Ref<ChoiceOverlayConfigurationArenaLayout>(this)](Ref<Resource>) { self->onTemplateLoaded(); }));
}

void ChoiceOverlayConfigurationArenaLayout::onTemplateLoaded() {
    // An empty loader means that the result was already handled, so a second notification does not
    // select the layout twice.
    if (!mTemplateLoader) {
        return;
    }
    const Ref<Resource> resource = ResourceManager::GetInstance()->GetResource(pTheme->GetArenaUrl(mChosenLayoutId));
    // The content is taken before DisposeLoadedResources() below, because the resource may not be
    // available after it.
    const Value bytes = resource ? resource->content() : Value();
    NativeDialogController::HideSpinner(true);
    // Moving the loader out clears the pending mark before the layout is selected, while the local
    // reference keeps the loader alive for the disposal.
    Ref<MultipleResourcesLoader> loader = std::move(mTemplateLoader);
    loader->DisposeLoadedResources();
    // A failed load, or content that is not bytes, becomes an empty value, so the player still
    // gets the chosen size but without the template.
    selectLayout(bytes.isBytes() ? bytes : Value());
}

void ChoiceOverlayConfigurationArenaLayout::selectLayout(const Value& templateBytes) {
    const Ref<BaseScene> scene = BaseScene::current();
    // The scene is looked up at this point, not when the tile was chosen, because it may have
    // changed or gone during the load.
    if (!scene || !scene->sceneContext()) {
        return;
    }
    // The theme goes along even when there are no template bytes, and is null if the overlay was
    // opened without one.
    scene->sceneContext()->SelectLayout(CatalogsModel::pVoxelsLayoutsCatalog->GetValueObject(mChosenLayoutId),
                                        templateBytes, pTheme);
}

// A prefab's size.

const Ref<ContentGroup>* ChoiceOverlayConfigurationPrefabsLayout::contentGroup() const {
    // The base class does the rest with this group: its layouts become the tiles, and the choice
    // goes straight to the scene with no template step.
    return &ContentGroup::CONTENT_GROUP_LEVEL_PREFAB;
}

const Ref<ContentGroup>* ChoiceOverlayConfigurationRobotPartsLayout::contentGroup() const {
    return &ContentGroup::CONTENT_GROUP_VEHICLE_PREFAB;
}

}  // namespace tl

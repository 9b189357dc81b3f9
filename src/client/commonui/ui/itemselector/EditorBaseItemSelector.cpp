#include "client/commonui/ui/itemselector/EditorBaseItemSelector.h"

#include "client/commonui/jsonsprite/plovette/PlovetteJSONSprite.h"
#include "client/commonui/ui/itemselector/BaseItemSelectorItemData.h"
#include "client/commonui/ui/itemselector/BaseItemSelectorItemRenderer.h"
#include "client/commonui/ui/itemselector/EditorBaseItemSelectorItemRenderer.h"
#include "client/commonui/ui/picker/GenericPickerSmall.h"
#include "client/game/scenes/editors/EditorScene.h"
#include "client/game/scenes/editors/VehicleCreatorScene.h"
#include "client/game/scenes/editors/ui/BaseEditorHUD.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/PrefabsCatalogItemCollection.h"
#include "client/online/catalogs/content/BodySkinsCatalogItemCollection.h"
#include "client/online/catalogs/content/GameBlocksCatalogItemCollection.h"
#include "client/online/catalogs/content/VehicleBodyCatalogItemCollection.h"
#include "client/online/catalogs/content/VehicleWeaponCatalogItemCollection.h"
#include "client/online/catalogs/content/WeaponSkinsCatalogItemCollection.h"
#include "client/online/catalogs/content/WorldItemCatalogItemCollection.h"
#include "client/online/catalogs/content/WorldLandscapeCatalogItemCollection.h"
#include "client/online/catalogs/content/WorldMusicCatalogItemCollection.h"
#include "client/online/catalogs/content/WorldSkydomeCatalogItemCollection.h"
#include "client/online/catalogs/liveops/PetAccessoriesCatalogItemCollection.h"
#include "client/online/models/GameModels.h"
#include "client/utils/session/SessionHelpers.h"
#include "client/utils/session/UserSessionHelper.h"
#include "client/valueobjects/catalog/content/BaseBlockCatalogItemValueObject.h"
#include "client/valueobjects/catalog/content/MeshSkinCatalogItemValueObjects.h"
#include "client/valueobjects/catalog/content/VehiclePartCatalogItemValueObjects.h"
#include "client/valueobjects/catalog/content/WorldDressingCatalogItemValueObjects.h"
#include "client/valueobjects/catalog/content/WorldItemCatalogItemValueObject.h"
#include "client/valueobjects/catalog/liveops/PetCatalogItemValueObjects.h"
#include "client/valueobjects/user/UserArenaValueObject.h"
#include "client/valueobjects/user/UserContentValueObject.h"
#include "client/valueobjects/user/UserPrefabValueObject.h"

namespace tl {

namespace {

/// A catalogue item's id, or a catalogue prefab's content id, equals the asked one; no asked id always matches.
bool HasId(const Ref<Object>& item, const std::optional<std::string>& itemId) {
    if (!itemId) {
        return true;
    }
    if (const auto catalogItem = As<BaseCatalogItemValueObject>(item)) {
        return catalogItem->Id == *itemId;
    }
    const auto prefab = As<UserPrefabValueObject>(item);
    return prefab && prefab->GameContentId == *itemId;
}

/// Items that are no catalogue items always pass; a catalogue item only when colourable, if that is asked.
bool PassesColorizable(const Ref<Object>& item, bool colorizable) {
    const auto catalogItem = As<BaseCatalogItemValueObject>(item);
    return !colorizable || !catalogItem || catalogItem->Colorizable;
}

/// The first item of the catalogue, in its order, that the player owns; only that one is looked at.
template <class Items>
Ref<Object> FirstOwned(const Items& items, bool colorizable) {
    for (const auto& item : items) {
        if (item && GameModels::PlayerOwns(item->Id)) {
            return PassesColorizable(item, colorizable) ? Ref<Object>(item) : nullptr;
        }
    }
    return nullptr;
}

template <class T>
bool IsClass(const ClassOf<Object>& clazz) {
    return clazz == ClassOf<Object>::Of<T>();
}

/// Where the guided tutorial's entry of a kind comes from when the bar has none.
Ref<Object> SourceItemOf(const ClassOf<Object>& clazz, const std::optional<std::string>& itemId, bool colorizable) {
    if (IsClass<UserPrefabValueObject>(clazz)) {
        const Ref<PrefabsCatalogItemCollection>& prefabs = CatalogsModel::pPrefabsCatalog;
        if (VehicleCreatorScene::current() || !prefabs) {
            return nullptr;
        }
        for (const Ref<UserPrefabValueObject>& prefab : prefabs->valueObjects()) {
            if (!itemId || prefab->GameContentId == *itemId) {
                return prefab;
            }
        }
        return nullptr;
    }
    if (IsClass<BaseBlockCatalogItemValueObject>(clazz)) {
        return FirstOwned(CatalogsModel::pGameBlocksCatalog->valueObjects(), colorizable);
    }
    if (IsClass<VehicleWeaponCatalogItemValueObject>(clazz)) {
        return FirstOwned(CatalogsModel::pVehicleWeaponCatalog->valueObjects(), colorizable);
    }
    if (IsClass<WeaponSkinCatalogItemValueObject>(clazz)) {
        return FirstOwned(CatalogsModel::pWeaponSkinsCatalog->valueObjects(), colorizable);
    }
    if (IsClass<VehicleBodyCatalogItemValueObject>(clazz)) {
        return FirstOwned(CatalogsModel::pVehicleBodyCatalog->valueObjects(), colorizable);
    }
    if (IsClass<BodySkinCatalogItemValueObject>(clazz)) {
        return FirstOwned(CatalogsModel::pBodySkinsCatalog->valueObjects(), colorizable);
    }
    if (IsClass<WorldSkydomeCatalogItemValueObject>(clazz)) {
        return FirstOwned(CatalogsModel::pWorldSkydomesCatalog->valueObjects(), colorizable);
    }
    if (IsClass<WorldItemCatalogItemValueObject>(clazz)) {
        return FirstOwned(CatalogsModel::pWorldItemsCatalog->valueObjects(), colorizable);
    }
    if (IsClass<WorldLandscapeCatalogItemValueObject>(clazz)) {
        return FirstOwned(CatalogsModel::pWorldLandscapeCatalog->valueObjects(), colorizable);
    }
    if (IsClass<PetAccessoriesCatalogItemValueObject>(clazz)) {
        return FirstOwned(CatalogsModel::pPetAccessoriesCatalog->valueObjects(), colorizable);
    }
    return nullptr;
}

/// The entry of the music that plays nothing, which the bar keeps beside a chosen music; null without a catalogue.
Ref<BaseItemSelectorItemData> DefaultMusicEntry() {
    const Ref<WorldMusicCatalogItemCollection>& music = CatalogsModel::pWorldMusicCatalog;
    const Ref<BaseCatalogItemValueObject> none =
        music ? music->GetByUniqueId(EditorBaseItemSelector::DEFAULT_MUSIC_UNIQUE_ID) : nullptr;
    return none ? New<BaseItemSelectorItemData>(none) : nullptr;
}

}  // namespace

EditorBaseItemSelector::EditorBaseItemSelector() {
    // The bar's layout names its cells by this alias.
    PlovetteJSONSprite::RegisterAliasClass(EditorBaseItemSelectorItemRenderer::ALIAS, rendererClass());
}

Ref<BaseItemSelectorItemRenderer> EditorBaseItemSelector::AddOrSelect(const Ref<BaseItemSelectorItemData>& entry,
                                                                      bool select, bool fakeTap, int32_t index,
                                                                      bool shouldHighlight) {
    if (const auto item = entry ? As<BaseCatalogItemValueObject>(entry->pData) : nullptr) {
        Ref<EditorBaseItemSelector> self(this);
        // The way back to a world without music stays in the bar beside any music chosen.
        if (As<WorldMusicCatalogItemValueObject>(item)) {
            if (const Ref<BaseItemSelectorItemData> none = DefaultMusicEntry()) {
                BaseItemSelector::AddOrSelect(none, false, false, -1, true);
            }
        }
        if (const Ref<BaseItemSelectorItemData> related = RelatedEntryOf(*item)) {
            BaseItemSelector::AddOrSelect(related, false, false, index, false);
        }
    }
    return BaseItemSelector::AddOrSelect(entry, select, fakeTap, index, shouldHighlight);
}

Ref<BaseItemSelectorItemData> EditorBaseItemSelector::RelatedEntryOf(const BaseCatalogItemValueObject& item) {
    if (item.RelatesTo.empty()) {
        return nullptr;
    }
    const Ref<BaseCatalogItemValueObject> related =
        CatalogsModel::GetGameContentBy(item.RelatesTo, item.catalogSpace());
    return related && GameModels::PlayerOwns(related->Id) ? New<BaseItemSelectorItemData>(related) : nullptr;
}

void EditorBaseItemSelector::FillWithTagItems(const std::vector<std::string>& tags) {
    const Ref<PrefabsCatalogItemCollection>& catalog = CatalogsModel::pPrefabsCatalog;
    const std::optional<PrefabsCatalogItemCollection::PrefabList> prefabs =
        catalog ? catalog->GetByTags(tags) : std::nullopt;
    if (!prefabs) {
        return;
    }
    for (const Ref<UserPrefabValueObject>& prefab : *prefabs) {
        // One past the end appends; an equal entry already in the bar is only scrolled to.
        const int32_t end = static_cast<int32_t>(entries().size()) + 1;
        AddOrSelect(New<BaseItemSelectorItemData>(prefab), false, false, end, false);
    }
}

Ref<BaseItemSelectorItemData>
EditorBaseItemSelector::GetOrAddNonSelectedItemByClass(const ClassOf<Object>& clazz,
                                                       const std::optional<std::string>& itemId, bool colorizable) {
    for (const Ref<BaseItemSelectorItemData>& entry : entries()) {
        const Ref<Object>& item = entry->pData;
        if (entry != selectedItem() && item && clazz.isInstance(*item) && HasId(item, itemId) &&
            PassesColorizable(item, colorizable)) {
            return entry;
        }
    }
    const Ref<Object> source = SourceItemOf(clazz, itemId, colorizable);
    if (!source) {
        return nullptr;
    }
    const Ref<BaseItemSelectorItemData> entry = New<BaseItemSelectorItemData>(source);
    AddOrSelect(entry, false);
    return entry;
}

void EditorBaseItemSelector::ScrollToItem(const Ref<BaseItemSelectorItemData>& entry, bool tween, bool force) {
    const Ref<BaseItemSelectorItemRenderer> shown = VisibleRendererOf(entry);
    if (!shown || force) {
        ScrollToIndex(IndexOf(entry), tween);
    }
}

std::optional<std::vector<Ref<BaseItemSelectorItemData>>> EditorBaseItemSelector::savedValues() const {
    const Ref<UserContentValueObject>& content = UserSessionHelper::pEditor->pCurrentContent;
    if (!content) {
        return std::nullopt;
    }
    const Ref<UserArenaValueObject> world = As<UserArenaValueObject>(content);
    if (world && world->OfficalWorldMarker) {
        return std::nullopt;
    }
    std::optional<std::vector<Ref<BaseItemSelectorItemData>>> stored;
    if (!content->ItemSelectorData.empty()) {
        stored = FromByteArray(content->ItemSelectorData);
    }
    const Ref<WorldMusicCatalogItemCollection>& catalog = CatalogsModel::pWorldMusicCatalog;
    if (!world || world->WorldMusicId == DEFAULT_MUSIC_UNIQUE_ID || !catalog) {
        return stored;
    }
    // A world with music opens with its music, then the way back to none, then what the player kept in the bar.
    std::vector<Ref<BaseItemSelectorItemData>> entries;
    if (const Ref<BaseCatalogItemValueObject> music = catalog->GetByUniqueId(world->WorldMusicId)) {
        entries.push_back(New<BaseItemSelectorItemData>(music));
    }
    if (const Ref<BaseItemSelectorItemData> none = DefaultMusicEntry()) {
        entries.push_back(none);
    }
    if (stored) {
        entries.insert(entries.end(), stored->begin(), stored->end());
    }
    return entries;
}

void EditorBaseItemSelector::OnVisibleItemsChanged() {
    // The strip that the entries open is the editor HUD's own: in the robot editor the last strip built is the
    // simple editor's, which no entry opens.
    const Ref<EditorScene> editor = EditorScene::current();
    const Ref<GenericPickerSmall> picker = editor && editor->pHud ? editor->pHud->pColorPickerSmallDisplayer : nullptr;
    if (!picker) {
        return;
    }
    const Ref<BaseItemSelectorItemData>& related = GenericPickerSmall::pRelatedItemData;
    if (related && VisibleRendererOf(related)) {
        picker->pEnabled = true;
        picker->Show();
        return;
    }
    // The sounds of a family are tried one after another: their picker stays while the bar moves under it.
    if (related && picker->GetCurrentType() == GenericPickerSmall::TYPE_SOUND) {
        return;
    }
    // Hiding forgets the entry, so the picker stays closed when its entry scrolls back.
    picker->pEnabled = false;
    if (picker->IsVisible()) {
        picker->Hide();
    }
}

ClassOf<Object> EditorBaseItemSelector::rendererClass() const {
    return ClassOf<Object>::Of<EditorBaseItemSelectorItemRenderer>();
}

}  // namespace tl

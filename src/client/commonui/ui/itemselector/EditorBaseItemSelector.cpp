#include "client/commonui/ui/itemselector/EditorBaseItemSelector.h"

#include "base/NotBuiltYet.h"
#include "client/commonui/jsonsprite/plovette/PlovetteJSONSprite.h"
#include "client/commonui/ui/itemselector/BaseItemSelectorItemData.h"
#include "client/commonui/ui/itemselector/BaseItemSelectorItemRenderer.h"
#include "client/commonui/ui/itemselector/EditorBaseItemSelectorItemRenderer.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/PrefabsCatalogItemCollection.h"
#include "client/utils/session/SessionHelpers.h"
#include "client/utils/session/UserSessionHelper.h"
#include "client/valueobjects/user/UserContentValueObject.h"
#include "client/valueobjects/user/UserPrefabValueObject.h"

namespace tl {

EditorBaseItemSelector::EditorBaseItemSelector() {
    // The bar's layout names its cells by this alias.
    PlovetteJSONSprite::RegisterAliasClass(EditorBaseItemSelectorItemRenderer::ALIAS, rendererClass());
}

Ref<BaseItemSelectorItemRenderer> EditorBaseItemSelector::AddOrSelect(const Ref<BaseItemSelectorItemData>& entry,
                                                                      bool select, bool fakeTap, int32_t index,
                                                                      bool shouldHighlight) {
    return BaseItemSelector::AddOrSelect(entry, select, fakeTap, index, shouldHighlight);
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

Ref<BaseItemSelectorItemData> EditorBaseItemSelector::GetOrAddNonSelectedItemByClass(
    const ClassOf<Object>& /*clazz*/, const std::optional<std::string>& /*itemId*/, bool /*colorizable*/) {
    NotBuiltYet("the editors' item bar");
    return nullptr;
}

void EditorBaseItemSelector::ScrollToItem(const Ref<BaseItemSelectorItemData>& entry, bool tween, bool force) {
    const Ref<BaseItemSelectorItemRenderer> shown = VisibleRendererOf(entry);
    if (!shown || force) {
        ScrollToIndex(IndexOf(entry), tween);
    }
}

std::optional<std::vector<Ref<BaseItemSelectorItemData>>> EditorBaseItemSelector::savedValues() const {
    const Ref<UserContentValueObject>& content = UserSessionHelper::pEditor->pCurrentContent;
    if (!content || content->ItemSelectorData.empty()) {
        return std::nullopt;
    }
    return FromByteArray(content->ItemSelectorData);
}

void EditorBaseItemSelector::OnVisibleItemsChanged() {}

ClassOf<Object> EditorBaseItemSelector::rendererClass() const {
    return ClassOf<Object>::Of<EditorBaseItemSelectorItemRenderer>();
}

}  // namespace tl

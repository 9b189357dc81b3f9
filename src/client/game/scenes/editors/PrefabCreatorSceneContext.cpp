/*
 * Connects the editor framework's questions about the current content to the running
 * PrefabCreatorScene. Each method that needs the scene casts it on every call and handles a failed
 * cast: no content, no layout change, or nothing that blocks saving.
 */
#include "client/game/scenes/editors/PrefabCreatorSceneContext.h"

#include "client/game/scenes/editors/PrefabCreatorScene.h"
#include "client/online/saveflow/PrefabCreatorExternalSaveFlow.h"
#include "client/valueobjects/catalog/VoxelsLayoutCatalogItemValueObject.h"
#include "client/valueobjects/user/UserPrefabValueObject.h"

namespace tl {

Ref<UserContentValueObject> PrefabCreatorSceneContext::GetCurrentValueObject() const {
    const Ref<PrefabCreatorScene> editor = As<PrefabCreatorScene>(scene());
    return editor ? Ref<UserContentValueObject>(editor->pVO) : nullptr;
}

void PrefabCreatorSceneContext::SelectLayout(const Ref<Object>& layout, const Value& /*themeBytes*/,
                                             const Ref<Object>& /*theme*/) {
    if (const Ref<PrefabCreatorScene> editor = As<PrefabCreatorScene>(scene())) {
        editor->SelectLayout(As<VoxelsLayoutCatalogItemValueObject>(layout));
    }
}

// The block count decides only once the editor has a chunk manager: a box with zero blocks gives
// false, one block gives true, and no box yet gives true.
bool PrefabCreatorSceneContext::isContentValidForSaving() const {
    const Ref<PrefabCreatorScene> editor = As<PrefabCreatorScene>(scene());
    // Before the box stands nothing has been built to lose either way.
    return !editor || !editor->pPrefabChunkManager || editor->HasAnyBlock();
}

ClassOf<BaseExternalSceneSaveFlow> PrefabCreatorSceneContext::externalSaveProcessClass() const {
    return ClassOf<BaseExternalSceneSaveFlow>::Of<PrefabCreatorExternalSaveFlow>();
}

}  // namespace tl

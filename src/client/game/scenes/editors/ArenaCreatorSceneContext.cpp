#include "client/game/scenes/editors/ArenaCreatorSceneContext.h"

#include "client/game/components/voxel/Arena.h"
#include "client/game/components/voxel/VoxelMeshObject.h"
#include "client/game/components/voxel/editor/tools/addmesh/ArenaMeshEditorActions.h"
#include "client/game/scenes/editors/EditorScene.h"
#include "client/valueobjects/user/UserArenaValueObject.h"

namespace tl {

ArenaCreatorSceneContext::ArenaCreatorSceneContext(const Ref<EditorScene>& scene) : EditorSceneContext(scene) {}

Ref<UserContentValueObject> ArenaCreatorSceneContext::GetCurrentValueObject() const {
    const Ref<EditorScene> editor = scene();
    return editor && editor->pArena ? Ref<UserContentValueObject>(editor->pArena->pVo) : nullptr;
}

Ref<Object> ArenaCreatorSceneContext::GetMeshAtGrid(int32_t x, int32_t y, int32_t z) {
    const Ref<EditorScene> editor = scene();
    return editor && editor->pArena ? Ref<Object>(editor->pArena->GetMeshAt(x, y, z)) : nullptr;
}

Ref<Object> ArenaCreatorSceneContext::GetMeshRemoveAction(int32_t x, int32_t y, int32_t z, const Ref<Object>& mesh,
                                                          const Ref<Object>& /*config*/) {
    const Ref<EditorScene> editor = scene();
    if (!editor || !editor->pArena || !mesh) {
        return nullptr;
    }
    return New<ArenaRemoveMeshEditorAction>(x, y, z, editor->pArena);
}

}  // namespace tl

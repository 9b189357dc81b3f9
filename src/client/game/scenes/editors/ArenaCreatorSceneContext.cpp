/*
 * Ties the general editor context to the world editor. Requests about the room, the layout and the
 * player's state go to the scene as an ArenaCreatorScene, while requests about placed items and
 * the edited record go to the scene's arena. The scene and its arena are looked up afresh on each
 * call, because the arena is null until the world is built and the scene reference is dropped on
 * disposal. Room entry and invitations do the world's own steps first and then pass control to the
 * base class.
 */
#include "client/game/scenes/editors/ArenaCreatorSceneContext.h"

#include "client/game/components/voxel/Arena.h"
#include "client/game/components/voxel/VoxelMeshObject.h"
#include "client/game/components/voxel/editor/tools/addmesh/ArenaMeshEditorActions.h"
#include "client/game/scenes/editors/ArenaCreatorScene.h"
#include "client/game/scenes/editors/ui/BaseEditorHUD.h"
#include "client/online/saveflow/ArenaCreatorExternalSaveFlow.h"
#include "client/valueobjects/catalog/VoxelsLayoutCatalogItemValueObject.h"
#include "client/valueobjects/catalog/content/WorldDressingCatalogItemValueObjects.h"
#include "client/valueobjects/user/UserArenaValueObject.h"
#include "fingrelcustom/buttons/BaseButton.h"

namespace tl {
namespace {

/// The participant states of a builder in the room: walking the own robot, or moving the editor camera.
constexpr int32_t PLAYER_STATE_EASY_EDITOR = 6;
constexpr int32_t PLAYER_STATE_ADVANCED_EDITOR = 5;

}  // namespace

ArenaCreatorSceneContext::ArenaCreatorSceneContext(const Ref<EditorScene>& scene) : EditorSceneContext(scene) {}

// A scene that is gone or of another class counts as the advanced mode, so the answer is then 5.
int32_t ArenaCreatorSceneContext::GetPlayerState() const {
    const Ref<ArenaCreatorScene> editor = As<ArenaCreatorScene>(scene());
    return editor && editor->IsOnEasyMode() ? PLAYER_STATE_EASY_EDITOR : PLAYER_STATE_ADVANCED_EDITOR;
}

void ArenaCreatorSceneContext::SelectLayout(const Ref<Object>& layout, const Value& themeBytes,
                                            const Ref<Object>& theme) {
    const Ref<ArenaCreatorScene> editor = As<ArenaCreatorScene>(scene());
    if (!editor) {
        return;
    }
    // Stays empty unless the value really holds bytes, so the default Value() reaches the scene as
    // no template rather than as an empty one.
    std::optional<Bytes> template_;
    if (themeBytes.isBytes()) {
        template_ = themeBytes.asBytes();
    }
    editor->OnLayoutSelected(As<VoxelsLayoutCatalogItemValueObject>(layout), template_,
                             As<WorldThemesCatalogItemValueObject>(theme));
}

void ArenaCreatorSceneContext::SendInviteTo(const std::vector<std::string>& profileIds) {
    if (const Ref<ArenaCreatorScene> editor = As<ArenaCreatorScene>(scene())) {
        // The check falls due after 120000 ms of counted frame time. With 119000 ms already
        // counted, it would come one second after the invitations; from zero, the invited have the
        // full two minutes.
        editor->ResetRoomStateCheck();
    }
    EditorSceneContext::SendInviteTo(profileIds);
}

// The HUD and the arena are tested separately, so a missing one does not hold up the other steps.
// The base call comes last because it releases the queued invitations, and by then the room has
// been handed the world.
void ArenaCreatorSceneContext::OnEnterSuccess() {
    if (const Ref<ArenaCreatorScene> editor = As<ArenaCreatorScene>(scene())) {
        if (editor->pHud && editor->pHud->pUndoButton) {
            editor->pHud->pUndoButton->setVisible(false);
        }
        if (editor->pArena) {
            editor->pArena->setWorldClientTestMode(false);
        }
        editor->SendWorldToRoom();
        // The room was made for the invited, who take a while to come: a check that finds the owner alone at once
        // would leave the room before they can join it.
        editor->ResetRoomStateCheck();
    }
    EditorSceneContext::OnEnterSuccess();
}

// Null until the scene has its arena. Through this the inherited check for unsaved content answers
// false, and the autosave gets no payload, while there is no world yet.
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
    // The mesh only shows that the cell holds an item. The action itself gets the cell and the
    // arena, so the coordinates must be those of the item to remove.
    return New<ArenaRemoveMeshEditorAction>(x, y, z, editor->pArena);
}

// The base class creates the flow from this class when the player chooses to save on quitting.
ClassOf<BaseExternalSceneSaveFlow> ArenaCreatorSceneContext::externalSaveProcessClass() const {
    return ClassOf<BaseExternalSceneSaveFlow>::Of<ArenaCreatorExternalSaveFlow>();
}

}  // namespace tl

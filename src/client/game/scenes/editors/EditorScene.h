#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "base/Bytes.h"

#include "client/game/scenes/game/GameScene.h"
#include "client/managers/scene/ISnapshotScene.h"

namespace tl {

class BaseEditorHUD;
class CameraConfigCatalogItemValueObject;
class CombinedMovementBehaviorConfiguration;
class ChunkBaseEditor;
class ChunkManager;
class DynamicView;
class EditorActionsQueue;
class EditorBackgroundMesh;
class EditorBaseItemSelector;
class WorldPrefabChunkManager;

/// The base of the four content editors: the undo queue, the picker, the item bar, the editor HUD, the backdrop,
/// a prefab's voxel world and the camera preset of the content's layout. It installs the input scheme and updates
/// its parts at the end of each frame.
class EditorScene : public GameScene, public ISnapshotScene {
public:
    /// The layout of the change buttons, preloaded by every editor.
    static constexpr const char* CHANGE_ACTIONS_LAYOUT = "change_actions_displayer_json_sprite";
    /// The explosive tool's blast at the scale of small cells, preloaded by the robot, prefab and pet editors.
    static constexpr const char* SMALL_CELLS_BLAST_EFFECT = "effect.editor_explosion_tool_effect_02";

    explicit EditorScene(Value params);
    void OnConstructed() override;

    /// The running scene as an editor scene, or null.
    static Ref<EditorScene> current();

    /// The voxel world that the editor edits; each editor names its own.
    virtual Ref<ChunkManager> chunkManager() const { return nullptr; }
    std::string feature() const override { return "build"; }
    /// The theme that a new world is made with; 0 outside the world editor.
    virtual int32_t GetThemeId() const { return 0; }
    virtual bool IsContentEmpty() const { return false; }
    /// The content blob that the autosave keeps of what is edited: a world's arena, a prefab's voxels; none when
    /// the editor keeps nothing.
    virtual std::optional<Bytes> RecoveryPayload();

    void PrepareForSnapshot() override {}
    void SnapshotTaken() override {}
    bool RenderAll() override { return false; }

    Ref<EditorBackgroundMesh> pDefaultEditorBackground;
    Ref<WorldPrefabChunkManager> pPrefabChunkManager;
    Ref<ChunkBaseEditor> pChunkBaseEditor;
    Ref<EditorBaseItemSelector> pItemSelector;
    Ref<BaseEditorHUD> pHud;
    Ref<CameraConfigCatalogItemValueObject> pCameraConfig;
    /// How the editor camera moves, from `pCameraConfig`; the editing states hand it to the camera's behaviour.
    Ref<CombinedMovementBehaviorConfiguration> pCombinedMovementConfig;
    Ref<EditorActionsQueue> pActionsQueue;

protected:
    bool CanReconnect() const override { return true; }
    void OnUpdate(double time, double deltaTime) override;
    void OnInitUI() override;
    void OnPreInitialization() override;
    void OnDisposeUI() override;
    void OnFullyDisposed() override;
    void OnDispose3D() override;
    /// Finds the content layout's camera preset and sets the scene camera up from it, then `OnInitCameraConfig`.
    void InitCameraConfig();
    /// Each editor builds its camera movement from `pCameraConfig` here.
    virtual void OnInitCameraConfig() {}
    /// A new creation has no world to show while the player picks its theme or size: the stage shows a sky behind
    /// the pickers meanwhile, below the scene's interface, instead of an empty black scene.
    void ShowWaitingSky();
    void HideWaitingSky();
    /// Builds `pCombinedMovementConfig` from the camera preset, moved by the HUD's wheel and ball, which on a mobile
    /// device raises the camera at the preset's mobile speed. The world editor turns the camera about a point at the
    /// preset's distance ahead (`useRotationDistance`), the model editors about the stage's middle
    /// (`rotateAroundOrigin`).
    void MakeCombinedMovementConfig(bool useRotationDistance, bool rotateAroundOrigin);

private:
    Ref<DynamicView> mWaitingSky;
};

}  // namespace tl

#pragma once

#include <vector>

#include "client/game/components/voxel/editor/tools/BaseEditorTool.h"

namespace tl {

class Arena;
class BaseAddPrefabEditorTool;
class EasyAddPrefabEditorTool;
class ArenaAddLinkedMeshesEditorTool;
class ArenaAddPetEditorTool;
class ArenaAddWayPortalEditorTool;
class ArenaAddWorldItemEditorTool;
class EasyAddWayPortalEditorTool;
class EasyArenaAddLinkedMeshesEditorTool;
class EasyArenaAddPetEditorTool;
class BaseAddVoxelEditorTool;
class EasyAddVoxelEditorTool;
class EasyArenaAddWorldItemEditorTool;

/// The add tool of the editors: it holds an add tool for each kind of item and hands the picks to the one that
/// suits the item selected in the item bar, passing on what that tool reports.
class AddWrapperBaseEditorTool : public BaseEditorTool {
public:
    AddWrapperBaseEditorTool(const Ref<EditorScene>& scene, bool useOffset);

    const Ref<BaseEditorTool>& tool() const { return mCurrentTool; }
    Kind kind() const override { return Kind::ADD; }
    void setConfig(const Ref<EditorToolConfig>& config) override;
    bool isCompatible(const Ref<Object>& item) const override;
    void Update(double time, double deltaTime) override;
    void LateUpdate(double time, double deltaTime) override;

protected:
    /// The sub-tool for an item: the prefab tool for a player's prefab, else the block tool.
    virtual Ref<BaseEditorTool> GetDefaultAddTool(const Ref<Object>& item) const;
    /// Every sub-tool, for hiding and disposal.
    virtual std::vector<Ref<BaseEditorTool>> subTools() const;
    /// Hides what the wrapper shows when it is entered.
    virtual void HideOnEnter();

    void OnEnter() override;
    void OnReselect() override;
    void OnExit() override;
    void OnHide() override;
    void OnDispose() override;

    Ref<BaseAddVoxelEditorTool> mDefaultAddTool_Voxel;
    Ref<BaseAddPrefabEditorTool> mDefaultAddTool_Prefab;
    Ref<BaseEditorTool> mCurrentTool;

private:
    void hook(const Ref<BaseEditorTool>& tool, bool listen);
    void onExecuted(const Ref<BaseEditorAction>& step);
    void onRejected(const Ref<EditorToolRejectionReason>& reason);
    void onUndo();
};

/// The world editor's add tool: blocks, prefabs, world items, pets and the items that come in pairs (portals,
/// lasers and one-way portals), each in its easy and its advanced form.
class ArenaAddWrapperTool final : public AddWrapperBaseEditorTool {
public:
    static constexpr const char* PORTAL_MARKER = "mesh.worlditems.telepad";
    static constexpr const char* LASER_MARKER = "mesh.worlditems.laser_emitter";
    static constexpr const char* ONE_WAY_PORTAL_MARKER = "mesh.worlditems.one_way_telepad";

    ArenaAddWrapperTool(const Ref<Arena>& world, const Ref<EditorScene>& scene);

    bool isEquals(const Ref<BaseEditorTool>& tool) const override;
    bool BlocksUndo() const override;
    void UnSelect() override;
    bool isCompatible(const Ref<Object>& item) const override;

protected:
    Ref<BaseEditorTool> GetDefaultAddTool(const Ref<Object>& item) const override;
    std::vector<Ref<BaseEditorTool>> subTools() const override;
    /// The world editor keeps what its other sub-tools show when tool 0 is entered again; only the advanced
    /// prefab tool's box goes.
    void HideOnEnter() override;

private:
    bool IsOnEasyMode() const;

    Ref<EasyArenaAddWorldItemEditorTool> mDefaultEasyAddTool_Item;
    Ref<EasyAddPrefabEditorTool> mDefaultEasyAddTool_Prefab;
    Ref<EasyArenaAddLinkedMeshesEditorTool> mDefaultEasyAddTool_Portal;
    Ref<EasyArenaAddLinkedMeshesEditorTool> mDefaultEasyAddTool_Laser;
    Ref<EasyAddVoxelEditorTool> mDefaultEasyAddTool_Voxel;
    Ref<EasyArenaAddPetEditorTool> mDefaultEasyAddTool_Pet;
    Ref<EasyAddWayPortalEditorTool> mDefaultEasyAddTool_Way_Portal;
    Ref<ArenaAddWorldItemEditorTool> mDefaultAddTool_Item;
    Ref<ArenaAddLinkedMeshesEditorTool> mDefaultAddTool_Portal;
    Ref<ArenaAddLinkedMeshesEditorTool> mDefaultAddTool_Laser;
    Ref<ArenaAddWayPortalEditorTool> mDefaultAddTool_Way_Portal;
    Ref<ArenaAddPetEditorTool> mDefaultAddTool_Pet;
};

}  // namespace tl

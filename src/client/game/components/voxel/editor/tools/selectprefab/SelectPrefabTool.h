#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "client/game/components/voxel/editor/tools/simpleadd/BaseAddMovementEditorTool.h"

namespace tl {

class BaseButton;
class DynamicMesh;
class GestureState;
class Pivot3D;
class UserPrefabValueObject;
struct PrefabAreaConfig;

/// The area selection: a see-through cube marks a cubic area of the grid, which a tap or a drag of the cube moves and
/// the vertical control raises or lowers. Delete empties it as one step; copy turns its blocks into a temporary
/// prefab that the add tool offers beside it; cut does both, offering the prefab where it came from.
class SelectPrefabTool final : public BaseAddMovementEditorTool {
public:
    static constexpr const char* SELECTOR_NAME = "select_prefab_selector";
    static constexpr const char* SELECTOR_MESH = "mesh.cube_white";
    static constexpr int32_t SELECTOR_LAYER = 9999;
    /// How far a copy is offered from its area, in cells along each axis.
    static constexpr int32_t COPY_SHIFT = 2;
    static constexpr int32_t WORLD_PREFAB_GROUP = 2;
    static constexpr int32_t ROBOT_PART_GROUP = 1;

    explicit SelectPrefabTool(const Ref<EditorScene>& scene);

    void setConfig(const Ref<EditorToolConfig>& config) override;

    // The change widget's buttons.
    void OnDeleteButton();
    void OnCopyButton();
    void OnCutButton();
    void OnCancelButton();

    /// The area's corner cell with the lowest x, y and z.
    int32_t cornerX() const;
    int32_t cornerY() const;
    int32_t cornerZ() const;
    int32_t edge() const { return mEdge; }
    bool shown() const { return mShown; }

protected:
    void OnEnter() override;
    void OnAddListeners() override;
    void OnRemoveListeners() override;
    void OnHide() override;
    void OnExit() override;
    void OnDispose() override;
    void AddYAndShowItem(int32_t difY) override;

private:
    /// Edge and layout of the area by brush size, in the world editor and in the others.
    struct AreaKind {
        int32_t brush;
        int32_t worldEdge;
        int32_t otherEdge;
        const char* worldLayout;
        const char* otherLayout;
    };
    static const AreaKind& KindFor(int32_t brush);

    bool inWorldEditor() const;
    void updateEdge();
    void placeAt(int32_t x, int32_t y, int32_t z);
    void show();
    void onDrag(const Ref<VoxelRayCastResult>& result, const GestureState& state);
    void onGestureOver();
    void onButton(const Ref<BaseButton>& button);
    void listenToButtons(bool listen);
    /// Whether the pick's ray passes through the cube.
    bool rayHitsCube(const VoxelRayCastResult& result) const;
    PrefabAreaConfig area() const;
    /// The area with its corner moved to the lowest corner of its blocks, where the prefab's base stands.
    PrefabAreaConfig blocksCorner() const;
    /// The blocks of the area as a temporary prefab, or none without blocks.
    Ref<UserPrefabValueObject> extract() const;
    /// Offers a copied area to the add tool, once a co-building room has stored it.
    void handOver(const Ref<UserPrefabValueObject>& prefab, const PrefabAreaConfig& offeredAt);
    void offer(const Ref<UserPrefabValueObject>& prefab, const PrefabAreaConfig& offeredAt);
    void runStep(const Ref<BaseEditorAction>& step);

    int32_t mEdge = 0;
    int32_t mFloor;
    Ref<DynamicMesh> mCube;
    Ref<Pivot3D> mFollow;
    Ref<VoxelRayCastResult> mRecord;
    bool mDragging = false;
    bool mShown = false;
    bool mButtonsHeard = false;
};

}  // namespace tl

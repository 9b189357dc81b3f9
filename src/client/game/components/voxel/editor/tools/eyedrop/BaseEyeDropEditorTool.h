#pragma once

#include <cstdint>
#include <vector>

#include "client/game/components/voxel/editor/tools/BaseEditorTool.h"

namespace tl {

class BaseCatalogItemValueObject;
class GestureState;
class MeshRayCastResult;

/// The eyedrop: a tap on a block or a placed item takes it, a block with its colour, into the item bar and goes
/// back to a tool that can use it; an item that the player lacks opens its level lock or its shop offer. A tap that
/// finds nothing does nothing.
class BaseEyeDropEditorTool final : public BaseEditorTool {
public:
    static constexpr const char* SOUND_EYE_DROP = "sound.editor.eye_drop_sound";

    explicit BaseEyeDropEditorTool(const Ref<EditorScene>& scene);

    Kind kind() const override { return Kind::EYE_DROP; }

protected:
    void OnAddListeners() override;
    void OnRemoveListeners() override;
    void OnDispose() override;

private:
    void onVoxelPick(const Ref<VoxelRayCastResult>& result, const GestureState& state);
    void onMeshPick(const Ref<MeshRayCastResult>& result, const GestureState& state);
    /// The catalogue item of a placed item: a weapon's skin, any other item's own entry.
    static Ref<BaseCatalogItemValueObject> ItemOf(const Ref<Object>& placed);
    void process(const std::vector<uint32_t>* colors);

    Ref<BaseCatalogItemValueObject> mCatalogItem;
    std::vector<uint32_t> mColors;
};

}  // namespace tl

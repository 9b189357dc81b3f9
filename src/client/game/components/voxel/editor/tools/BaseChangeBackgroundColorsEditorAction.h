#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "client/game/components/voxel/editor/tools/BaseEditorAction.h"

namespace tl {

class ByteArray;
class EditorScene;
class UserContentValueObject;

/// A change of the backdrop colours behind a robot or a prefab: the backdrop, the record and the bar's background
/// entry take the new colours; undo gives back those from before. A run of picker changes stays one such step.
class BaseChangeBackgroundColorsEditorAction final : public BaseEditorAction {
public:
    BaseChangeBackgroundColorsEditorAction(Ref<EditorToolConfig> config, std::vector<uint32_t> newColors);

    /// Reads the colour list; null when it holds none.
    static Ref<BaseEditorAction> FromByteArray(ByteArray& bytes);

    int32_t type() const override { return TYPE_EDITOR_BACKGROUND_COLORS_TOOL; }
    bool ShouldCloseColorPicker() const override { return false; }
    void UpdateNewColors(const std::vector<uint32_t>& newColors) { mNewColors = newColors; }
    const std::vector<uint32_t>& newColors() const { return mNewColors; }
    const std::optional<std::vector<uint32_t>>& oldColors() const { return mOldColors; }

protected:
    void Init() override;
    void OnExecute() override;
    void OnUndo() override;
    void InnerToBytearray(ByteArray& bytes) const override;
    void OnDispose() override;

private:
    void apply(const std::optional<std::vector<uint32_t>>& colors);

    Weak<EditorScene> mScene;
    Ref<UserContentValueObject> mContent;
    std::vector<uint32_t> mNewColors;
    std::optional<std::vector<uint32_t>> mOldColors;
};

}  // namespace tl

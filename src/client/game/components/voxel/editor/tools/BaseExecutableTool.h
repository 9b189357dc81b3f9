#pragma once

#include <cstdint>
#include <string>

#include "client/game/components/voxel/editor/tools/BaseEditorTool.h"

namespace tl {

class BaseEditorState;
class EditorActionsQueue;

/// The base of the one-shot tools (delete all, fill all, flip, terrain): choosing one runs its edit at once, after
/// a yes/no question unless the content is empty, and leaves the current tool in place.
class BaseExecutableTool : public BaseEditorTool {
public:
    /// The answer of the question that goes on.
    static constexpr int32_t ANSWER_YES = 0;

    BaseExecutableTool(const Ref<EditorScene>& scene, const Ref<BaseEditorState>& editorState);

    bool selectable() const final { return false; }
    void Execute() override;
    /// Runs the edit on the answer 0 (yes); any other answer changes nothing.
    void OnConfirmation(int32_t answer);

protected:
    /// The question's text and title keys and its icon's resource id; none by default.
    virtual std::string message() const { return {}; }
    virtual std::string title() const { return {}; }
    virtual std::string icon() const { return {}; }
    virtual bool ValidateSelectedItem() { return true; }
    /// Whether the content is empty, so that no question is asked.
    virtual bool ValidateEmptyContent() const;
    /// Whether the undo queue starts again with the step alone.
    virtual bool CleanQueue() const { return true; }
    /// Whether the question is asked at all.
    virtual bool AsksFirst() const { return true; }
    virtual Ref<BaseEditorAction> getAction() { return nullptr; }
    void OnDispose() override;

    Weak<BaseEditorState> mEditorState;
    Ref<EditorActionsQueue> mQueue;
};

}  // namespace tl

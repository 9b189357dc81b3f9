#pragma once

#include <vector>

#include "base/Ref.h"

namespace tl {

class BaseEditorState;
class BaseEditorTool;
class EditorScene;
class UserPrefabValueObject;

/// The tools of each editor, one a tool catalogue unique id (0 to 18); null where the editor has no such tool.
/// Each editing state makes its table once and keeps it for the whole stay.
class EditorToolTables final {
public:
    static std::vector<Ref<BaseEditorTool>> ForWorld(const Ref<EditorScene>& scene, const Ref<BaseEditorState>& state);
    static std::vector<Ref<BaseEditorTool>> ForPrefab(const Ref<EditorScene>& scene, const Ref<BaseEditorState>& state,
                                                      const Ref<UserPrefabValueObject>& prefab);
    static std::vector<Ref<BaseEditorTool>> ForRobot(const Ref<EditorScene>& scene, const Ref<BaseEditorState>& state);
};

}  // namespace tl

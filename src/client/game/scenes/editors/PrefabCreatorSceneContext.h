#pragma once

#include <string>

#include "client/game/scenes/editors/EditorSceneContext.h"

namespace tl {

/// The prefab editor's policy: the grid shows, fog does not, and a box without a block has nothing to save.
class PrefabCreatorSceneContext final : public EditorSceneContext {
public:
    using EditorSceneContext::EditorSceneContext;

    std::string ContextTypeKey() const override { return "KT_PREFAB"; }
    bool showGrid() const override { return true; }
    bool showFog() const override { return false; }
    Ref<UserContentValueObject> GetCurrentValueObject() const override;
    /// Builds the box in the chosen size; a prefab has no theme, so the theme's two arguments are ignored.
    void SelectLayout(const Ref<Object>& layout, const Value& themeBytes = Value(),
                      const Ref<Object>& theme = nullptr) override;

protected:
    bool isContentValidForSaving() const override;
    ClassOf<BaseExternalSceneSaveFlow> externalSaveProcessClass() const override;
};

}  // namespace tl

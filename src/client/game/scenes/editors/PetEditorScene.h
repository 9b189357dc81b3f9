#pragma once

#include <cstdint>
#include <string>

#include "client/game/scenes/editors/EditorScene.h"

namespace tl {

/// The scene of the pet editor.
class PetEditorScene final : public EditorScene {
public:
    explicit PetEditorScene(Value params);

    /// The running scene as this class, or null.
    static Ref<PetEditorScene> current();

    std::string sceneName() const override { return "PetEditorScene"; }

protected:
    void OnPreInitialization() override;
};

}  // namespace tl

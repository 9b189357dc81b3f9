#include "client/game/scenes/editors/PetEditorScene.h"

#include <utility>

#include "base/NotBuiltYet.h"

namespace tl {

PetEditorScene::PetEditorScene(Value params) : EditorScene(std::move(params)) {}

Ref<PetEditorScene> PetEditorScene::current() {
    return As<PetEditorScene>(BaseScene::current());
}

void PetEditorScene::OnPreInitialization() {
    EditorScene::OnPreInitialization();
    NotBuiltYet("the pet editor");
}

}  // namespace tl

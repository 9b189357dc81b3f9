#include "client/game/scenes/editors/PetEditorScene.h"

#include <utility>

#include "base/NotBuiltYet.h"

namespace tl {

PetEditorScene::PetEditorScene(Value params) : BaseScene(std::move(params)) {}

Ref<PetEditorScene> PetEditorScene::current() {
    return As<PetEditorScene>(BaseScene::current());
}

void PetEditorScene::OnPreInitialization() {
    NotBuiltYet("the pet editor");
}

}  // namespace tl

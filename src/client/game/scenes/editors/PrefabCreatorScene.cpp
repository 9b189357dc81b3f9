#include "client/game/scenes/editors/PrefabCreatorScene.h"

#include <utility>

#include "base/NotBuiltYet.h"

namespace tl {

PrefabCreatorScene::PrefabCreatorScene(Value params) : EditorScene(std::move(params)) {}

Ref<PrefabCreatorScene> PrefabCreatorScene::current() {
    return As<PrefabCreatorScene>(BaseScene::current());
}

void PrefabCreatorScene::OnPreInitialization() {
    EditorScene::OnPreInitialization();
    NotBuiltYet("the prefab and robot-part editor");
}

void PrefabCreatorScene::OpenWithNewPrefab(const Ref<ContentGroup>&) {
    NotBuiltYet("PrefabCreatorScene::OpenWithNewPrefab");
}

}  // namespace tl

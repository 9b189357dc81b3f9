#include "client/game/scenes/editors/ArenaCreatorScene.h"

#include <utility>

#include "base/NotBuiltYet.h"

namespace tl {

ArenaCreatorScene::ArenaCreatorScene(Value params) : EditorScene(std::move(params)) {}

Ref<ArenaCreatorScene> ArenaCreatorScene::current() {
    return As<ArenaCreatorScene>(BaseScene::current());
}

void ArenaCreatorScene::OnPreInitialization() {
    EditorScene::OnPreInitialization();
    NotBuiltYet("the world editor");
}

void ArenaCreatorScene::OpenWithNewArena() {
    NotBuiltYet("ArenaCreatorScene::OpenWithNewArena");
}

}  // namespace tl

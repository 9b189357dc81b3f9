/*
 * Passes its params to BaseScene and narrows the running scene to this type.
 */
#include "client/game/scenes/test/TestEmptyScene.h"

#include <utility>

namespace tl {

TestEmptyScene::TestEmptyScene(Value params) : BaseScene(std::move(params)) {}

Ref<TestEmptyScene> TestEmptyScene::current() {
    return As<TestEmptyScene>(BaseScene::current());
}

}  // namespace tl

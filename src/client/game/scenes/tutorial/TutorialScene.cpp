/*
 * Casts the running scene here, so the header needs only a forward declaration.
 */
#include "client/game/scenes/tutorial/TutorialScene.h"

#include "client/game/scenes/tutorial/ITutorialScene.h"
#include "client/managers/scene/BaseScene.h"

namespace tl {

Ref<ITutorialScene> TutorialScene::current() {
    return As<ITutorialScene>(BaseScene::current());
}

}  // namespace tl

#include "client/game/scenes/editors/VehicleCreatorScene.h"

#include <utility>

#include "base/NotBuiltYet.h"

namespace tl {

VehicleCreatorScene::VehicleCreatorScene(Value params) : EditorScene(std::move(params)) {}

Ref<VehicleCreatorScene> VehicleCreatorScene::current() {
    return As<VehicleCreatorScene>(BaseScene::current());
}

void VehicleCreatorScene::OnPreInitialization() {
    EditorScene::OnPreInitialization();
    NotBuiltYet("the robot editor");
}

void VehicleCreatorScene::OpenWithRobot(const Ref<UserVehicleValueObject>& /*robot*/, bool /*newRobot*/) {
    NotBuiltYet("the robot editor");
}

void VehicleCreatorScene::OpenWithNewRobot(const Ref<BaseCatalogItemValueObject>&) {
    NotBuiltYet("VehicleCreatorScene::OpenWithNewRobot");
}

}  // namespace tl

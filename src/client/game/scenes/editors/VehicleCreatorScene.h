#pragma once

#include <cstdint>
#include <string>

#include "client/game/scenes/editors/EditorScene.h"

namespace tl {

class BaseCatalogItemValueObject;
class UserVehicleValueObject;

/// The scene of the robot editor.
class VehicleCreatorScene final : public EditorScene {
public:
    explicit VehicleCreatorScene(Value params);

    /// The running scene as this class, or null.
    static Ref<VehicleCreatorScene> current();
    /// Opens the editor on one of the player's robots, or on a new one.
    static void OpenWithRobot(const Ref<UserVehicleValueObject>& robot, bool newRobot);
    /// Opens the editor on a new robot on the item when it is a body skin, else on the chassis of the player's
    /// first robot.
    static void OpenWithNewRobot(const Ref<BaseCatalogItemValueObject>& item);

    std::string sceneName() const override { return "VehicleCreatorScene"; }

protected:
    void OnPreInitialization() override;
};

}  // namespace tl

#pragma once

#include "client/commonui/ui/browser/displayers/tiles/BrowserRealViewPreview.h"

namespace tl {

class GameObject;
class RobotAvatar;
class UserVehicleValueObject;

/// Shows a shop's chassis, weapon or skin on the player's selected robot: a copy of the robot wearing the item turns
/// in the tile's image. The player's robot itself stays as it is.
class BrowserRealViewPreviewRobot final : public BrowserRealViewPreview {
public:
    void SetRenderToTexture(const Ref<RenderToTextureHandler>& handler) override;
    void UpdatePreviewState(const Ref<BaseCatalogItemValueObject>& item) override;
    void Update(double time, double deltaTime) override;
    void Dispose() override;

    /// The robot on show, or null.
    const Ref<RobotAvatar>& robot() const { return mRobot; }
    /// The record of the robot on show: the selected robot's copy with the item on.
    const Ref<UserVehicleValueObject>& record() const { return mRecord; }

private:
    void onRobotReady(const Ref<GameObject>& robot);

    Ref<RenderToTextureHandler> mHandler;
    Ref<RobotAvatar> mRobot;
    Ref<UserVehicleValueObject> mRecord;
    bool mDisposed = false;
};

}  // namespace tl

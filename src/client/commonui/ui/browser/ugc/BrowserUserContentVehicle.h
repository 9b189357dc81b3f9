#pragma once

#include "client/commonui/browser/BrowserUserContentGenericPopup.h"

namespace tl {

class DynamicImage;
class NotificationIcon;
class RobotAvatar;
class UserVehicleValueObject;

/// The detail popup of a robot: the robot turning in 3D at rest; for the player's own robots the button that makes
/// it the one to play with, a mark on edit while skill slots are free, and deletion only while another remains.
class BrowserUserContentVehicle final : public BrowserUserContentGenericPopup {
public:
    static constexpr const char* CAMERA_PRESET = "vehicle_preview_camera_layout_01";
    static constexpr double PREVIEW_HEADING = 45;
    static constexpr const char* SELECTED_ICON = "selected_icon_02";
    static constexpr const char* SELECT_ICON = "selected_icon_01";
    static constexpr const char* SELECTED_TEXT = "KT_SELECTED";
    static constexpr const char* SELECT_TEXT = "QT_ACCOUNT_SELECT";

    const Ref<RobotAvatar>& previewRobot() const { return mRobot; }
    Ref<ChunkManager> GetChunkManager() override;

protected:
    void OnComponentsCreated() override;
    void RequestDetails() override;
    void Enter() override;
    void ProcessActions() override;
    void PrepareRenderTarget(const Ref<VoxelsLayoutCatalogItemValueObject>& layout) override;
    void SetupCamera(const Ref<VoxelsLayoutCatalogItemValueObject>& layout) override;
    void OnDeleteConfirm() override;
    void CloneOrEditContent(bool isCloning) override;
    void OnUpdate(double time, double deltaTime) override;
    void OnInnerDispose() override;

private:
    Ref<UserVehicleValueObject> robot() const;
    void showSelected(bool selected);
    void onSelect(const Ref<BaseButton>& button);
    void disposeRobot();

    Ref<RobotAvatar> mRobot;
    Ref<NotificationIcon> mEditNotification;
    Ref<DynamicImage> mSelectIcon;
};

}  // namespace tl

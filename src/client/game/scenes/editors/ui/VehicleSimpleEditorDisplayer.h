#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/Callback.h"
#include "base/CustomSignal.h"
#include "client/managers/resources/IResourceListener.h"

namespace tl {

class BaseButton;
class BodySkinCatalogItemValueObject;
class GenericPickerSmall;
class PlovetteJSONSprite;
class Resource;
class RobotAvatar;
class Sprite;
class UIEffectsController;
class UserVehicleValueObject;
class Value;

/// The simple robot editor: the player flips through ready-made bodies and chassis skins with previous and next
/// buttons, colours each part with the small colour picker, or lets the game pick a random robot. It changes the
/// robot directly and announces every change on `pActionExecutedSignal`.
class VehicleSimpleEditorDisplayer : public IResourceListener {
public:
    using ChassisList = std::vector<Ref<BodySkinCatalogItemValueObject>>;
    using BodyList = std::vector<Ref<UserVehicleValueObject>>;
    using Colors = std::vector<uint32_t>;

    static constexpr int32_t SHINE_PASSES = 3;
    static constexpr const char* SHADOW_PREFIX = "mesh.shadows.";

    VehicleSimpleEditorDisplayer(const Ref<PlovetteJSONSprite>& layout, const Ref<GenericPickerSmall>& picker,
                                 const Ref<RobotAvatar>& robot, bool dockColorPickerToCenter = true);
    void OnConstructed() override;

    void setColorPickerX(int32_t value) { mSmallColorPickerX = value; }
    void PlaceColorPicker();
    void Show();
    void Hide();

    /// Takes the chassis and the bodies to flip through; shows their first entries without changing the robot.
    void InitWithData(const ChassisList& chassis, const BodyList& bodies);
    /// Shows the parts the robot already has; nothing is applied to the robot.
    void FillWithInfo(const Ref<BodySkinCatalogItemValueObject>& chassis, const Colors& chassisColors,
                      const Ref<UserVehicleValueObject>& body);
    /// A chassis chosen elsewhere (the shop): shown, added to the list when missing, and put on the robot.
    void AddOrSelectChassis(const Ref<BodySkinCatalogItemValueObject>& chassis);
    /// A random body and chassis, and with `randomColors` a random colour for both.
    void Randomize(bool randomColors);
    /// Makes the arrow and part buttons shine a few times.
    void Shine();
    void Update(double time, double deltaTime);
    void Dispose();

    void onResourceLoaded(const Ref<Resource>& /*resource*/) override {}
    void onResourceError(const Ref<Resource>& /*resource*/) override {}

    /// The robot is ready after a chassis change.
    const Ref<CustomSignal<>> pChassisLoadedSignal = New<CustomSignal<>>();
    /// Something on the robot changed.
    const Ref<CustomSignal<>> pActionExecutedSignal = New<CustomSignal<>>();
    /// The content name of the last body template chosen.
    std::string pLastLayoutUsed;
    Ref<Sprite> pContainer;
    double pContainerX = 0;
    bool pColorPickerInUse = false;

    const Ref<BodySkinCatalogItemValueObject>& currentChassis() const { return mCurrentChassis; }
    const Colors& chassisColors() const { return mCurrentChassisColors; }
    const Colors& bodyColors() const { return mCurrentChunkDataColors; }
    int32_t chassisIndex() const { return mCurrentChassisIndex; }
    int32_t bodyIndex() const { return mCurrentChunkDataIndex; }
    const std::vector<Ref<Resource>>& preloads() const { return mChassisPreloadedResources; }

    // The rows' buttons, also reachable from code.
    void OnPrevChassis();
    void OnNextChassis();
    void OnChassis();
    void OnPrevChunkData();
    void OnNextChunkData();
    void OnChunkData();
    void OnRandomButton();

protected:
    /// The robot is ready after a chassis change; the weapon panel mounts its weapon again first.
    virtual void OnChassisLoaded();
    /// The body changed; the weapon panel mounts its weapon again.
    virtual void OnChunkChanged() {}
    /// The weapon panel's share of a random robot.
    virtual void OnRandomize() {}
    /// Reopens the picker for the row whose button is selected.
    virtual void ReopenSelectedRow();
    virtual void DeselectPartButtons();
    virtual void RegisterShine();
    virtual void OnDispose() {}

    void ChangeChassis(const Ref<BodySkinCatalogItemValueObject>& chassis);
    void ChangeChunkData(const Ref<UserVehicleValueObject>& record);
    void ChangeChunkDataColors(const Value& colors);
    void ChangeChassisColors(const Value& colors);
    void RefreshChassisPreloads();
    void HidePicker();
    void ShowPicker(const Colors& current, const Colors& defaults, const Callback<void(const Value&)>& onChange);
    using ButtonSlot = Callback<void(Ref<BaseButton>)>;
    /// The layout's button of that name, its taps sent to `handler` until `Dispose`; null when the layout lacks it.
    Ref<BaseButton> Hook(const std::string& name, const ButtonSlot& handler);
    static Value ToValue(const Colors& colors);
    static Colors FromValue(const Value& colors);
    static int32_t Wrapped(int32_t index, size_t length);

    Ref<PlovetteJSONSprite> mLayout;
    Ref<GenericPickerSmall> mSmallColorPicker;
    Ref<RobotAvatar> mRobot;
    Ref<UIEffectsController> mHighlightController;
    int32_t mSmallColorPickerX = 0;
    int32_t mSmallColorPickerCenterY = 0;

private:
    void fitChassisColors(const BodySkinCatalogItemValueObject& chassis);
    void OnRobotReady();
    void holdPreload(const std::string& id);
    void releasePreloads();

    Ref<BaseButton> mPrevChassisButton;
    Ref<BaseButton> mChassisButton;
    Ref<BaseButton> mNextChassisButton;
    Ref<BaseButton> mPrevChunkDataButton;
    Ref<BaseButton> mChunkDataButton;
    Ref<BaseButton> mNextChunkDataButton;
    Ref<BaseButton> mRandomizeButton;
    ChassisList mAvailableChassis;
    BodyList mAvailableChunkData;
    Ref<BodySkinCatalogItemValueObject> mCurrentChassis;
    Colors mCurrentChassisColors;
    Ref<UserVehicleValueObject> mCurrentVO;
    Colors mCurrentChunkDataColors;
    int32_t mCurrentChassisIndex = 0;
    int32_t mCurrentChunkDataIndex = 0;
    Colors mCurrentSelectedChassisColors;
    std::vector<Ref<Resource>> mChassisPreloadedResources;
    std::vector<std::pair<Ref<BaseButton>, ButtonSlot>> mHooks;
};

}  // namespace tl

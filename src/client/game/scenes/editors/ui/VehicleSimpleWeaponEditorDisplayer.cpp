/*
 * Adds a weapon row to the simple robot editor. Flipping, a random pick and a choice from the shop
 * meet in ChangeWeapon, which changes the robot and announces it. The weapon list, the shown
 * weapon and its index are shared by the methods; the index is -1 while the shown weapon is not in
 * the list. The base panel's hooks for a changed body or chassis are overridden to mount the shown
 * weapon again, without an announcement. Once the index has moved, the preloads are renewed around
 * it.
 */
#include "client/game/scenes/editors/ui/VehicleSimpleWeaponEditorDisplayer.h"

#include <algorithm>

#include "base/Random.h"
#include "base/Value.h"
#include "client/commonui/ui/UIEffectsController.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/managers/resources/Resource.h"
#include "client/managers/resources/ResourceManager.h"
#include "client/utils/actions/GameAction.h"
#include "client/valueobjects/catalog/content/MeshSkinCatalogItemValueObjects.h"
#include "client/valueobjects/user/UserVehicleValueObject.h"
#include "fingrelcustom/buttons/BaseButton.h"

namespace tl {

// The handlers hold a strong reference to the panel, which therefore lives as long as they are
// registered. A button stays null when the layout lacks it, so later uses check first.
void VehicleSimpleWeaponEditorDisplayer::OnConstructed() {
    VehicleSimpleEditorDisplayer::OnConstructed();
    Ref<VehicleSimpleWeaponEditorDisplayer> self(this);
    mPrevWeaponButton = Hook("editor_action_weapon_prev_button", [self](Ref<BaseButton>) { self->OnPrevWeapon(); });
    mWeaponButton = Hook("editor_action_weapon_button", [self](Ref<BaseButton>) { self->OnWeapon(); });
    mNextWeaponButton = Hook("editor_action_weapon_next_button", [self](Ref<BaseButton>) { self->OnNextWeapon(); });
}

void VehicleSimpleWeaponEditorDisplayer::InitWithData(const ChassisList& chassis, const BodyList& bodies,
                                                      const WeaponList& weapons) {
    // Set before the base call, so that a hook the base may run meanwhile already meets the new
    // list. Nothing here mounts the first entry.
    mAvailableWeaponConfigs = weapons;
    mCurrentWeaponIndex = 0;
    mCurrentWeaponConfig = mAvailableWeaponConfigs.empty() ? nullptr : mAvailableWeaponConfigs.front();
    VehicleSimpleEditorDisplayer::InitWithData(chassis, bodies);
    RefreshWeaponPreloads();
}

void VehicleSimpleWeaponEditorDisplayer::FillWithInfo(const Ref<BodySkinCatalogItemValueObject>& chassis,
                                                      const Colors& chassisColors,
                                                      const Ref<UserVehicleValueObject>& body,
                                                      const Ref<WeaponSkinCatalogItemValueObject>& weapon) {
    mCurrentWeaponConfig = weapon;
    const auto at = std::find(mAvailableWeaponConfigs.begin(), mAvailableWeaponConfigs.end(), weapon);
    // A weapon outside the list gets -1: RefreshWeaponPreloads then holds nothing, and the next
    // arrow steps to -1 + 1 = 0, the first entry.
    mCurrentWeaponIndex =
        at == mAvailableWeaponConfigs.end() ? -1 : static_cast<int32_t>(at - mAvailableWeaponConfigs.begin());
    VehicleSimpleEditorDisplayer::FillWithInfo(chassis, chassisColors, body);
    RefreshWeaponPreloads();
}

void VehicleSimpleWeaponEditorDisplayer::AddOrSelectWeapon(const Ref<WeaponSkinCatalogItemValueObject>& weapon) {
    if (!weapon) {
        return;
    }
    auto at = std::find(mAvailableWeaponConfigs.begin(), mAvailableWeaponConfigs.end(), weapon);
    if (at == mAvailableWeaponConfigs.end()) {
        mAvailableWeaponConfigs.push_back(weapon);
        // push_back may move the list's storage, so the iterator is taken anew; with four entries
        // before, the new weapon gets index 4.
        at = mAvailableWeaponConfigs.end() - 1;
    }
    mCurrentWeaponIndex = static_cast<int32_t>(at - mAvailableWeaponConfigs.begin());
    ChangeWeapon(weapon);
    OnWeapon();
    RefreshWeaponPreloads();
}

// The weapon row.

void VehicleSimpleWeaponEditorDisplayer::OnNextWeapon() {
    flipWeapon(1);
}

void VehicleSimpleWeaponEditorDisplayer::OnPrevWeapon() {
    flipWeapon(-1);
}

void VehicleSimpleWeaponEditorDisplayer::flipWeapon(int32_t step) {
    if (mAvailableWeaponConfigs.empty()) {
        return;
    }
    // Wrapped keeps the index inside the list at both ends: of three entries, next from 2 asks for
    // 3 and comes back to 0.
    mCurrentWeaponIndex = Wrapped(mCurrentWeaponIndex + step, mAvailableWeaponConfigs.size());
    ChangeWeapon(mAvailableWeaponConfigs[static_cast<size_t>(mCurrentWeaponIndex)]);
    OnWeapon();
    RefreshWeaponPreloads();
    GameAction::SIMPLE_EDITOR_WEAPON_CHANGED->Dispatch();
}

void VehicleSimpleWeaponEditorDisplayer::ChangeWeapon(const Ref<WeaponSkinCatalogItemValueObject>& weapon) {
    mCurrentWeaponConfig = weapon;
    if (!mRobot) {
        return;
    }
    if (weapon) {
        mRobot->ChangeWeapon(weapon);
    } else {
        mRobot->RemoveAllWeapons();
    }
    // Leaving the robot without a weapon is a change too: the editor must count the robot as changed.
    pActionExecutedSignal->dispatch();
}

// Selects the row and opens the picker with the robot's present weapon colours. The empty entry
// leaves the button unselected, so ReopenSelectedRow passes on to the base rows; a weapon that
// can't be coloured keeps the button selected but hides the picker.
void VehicleSimpleWeaponEditorDisplayer::OnWeapon() {
    DeselectPartButtons();
    if (mWeaponButton && mCurrentWeaponConfig) {
        mWeaponButton->setSelected(true);
    }
    pColorPickerInUse = false;
    if (!mCurrentWeaponConfig || !mCurrentWeaponConfig->Colorizable || !mRobot || !mRobot->pRobotVO) {
        HidePicker();
        return;
    }
    const Colors defaults = mCurrentWeaponConfig->DefaultColors().value_or(Colors());
    Colors colors = mRobot->pRobotVO->WeaponColors().value_or(defaults);
    // The robot may still carry the colours of the weapon shown before. If it has three and this
    // one defines two, the list doesn't fit, so the defaults replace it both on the robot and in
    // the picker.
    if (colors.size() != defaults.size()) {
        mRobot->ChangeWeaponColors(defaults);
        colors = defaults;
    }
    ShowPicker(colors, defaults, Bind(this, &VehicleSimpleWeaponEditorDisplayer::ChangeWeaponColors));
}

void VehicleSimpleWeaponEditorDisplayer::ChangeWeaponColors(const Value& colors) {
    if (!mCurrentWeaponConfig || !mRobot) {
        return;
    }
    mRobot->ChangeWeaponColors(FromValue(colors));
    pActionExecutedSignal->dispatch();
}

// The hooks of the plain panel.

void VehicleSimpleWeaponEditorDisplayer::MountShownWeapon() {
    if (!mRobot) {
        return;
    }
    mRobot->RemoveAllWeapons();
    if (mCurrentWeaponConfig) {
        mRobot->ChangeWeapon(mCurrentWeaponConfig);
    }
}

void VehicleSimpleWeaponEditorDisplayer::OnChassisLoaded() {
    MountShownWeapon();
    VehicleSimpleEditorDisplayer::OnChassisLoaded();
}

void VehicleSimpleWeaponEditorDisplayer::OnChunkChanged() {
    MountShownWeapon();
}

void VehicleSimpleWeaponEditorDisplayer::OnRandomize() {
    if (mAvailableWeaponConfigs.empty()) {
        return;
    }
    mCurrentWeaponIndex = RandomCustom::Integer(static_cast<int32_t>(mAvailableWeaponConfigs.size()));
    ChangeWeapon(mAvailableWeaponConfigs[static_cast<size_t>(mCurrentWeaponIndex)]);
    RefreshWeaponPreloads();
}

void VehicleSimpleWeaponEditorDisplayer::ReopenSelectedRow() {
    if (mWeaponButton && mWeaponButton->selected()) {
        OnWeapon();
        return;
    }
    VehicleSimpleEditorDisplayer::ReopenSelectedRow();
}

void VehicleSimpleWeaponEditorDisplayer::DeselectPartButtons() {
    VehicleSimpleEditorDisplayer::DeselectPartButtons();
    if (mWeaponButton) {
        mWeaponButton->setSelected(false);
    }
}

void VehicleSimpleWeaponEditorDisplayer::RegisterShine() {
    for (const Ref<BaseButton>& button : {mPrevWeaponButton, mWeaponButton, mNextWeaponButton}) {
        if (button && mHighlightController) {
            mHighlightController->Register(button);
        }
    }
    VehicleSimpleEditorDisplayer::RegisterShine();
}

// Preloads.

void VehicleSimpleWeaponEditorDisplayer::RefreshWeaponPreloads() {
    releaseWeaponPreloads();
    if (mCurrentWeaponIndex < 0 || mAvailableWeaponConfigs.empty()) {
        return;
    }
    // The shown weapon is asked for first, then its neighbours. At index 0 of five the entries are
    // 0, 4 and 1; with two entries both neighbours are the same one, and the check below keeps it
    // from being loaded and held twice.
    for (int32_t step : {0, -1, 1}) {
        const Ref<WeaponSkinCatalogItemValueObject>& weapon = mAvailableWeaponConfigs[static_cast<size_t>(
            Wrapped(mCurrentWeaponIndex + step, mAvailableWeaponConfigs.size()))];
        const Ref<Resource> resource =
            weapon ? ResourceManager::GetInstance()->GetResource(weapon->Get3DPreviewViewId()) : nullptr;
        if (!resource || std::find(mWeaponPreloadedResources.begin(), mWeaponPreloadedResources.end(), resource) !=
                             mWeaponPreloadedResources.end()) {
            continue;
        }
        resource->LoadAndPointee(Ref<IResourceListener>(this));
        mWeaponPreloadedResources.push_back(resource);
    }
}

void VehicleSimpleWeaponEditorDisplayer::releaseWeaponPreloads() {
    // The member is emptied before the first Unload, so that a call coming back here can't release
    // a resource a second time.
    std::vector<Ref<Resource>> held = std::move(mWeaponPreloadedResources);
    mWeaponPreloadedResources.clear();
    for (const Ref<Resource>& resource : held) {
        resource->Unload(Ref<IResourceListener>(this));
    }
}

void VehicleSimpleWeaponEditorDisplayer::OnDispose() {
    releaseWeaponPreloads();
    mAvailableWeaponConfigs.clear();
    mCurrentWeaponConfig = nullptr;
}

}  // namespace tl

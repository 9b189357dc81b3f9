#pragma once

#include <string>
#include <string_view>

#include "base/CustomSignal.h"

namespace tl {

class UserContentValueObject;
class UserPetValueObject;
class UserVehicleValueObject;

/// One selection of the player's session, remembered on the device per player as {"ContentId"}.
class UserSessionData : public virtual Object {
public:
    static constexpr std::string_view KEY_CONTENT_ID = "ContentId";

    explicit UserSessionData(std::string keySuffix);

    /// The selection changed.
    Ref<CustomSignal<>> Changed;

    /// Forgets the selection, then restores the stored one of the signed-in player.
    virtual void InitializeForUser();
    /// The selection; null when none.
    virtual Ref<UserContentValueObject> selected();
    /// Stores the selection and remembers it (or forgets the stored one for none).
    void setSelected(const Ref<UserContentValueObject>& selection);
    /// Forgets the selection without touching the store or signalling: the logout.
    void Clean() { mSelected = nullptr; }

protected:
    /// The record of a stored content id; null when it names none.
    virtual Ref<UserContentValueObject> restore(int32_t contentId) = 0;
    const Ref<UserContentValueObject>& held() const { return mSelected; }

private:
    std::string storageKey() const;

    std::string mKeySuffix;
    Ref<UserContentValueObject> mSelected;
};

/// The selected robot: always one of the player's robots while the player has any.
class UserSessionVehicleData final : public UserSessionData {
public:
    UserSessionVehicleData();

    void InitializeForUser() override;
    /// Selects the most recently modified robot when none is selected.
    Ref<UserContentValueObject> selected() override;
    Ref<UserVehicleValueObject> selectedVehicle();

protected:
    Ref<UserContentValueObject> restore(int32_t contentId) override;

private:
    void onVehiclesChanged();
    void selectLatest();

    Callback<void()> mOnVehiclesChanged;
};

/// The selected pet; a restored selection carries only its content id until its details are loaded.
class UserSessionPetData final : public UserSessionData {
public:
    UserSessionPetData() : UserSessionData(".lastUsedPet") {}

    Ref<UserPetValueObject> selectedPet();

protected:
    Ref<UserContentValueObject> restore(int32_t contentId) override;
};

/// The robot and the pet that the player has chosen, remembered per player on the device.
class UserSessionModel final : public virtual Object {
public:
    Ref<UserSessionVehicleData> Vehicle = New<UserSessionVehicleData>();
    Ref<UserSessionPetData> Pet = New<UserSessionPetData>();

    void Initialize();
    void Clean();
};

}  // namespace tl

#pragma once

#include "base/Ref.h"

namespace tl {

class UserVehicleValueObject;

/// The robots of the player's session and the one selected to play with.
class UserVehicleSelection final : public virtual Object {
public:
    Ref<UserVehicleValueObject> selected;
};

/// What the player has chosen for this session.
class UserSessionModel final : public virtual Object {
public:
    Ref<UserVehicleSelection> Vehicle = New<UserVehicleSelection>();
};

}  // namespace tl

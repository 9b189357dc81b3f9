#pragma once

#include <string>
#include <utility>

#include "base/Value.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"

namespace tl::test {

/// A catalogue item object of the bundle, from key/value pairs.
inline Value CatalogObject(std::initializer_list<std::pair<std::string, Value>> entries) {
    return Value::MakeMap(entries);
}

/// Signs a fresh player in for the scope of a test and signs them out afterwards.
class SignedInPlayer {
public:
    SignedInPlayer() : user(New<UserModel>()) { GameModels::pUser = user; }
    ~SignedInPlayer() { GameModels::pUser = nullptr; }
    SignedInPlayer(const SignedInPlayer&) = delete;
    SignedInPlayer& operator=(const SignedInPlayer&) = delete;

    Ref<UserModel> user;
};

}  // namespace tl::test

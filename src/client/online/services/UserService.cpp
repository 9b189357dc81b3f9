#include "client/online/services/UserService.h"

#include "client/managers/scene/BaseScene.h"
#include "client/managers/sound/Soma.h"
#include "client/managers/sound/SoundConfig.h"
#include "client/online/connections/sfs/SFSCommand.h"
#include "client/online/connections/sfs/SFSGameConnection.h"
#include "client/online/connections/sfs/SFSLobbyConnection.h"
#include "client/online/controller/ConnectionController.h"
#include "client/valueobjects/catalog/BaseCatalogItemValueObject.h"

namespace tl {
namespace {

ExchangeCallback WithoutValue(const Callback<void()>& callback) {
    if (!callback) {
        return nullptr;
    }
    return ExchangeCallback([callback](const Value&) { callback(); });
}

}  // namespace

void UserService::GetUserData(const std::string& userName, const Callback<void()>& onSuccess,
                              const ErrorCallback& onError) {
    persistentConnection()->SendExchange(SFSCommand::GET_USER_DATA, WithoutValue(onSuccess), onError,
                                         Value::MakeList({Value(userName)}));
}

void UserService::GetUserVehicles(const Callback<void()>& onSuccess, const ErrorCallback& onError) {
    persistentConnection()->SendExchangeNoParams(SFSCommand::GET_USER_VEHICLES, WithoutValue(onSuccess), onError);
}

void UserService::BuyItem(const Ref<BaseCatalogItemValueObject>& item, const Callback<void(int32_t)>& callback) {
    if (!item || !item->GetBuyType()) {
        return;
    }
    Soma::GetInstance()->PlaySound(SoundConfig::PURCHASE_ITEM());
    ExchangeCallback onCode =
        callback ? ExchangeCallback([callback](const Value& code) { callback(code.asInt()); }) : ExchangeCallback();
    persistentConnection()->SendExchange(SFSCommand::BUY_ENTITY, onCode, nullptr, Value::MakeList({Value(item)}));
}

void UserService::ValidateVipAction(const Callback<void(bool)>& callback) {
    // A failed check must not leave the player waiting at the portal: it is answered as a refusal.
    ExchangeCallback onAnswer =
        callback ? ExchangeCallback([callback](const Value& allowed) { callback(allowed.asBool()); }) : nullptr;
    ExchangeErrorCallback onFailure =
        callback ? ExchangeErrorCallback([callback](const Ref<ServerError>&) { callback(false); }) : nullptr;
    persistentConnection()->SendExchangeNoParams(SFSCommand::VALIDATE_VIP_ACTION, onAnswer, onFailure);
}

void UserService::UpdateSettingsValues(const std::vector<std::string>& keys, const std::vector<Value>& values) {
    Value::List names;
    for (const std::string& key : keys) {
        names.emplace_back(key);
    }
    persistentConnection()->SendOnly(SFSCommand::UPDATE_USER_SETTINGS_VALUE,
                                     Value::MakeList({Value(std::move(names)), Value(Value::List(values))}));
}

void UserService::UpdateSettingValueOnly(const std::string& key, const Value& value) {
    UpdateSettingsValues({key}, {value});
}

void UserService::UpdateTutorialSteps(const std::vector<Ref<BaseCatalogItemValueObject>>& completedSteps) {
    Value::List steps;
    for (const Ref<BaseCatalogItemValueObject>& step : completedSteps) {
        steps.emplace_back(step);
    }
    persistentConnection()->SendOnly(SFSCommand::UPDATE_TUTORIAL_STEPS, Value::MakeList({Value(std::move(steps))}));
}

void UserService::UpdateSceneTime(int32_t scene, int32_t time) {
    persistentConnection()->SendOnly(SFSCommand::UPDATE_SCENE_SESSION_TIME,
                                     Value::MakeList({Value(scene), Value(time)}));
}

void UserService::UpdateCurrentlyPlayingScene(const Ref<BaseScene>& scene) {
    if (!scene) {
        return;
    }
    persistentConnection()->SendOnly(SFSCommand::UPDATE_CURRENTLY_PLAYING_SCENE,
                                     Value::MakeList({Value(scene->sceneName())}));
}

void UserService::UpdateCurrentActivity(int32_t activity) {
    activeGameConnection()->SendOnly(SFSCommand::PLAYER_ACTIVITY, Value::MakeList({Value(activity)}));
}

void UserService::ClaimFreeGift(const Ref<BaseCatalogItemValueObject>& gift) {
    if (gift) {
        persistentConnection()->SendOnly(SFSCommand::CLAIM_GIFT, Value::MakeList({Value(gift)}));
    }
}

}  // namespace tl

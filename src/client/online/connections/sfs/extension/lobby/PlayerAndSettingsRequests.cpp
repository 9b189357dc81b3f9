/*
 * Exchanges the player's own data, settings and session details with the lobby. The largest part
 * applies the user data reply to GameModels::pUser and its sub-models, and to the quest and event
 * managers, which are shared state, so its callback value is empty. The profile and VIP requests
 * instead hand their result to the callback. The remaining requests only pack positional arguments
 * into wire fields.
 */
#include "client/online/connections/sfs/extension/lobby/PlayerAndSettingsRequests.h"

#include "base/Log.h"
#include "base/NotBuiltYet.h"
#include "client/managers/quest/QuestManager.h"
#include "client/managers/scene/BaseScene.h"
#include "client/managers/scene/SceneManager.h"
#include "client/managers/timebased/events/EventManager.h"
#include "client/online/connections/sfs/parser/UserContentParser.h"
#include "client/online/domain/UserProfileValueObject.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/content/CreateRateModel.h"
#include "client/online/models/content/PhotoUserModel.h"
#include "client/online/models/content/UserContentCollection.h"
#include "client/online/models/content/UserContentModel.h"
#include "client/online/models/player/CurrencyModel.h"
#include "client/online/models/player/InventoryModel.h"
#include "client/online/models/player/SettingsModel.h"
#include "client/online/models/player/UserProgressionModel.h"
#include "client/online/models/progress/ArcaneCrystalsModel.h"
#include "client/online/models/progress/FreeGiftsModel.h"
#include "client/online/models/progress/ParkourUserModel.h"
#include "client/online/models/progress/TutorialModel.h"
#include "client/online/models/progress/UserEffectsModel.h"
#include "client/online/models/progress/VideoAdsModel.h"
#include "client/online/models/progress/VipModel.h"
#include "client/online/models/progress/WeeklyWinnersModel.h"
#include "client/online/models/progress/WheelModel.h"
#include "client/online/models/progress/XpGiftModel.h"
#include "client/social/IFriend.h"
#include "client/utils/collections/KeyValueCollection.h"
#include "client/utils/errors/ServerError.h"
#include "client/valueobjects/catalog/BaseCatalogItemValueObject.h"
#include "client/valueobjects/user/UserVehicleValueObject.h"

namespace tl {
namespace {

// Keys of the two balances in the currency model's Values collection; the wire uses "s" and "h"
// for them.
constexpr const char* CURRENCY_SOFT = "soft";
constexpr const char* CURRENCY_HARD = "hard";

}  // namespace

void GetUserVehiclesExchange::FillParams(WireObject& params, const Value&) {
    // The arguments are ignored: the list is requested from its start each time.
    params.putInt(KEY_SKIP, 0);
}

Value GetUserVehiclesExchange::ProcessResponse(const WireObject& reply) {
    const Ref<UserModel>& user = GameModels::pUser;
    // Needs both a signed-in player and an installed vehicle parser. Without either the reply is
    // dropped, and the result is empty in both cases.
    if (user && UserContentParser::VehicleParser) {
        std::vector<Ref<UserContentValueObject>> robots;
        // The robots are copied one by one because a vector of UserVehicleValueObject references
        // does not convert to a vector of the base type that LoadFromList is given.
        for (const Ref<UserVehicleValueObject>& robot :
             UserContentParser::VehicleParser->ParseVehicleList(reply.getArray(REPLY_VEHICLES))) {
            robots.push_back(robot);
        }
        user->Content->Vehicles->LoadFromList(robots);
    }
    return Value();
}

void GetUserDataExchange::FillParams(WireObject&, const Value& args) {
    // Only remembered for userName(); the request goes out without fields from here.
    mUserName = args[0].asText();
}

void GetUserDataExchange::Apply(const std::string& command, const WireObject& params) {
    // Checked before the base class handles the reply, so a failed reply cannot reach
    // ProcessResponse and overwrite the models. Only the presence of the key counts, not its
    // value.
    if (!params.containsKey(REPLY_ACTOR_ID)) {
        HandleException(ServerError::GetUserDataFailed);
        return;
    }
    BaseRequestExchange::Apply(command, params);
}

Value GetUserDataExchange::ProcessResponse(const WireObject& reply) {
    const Ref<UserModel>& user = GameModels::pUser;
    if (!user) {
        return Value();
    }
    // Quests are cleared before any model changes and loaded again from the same reply further
    // down, once inventory, progression, settings and tutorial hold the new data. Keep the
    // clearing ahead of LoadFromSfsObject, or the loaded quests would be cleaned away.
    QuestManager::GetInstance()->Clean();
    user->ActorId = reply.getInt(REPLY_ACTOR_ID);
    user->JoinTime = reply.getDouble("jtmp");
    user->ModifiedOn = reply.getDouble("mo");
    user->Inventory->FillWith(reply);
    user->Progression->Setup(reply.getInt("l"), reply.getDouble("x"), reply.getInt("pl"));
    // Set as they are: the balances announce changes only when the server pushes them later.
    user->Currency->Values->SetKeyValue(CURRENCY_SOFT, reply.getInt("s"));
    user->Currency->Values->SetKeyValue(CURRENCY_HARD, reply.getInt("h"));
    LogInfo("player: the user data holds {} coins, {} gems and {} experience", reply.getInt("s"), reply.getInt("h"),
            reply.getDouble("x"));
    user->XpGift->LastTimestamp = reply.getDouble("xpt");
    user->PhotoData->FillWith(reply);
    user->ParkourData->FillWith(reply);
    user->Settings->FillWith(reply);
    user->Tutorial->FillWith(reply);
    QuestManager::GetInstance()->LoadFromSfsObject(reply);
    // Must stay behind the null check at the top, because ApplySceneTimes uses GameModels::pUser
    // without a check of its own.
    ApplySceneTimes(reply);
    user->VideoAds->FillWith(reply);
    user->Content->FillWith(reply);
    user->UserEffects->FillWith(reply);
    user->WeeklyWinners->FillWith(reply);
    user->CreateRate->FillWith(reply);
    user->ArcaneCrystals->FillWith(reply);
    user->FreeGifts->FillWith(reply);
    user->Wheel->FillWith(reply);
    user->Vip->FillWith(reply);
    EventManager::GetInstance()->FillWith(reply);
    return Value();
}

void GetUserDataExchange::ApplySceneTimes(const WireObject& reply) {
    for (const WireValue& entry : reply.getArray("sst")) {
        const WireObject& time = entry.asObject();
        const std::string name = SceneManager::SceneNameOfId(time.getInt("i"));
        // The times are stored under scene names while the wire carries ids. An id that maps to an
        // empty name is skipped, so it leaves no entry.
        if (!name.empty()) {
            GameModels::pUser->SceneSessionTime->SetKeyValue(name, time.getInt("t"));
        }
    }
}

void UpdateUserSettingsRequest::FillParams(WireObject& params, const Value& args) {
    WireValue::Array names;
    WireValue::Array values;
    const Value& keys = args[0];
    const Value& given = args[1];
    // The shorter list sets the length, which keeps "k" and "v" in step: three names with two
    // values send two pairs, and the third name is left out.
    for (size_t index = 0; index < keys.size() && index < given.size(); ++index) {
        names.push_back(WireValue::Text(keys[index].asText()));
        const Value& value = given[index];
        // A boolean keeps its type on the wire; any other value is sent as text.
        values.push_back(value.isBool() ? WireValue::Bool(value.asBool()) : WireValue::Text(value.asText()));
    }
    params.putArray("k", std::move(names));
    params.putArray("v", std::move(values));
}

void GetUserProfileExchange::FillParams(WireObject& params, const Value& args) {
    Ref<IFriend> other = args[0].asObjectOf<IFriend>();
    // Takes either a friend object or the plain profile id as text. The id is kept because
    // ValidateCommand compares replies with it, and a further call on the same instance replaces
    // it.
    mProfileId = other ? other->profileId() : args[0].asText();
    params.putText("pid", mProfileId);
}

bool GetUserProfileExchange::ValidateCommand(const std::string& command, const WireObject& params) {
    // Replies for different profiles share one command, so the echoed "pid" decides: after a
    // request for "p1", a reply with "p2" is not accepted here.
    return BaseRequestExchange::ValidateCommand(command, params) && params.getText("pid") == mProfileId;
}

Value GetUserProfileExchange::ProcessResponse(const WireObject& reply) {
    auto profile = New<UserProfileValueObject>();
    profile->FromReply(reply);
    return Value(profile);
}

// The command alone asks the question, so there are no fields to fill.
void ValidateVipActionRequest::FillParams(WireObject&, const Value&) {}

Value ValidateVipActionRequest::ProcessResponse(const WireObject& reply) {
    return Value(reply.getBool("r"));
}

void UpdateTutorialStepsRequest::FillParams(WireObject& params, const Value& args) {
    // The caller empties its list right after the call, so the ids are taken now.
    WireValue::Array steps;
    for (const Value& step : args[0].asList()) {
        // Elements that are not catalogue items are left out. If none remain, "s" is still sent as
        // an empty array.
        if (Ref<BaseCatalogItemValueObject> item = step.asObjectOf<BaseCatalogItemValueObject>()) {
            steps.push_back(WireValue::Int(item->UniqueId));
        }
    }
    params.putArray("s", std::move(steps));
}

void UpdateSceneSessionTimeRequest::FillParams(WireObject& params, const Value& args) {
    // The same "i" and "t" pair that ApplySceneTimes reads from the entries of "sst" in the user
    // data.
    params.putInt("i", args[0].asInt());
    params.putInt("t", args[1].asInt());
}

void UpdateCurrentlyPlayingSceneRequest::FillParams(WireObject& params, const Value& args) {
    // Here the scene goes by name, whereas the session time request identifies it by a number.
    params.putText("n", args[0].asText());
}

void TogglePrivateRoomRequest::FillParams(WireObject& params, const Value& args) {
    // All three fields are sent whichever way the flag is set, so making a room public names the
    // room and its mode too.
    params.putBool(KEY_PRIVATE, args[0].asBool());
    params.putText(KEY_ROOM, args[1].asText());
    params.putInt(KEY_GAME_MODE, args[2].asInt());
}

}  // namespace tl

/*
 * Converts between game values and wire fields for chat lines, player activity, invitations, the
 * shared world and room prefabs. Requests write their arguments in FillParams, and those that
 * expect a reply turn it into a value in ProcessResponse; push receivers hand a small list to
 * their callback. A reply without usable data gives a default failure or an empty record instead
 * of an error. The prefab request also keeps its record between the two calls, so the reply
 * updates the object that was sent.
 */
#include "client/online/connections/sfs/extension/chat/ChatMessages.h"

#include "base/Json.h"
#include "base/Log.h"
#include "client/game/scenes/game/GameScene.h"
#include "client/online/connections/sfs/extension/lobby/LobbyRequestFields.h"
#include "client/online/domain/GameInstanceAggregate.h"
#include "client/social/FilterTextOutput.h"
#include "client/social/UserBehaviorResult.h"
#include "client/utils/SFSObjectHelper.h"
#include "client/utils/actions/GameAction.h"
#include "client/utils/session/SessionHelpers.h"
#include "client/utils/session/UserSessionHelper.h"
#include "client/utils/voxel/formats/blobs/ContentBlobParser.h"
#include "client/valueobjects/user/UserArenaValueObject.h"
#include "client/valueobjects/user/UserPrefabValueObject.h"
#include "protocol/WireValue.h"

namespace tl {
namespace {

constexpr const char* UNKNOWN_LOCATION = "Unknown";
constexpr int32_t NO_GAME_MODE = -1;

void ChatCall(const ReceiverCallback& callback, const Value& value) {
    if (callback) {
        // The copy keeps the callable alive if the call replaces the receiver's callback or
        // releases the receiver.
        ReceiverCallback held = callback;
        held(value);
    }
}

/// The mode of the room being played: the session's room, else the running play scene's, else none.
int32_t InvitationGameMode() {
    // The session's room wins over the running scene; with neither, the result is -1.
    const Ref<GameLevelConfiguration>& level = UserSessionHelper::pGame->pLevel;
    if (level && level->pAggregate) {
        return level->pAggregate->gameMode();
    }
    const Ref<GameScene> scene = GameScene::current();
    return scene ? scene->gameMode() : NO_GAME_MODE;
}

}  // namespace

// For example, "a <b>c</b> < d" becomes "a c < d", because the last sign has no closing partner.
// "<>" stays, as it encloses nothing, and "<<b>" becomes "<". Removed text is not scanned again,
// so what the removal joins together is left as it is.
std::string ChatMessageSend::RemoveMarkup(const std::string& text) {
    std::string kept;
    size_t index = 0;
    while (index < text.size()) {
        if (text[index] == '<') {
            // A run holds at least one character and no less-than sign; a nearer less-than sign starts its own.
            const size_t close = text.find('>', index + 1);
            const size_t nextOpen = text.find('<', index + 1);
            // When no further less-than sign exists, nextOpen is npos, the largest size_t, so the
            // comparison still holds.
            if (close != std::string::npos && close > index + 1 && nextOpen > close) {
                index = close + 1;
                continue;
            }
        }
        kept += text[index];
        ++index;
    }
    return kept;
}

void ChatMessageSend::FillParams(WireObject& params, const Value& args) {
    const Value& text = args.isList() ? args[0] : args;
    const Ref<GameScene> scene = GameScene::current();
    // A value that is not text is sent as its JSON form, so the number 5 goes out as "5". Markup
    // is stripped after that conversion.
    params.putText(KEY_TEXT, RemoveMarkup(text.isText() ? text.asText() : StringifyJson(text)));
    params.putText(KEY_LOCATION, scene ? scene->moderationLocation() : UNKNOWN_LOCATION);
}

Value ChatMessageSend::ProcessResponse(const WireObject& reply) {
    const std::optional<std::string> verdict = reply.getOptionalText(RESULT_MODERATION);
    // An empty verdict is treated like a missing one, without the warning that malformed JSON
    // gets.
    if (!verdict || verdict->empty()) {
        return Value(UserBehaviorResult::DEFAULT_FAILURE);
    }
    Result<Value> parsed = ParseJson(*verdict);
    if (!parsed || !parsed.value().isMap()) {
        LogWarn("a chat line's moderation is not a JSON object");
        return Value(UserBehaviorResult::DEFAULT_FAILURE);
    }
    return Value(FilterTextOutput::fromObject(parsed.value())->toUserBehaviorResult());
}

void PlayerActivitySend::FillParams(WireObject& params, const Value& args) {
    // Accepts both the argument list that SendExchange passes and a bare value.
    params.putInt(KEY_ACTIVITY, args.isList() ? args[0].asInt() : args.asInt());
}

void InviteToGameSend::FillParams(WireObject& params, const Value& args) {
    std::vector<std::string> profileIds;
    if (args.isList()) {
        for (const Value& id : args.asList()) {
            profileIds.push_back(id.asText(""));
        }
    } else {
        profileIds.push_back(args.asText(""));
    }
    // Read once before the loop, so every dispatched invite action carries the same mode.
    const int32_t gameMode = InvitationGameMode();
    WireValue::Array ids;
    for (const std::string& id : profileIds) {
        // Three ids dispatch the action three times but go out in one request; an empty list
        // dispatches nothing and sends an empty array.
        GameAction::INVITE_FRIEND_TO_GAME->DispatchWithParams(Value(gameMode));
        ids.push_back(WireValue::Text(id));
    }
    params.putArray(KEY_PROFILE_IDS, std::move(ids));
}

void ChatMessageReceive::Apply(const std::string&, const WireObject& params) {
    ChatCall(callback(), Value::MakeList({params.getInt(RESULT_SPEAKER), params.getText(RESULT_TEXT)}));
}

void PlayerActivityReceive::Apply(const std::string&, const WireObject& params) {
    ChatCall(callback(), Value::MakeList({params.getInt(RESULT_PLAYER), params.getInt(RESULT_ACTIVITY)}));
}

void GetLevelCoopDataExchange::FillParams(WireObject&, const Value&) {
    // The room knows which world it shares.
}

Value GetLevelCoopDataExchange::ProcessResponse(const WireObject& reply) {
    // Created before decoding, so the caller gets a record even when the blob is missing, empty or
    // does not decode; only the last case is logged.
    const Ref<UserArenaValueObject> world = New<UserArenaValueObject>();
    const std::optional<Bytes> blob = SFSObjectHelper::getBytes(reply, RESULT_LEVEL_DATA);
    if (blob && !blob->empty()) {
        Result<Ref<UserArenaValueObject>> filled = ContentBlobParser::Arena.Import(*blob, world);
        if (!filled) {
            LogWarn("the room's shared world does not decode: {}", filled.error());
        }
    }
    return Value(world);
}

void CreateTemporaryPrefabExchange::FillParams(WireObject& params, const Value& args) {
    // Assigned before the check, so a send without a record also clears the one from an earlier
    // send, and ProcessResponse then returns an empty value.
    mPrefab = args.at(1).asObjectOf<UserPrefabValueObject>();
    if (!mPrefab) {
        LogWarn("a room prefab sent without its record");
        return;
    }
    params.putInt("t", args.at(0).asInt());
    SFSObjectHelper::putBytes(params, "d", mPrefab->ChunkData);
    params.putInt("e", mPrefab->ChunkDataVersion);
    params.putText("n", mPrefab->ContentName);
    // A missing layout id travels as empty text, so the key is present in each filled request.
    params.putText("pl", mPrefab->LayoutId.value_or(""));
    params.putInt("g", mPrefab->ActualContentGroup);
}

Value CreateTemporaryPrefabExchange::ProcessResponse(const WireObject& reply) {
    if (!mPrefab) {
        return Value();
    }
    // The stamp comes first, so the server's values below win wherever both write the same field.
    LobbyRequestFields::StampOwnCopy(*mPrefab);
    mPrefab->ContentId = reply.getInt("lid");
    mPrefab->ContentVersion = reply.getInt("pv");
    // The times arrive as 64-bit integers; a double holds them exactly up to 2^53.
    mPrefab->ModifiedOn = static_cast<double>(reply.getLong("mt"));
    mPrefab->CreatedOn = static_cast<double>(reply.getLong("ct"));
    mPrefab->ChunkDataVersion = reply.getInt("j");
    // Hands on the stored record itself, not a copy, so other holders of it see the new id and
    // version too.
    return Value(Ref<Object>(mPrefab));
}

}  // namespace tl

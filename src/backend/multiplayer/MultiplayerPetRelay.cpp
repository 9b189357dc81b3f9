#include <cmath>
#include <limits>
#include <optional>

#include "backend/lobby/LobbyService.h"
#include "backend/multiplayer/MultiplayerWorld.h"
#include "base/ByteArray.h"
#include "base/Log.h"

namespace tl::backend {
namespace {

/// Bytes of one packed pet position: float x, int y, float z, three int look-at coordinates, three flags.
constexpr size_t PET_POSITION_BYTES = 27;
/// The experience that a pet gains when its need is fulfilled, and when another player pets it.
constexpr int64_t FULFILLED_NEED_XP = 10;
constexpr int64_t PETTING_XP = 5;

/// Whether a coordinate that travels as a float is a place at all: no NaN, and no number too large for a float.
bool IsPetCoordinate(double value) {
    return std::isfinite(value) && std::abs(value) <= std::numeric_limits<float>::max();
}

/// Whether a packed pet position is whole and its two float coordinates are places.
bool IsPetPosition(const Bytes& packed) {
    if (packed.size() != PET_POSITION_BYTES) {
        return false;
    }
    ByteArray record(packed);
    const float x = record.readFloat();
    record.readInt();
    const float z = record.readFloat();
    return std::isfinite(x) && std::isfinite(z);
}

/// Whether a peer in the room that brought a pet names that pet as the request's "id", as every request about one's
/// own pet must.
bool NamesOwnPet(const MultiplayerPeer& peer, const WireObject& params) {
    return peer.entered && peer.petId != 0 && params.getInt("id") == peer.petId;
}

}  // namespace

void MultiplayerWorld::OnFetchPet(MultiplayerPeer& peer, const WireObject& params) {
    FetchOwnPet(peer, params, "fp");
}

void MultiplayerWorld::FetchOwnPet(MultiplayerPeer& peer, const WireObject& params, const std::string& command) {
    const int32_t petId = params.getInt("id");
    std::optional<WireObject> pet = mLobby ? mLobby->OwnPet(peer.claims, petId) : std::nullopt;
    const bool placed = IsPetCoordinate(params.getDouble("x")) && IsPetCoordinate(params.getDouble("y")) &&
                        IsPetCoordinate(params.getDouble("z"));
    if (!peer.entered || !pet || !placed) {
        ReplyError(peer, command, ERROR_INVALID_PARAMETERS);
        return;
    }
    if (peer.petId != 0 && peer.petId != petId) {
        DismissPetOf(peer);
    }
    peer.petId = petId;
    peer.pet = std::move(*pet);
    peer.petX = static_cast<float>(params.getDouble("x"));
    peer.petY = static_cast<float>(params.getDouble("y"));
    peer.petZ = static_cast<float>(params.getDouble("z"));
    Broadcast(peer, command, PetObject(peer), false);
}

void MultiplayerWorld::OnPetPosition(MultiplayerPeer& peer, const WireObject& params) {
    const WireValue& packed = params.get("p");
    // Positions come many times a second: a malformed one is dropped without an answer.
    if (!peer.entered || peer.petId == 0 || packed.type() != WireType::Bytes || !IsPetPosition(packed.asBytes())) {
        return;
    }
    WireObject push;
    push.putArray("i", {WireValue::Int(peer.petId)});
    push.putBytes("p", packed.asBytes());
    Relay(peer, "ps", push);
}

void MultiplayerWorld::OnDismissPet(MultiplayerPeer& peer, const WireObject& params) {
    if (params.getInt("cid") == peer.petId) {
        DismissPetOf(peer);
    }
}

void MultiplayerWorld::OnChangePet(MultiplayerPeer& peer, const WireObject& params) {
    const WireValue& accessories = params.get("a");
    const WireValue& colors = params.get("ac");
    const bool accessoriesFit = accessories.isNull() || (accessories.type() == WireType::Array &&
                                                         accessories.asArray().size() <= MAX_PET_ACCESSORIES);
    const bool colorsFit =
        colors.isNull() || (colors.type() == WireType::Bytes && colors.asBytes().size() <= MAX_PET_COLOR_BYTES);
    if (!peer.entered || peer.petId == 0 || params.getInt("i") != peer.petId || !accessoriesFit || !colorsFit) {
        ReplyError(peer, "chp", ERROR_INVALID_PARAMETERS);
        return;
    }
    WireObject changed;
    changed.putInt("i", peer.petId);
    WireValue::Array ids;
    if (!accessories.isNull()) {
        for (const WireValue& id : accessories.asArray()) {
            ids.push_back(WireValue::Int(id.asInt()));
        }
    }
    changed.putArray("a", std::move(ids));
    if (!colors.isNull() && !colors.asBytes().empty()) {
        changed.putBytes("ac", colors.asBytes());
    }
    Relay(peer, "chp", changed);
}

void MultiplayerWorld::OnPetActivity(MultiplayerPeer& peer, const WireObject& params) {
    if (!NamesOwnPet(peer, params)) {
        ReplyError(peer, "ppa", ERROR_INVALID_PARAMETERS);
        return;
    }
    WireObject activity;
    activity.putInt("a", params.getInt("a"));
    activity.putArray("ids", {WireValue::Int(peer.petId)});
    // The sender hears it too: that is the reply its request waits for, and its own pet performs as well.
    Broadcast(peer, "ppa", activity, true);
}

void MultiplayerWorld::OnPetMood(MultiplayerPeer& peer, const WireObject& params) {
    if (!NamesOwnPet(peer, params)) {
        ReplyError(peer, "pms", ERROR_INVALID_PARAMETERS);
        return;
    }
    WireObject mood;
    mood.putInt("id", peer.petId);
    mood.putByte("m", static_cast<int8_t>(params.getInt("m")));
    Broadcast(peer, "pms", mood, true);
}

void MultiplayerWorld::OnFulfillPetNeed(MultiplayerPeer& peer, const WireObject& params) {
    // Only the owner fulfils its own pet's needs. The room does not set needs yet ("spn"), so it cannot hold a
    // fulfilment to a need it gave.
    if (!NamesOwnPet(peer, params)) {
        ReplyError(peer, "fn", ERROR_INVALID_PARAMETERS);
        return;
    }
    WireObject fulfilled;
    fulfilled.putInt("id", peer.petId);
    Broadcast(peer, "fn", fulfilled, true);
    const std::optional<PetProgress> progress =
        mLobby ? mLobby->GrantPetXp(peer.petId, FULFILLED_NEED_XP) : std::nullopt;
    if (progress) {
        TellPetProgress(peer, peer.petId, *progress);
    }
}

void MultiplayerWorld::OnPetAPet(MultiplayerPeer& peer, const WireObject& params) {
    const int32_t petId = params.getInt("id");
    MultiplayerPeer* owner = peer.entered && petId != 0 ? PetOwnerInRoom(peer, petId) : nullptr;
    if (!owner) {
        ReplyError(peer, "pp", ERROR_INVALID_PARAMETERS);
        return;
    }
    WireObject petted;
    petted.putInt("id", petId);
    // Every petting is answered, as the petter's request waits for it; the pet gains only what the day allows.
    Reply(peer, "pp", petted);
    const std::optional<PetProgress> progress =
        mLobby ? mLobby->GrantPettingXp(peer.claims.actorId, petId, PETTING_XP) : std::nullopt;
    if (progress) {
        TellPetProgress(*owner, petId, *progress);
    }
}

MultiplayerPeer* MultiplayerWorld::PetOwnerInRoom(const MultiplayerPeer& peer, int32_t petId) {
    const Room* room = RoomOf(peer);
    if (!room) {
        return nullptr;
    }
    for (int32_t id : room->users) {
        const auto found = mPeers.find(id);
        if (found != mPeers.end() && found->second->entered && found->second->petId == petId) {
            return found->second;
        }
    }
    return nullptr;
}

void MultiplayerWorld::TellPetProgress(MultiplayerPeer& owner, int32_t petId, const PetProgress& progress) {
    owner.pet.putInt("l", progress.level);
    owner.pet.putLong("xp", progress.xp);
    WireObject update;
    update.putInt("id", petId);
    update.putInt("l", progress.level);
    update.putLong("xp", progress.xp);
    LogInfo("multiplayer: pet {} has {} experience at level {}", petId, progress.xp, progress.level);
    Broadcast(owner, "upx", update, true);
}

void MultiplayerWorld::OnPetArrived(MultiplayerPeer&, const WireObject&) {
    // The owner's client says that its pet has caught up; nobody else is told.
}

void MultiplayerWorld::DismissPetOf(MultiplayerPeer& peer) {
    if (peer.petId == 0) {
        return;
    }
    WireObject gone;
    gone.putInt("cid", peer.petId);
    peer.petId = 0;
    peer.pet = WireObject();
    peer.petEffects.clear();
    Broadcast(peer, "dip", gone, false);
}

}  // namespace tl::backend

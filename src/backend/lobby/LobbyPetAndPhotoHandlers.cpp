/*
 * Handlers that show and save pets and photos, which are both stored as creations. Each one first
 * fetches the creation through LobbyCreations, which checks that the caller may see or save it,
 * then validates the params, stores, and answers with the id, version and dates. Showing either
 * kind starts from the same owner and date fields. A new photo also has to be paid for, from a
 * daily allowance and then from extra photos in the inventory.
 */
#include <algorithm>
#include <map>

#include "backend/lobby/LobbyHandlers.h"
#include "backend/store/CatalogPrices.h"
#include "base/Log.h"

namespace tl::backend {
namespace {

constexpr int64_t PHOTO_DAY_MS = 86'400'000;
// The photos taken today, as a count of the day: deleting a photo gives none back.
constexpr const char* PHOTOS_TAKEN_COUNTER = "photos_taken";
// An inventory item; one is spent for each new photo beyond the daily limit.
constexpr const char* EXTRA_PHOTOS_ID = "extra_photos";
constexpr const char* DAILY_LIMIT = "camera_mode_daily_limit";
constexpr const char* DAILY_VIP_LIMIT = "camera_mode_daily_vip_limit";

int64_t PhotoDay(const LobbyRequest& request) {
    // Whole days since 1970, so the allowance renews at midnight UTC: 1'700'000'000'000 ms is day
    // 19675.
    return request.nowMs / PHOTO_DAY_MS;
}

// The photos a day allows, by the caller's verified VIP status.
int32_t DailyPhotoLimit(const LobbyRequest& request) {
    const char* limit = request.claims.vipTier.empty() ? DAILY_LIMIT : DAILY_VIP_LIMIT;
    // A missing or non-numeric parameter reads as 0, which leaves no free photos, and a negative
    // limit is raised to 0.
    return std::max(std::atoi(request.prices.Parameter(limit).c_str()), 0);
}

// The details that pets and photos share: who made them, where they are kept and when.
void PutOwnerAndDates(const LobbyRequest& request, WireObject& reply, const CreationRow& creation) {
    reply.putInt("lid", creation.id);
    reply.putText("ln", creation.name);
    reply.putLong("mo", creation.modifiedOn);
    reply.putLong("co", creation.createdOn);
    reply.putInt("lv", creation.version);
    reply.putBool("del", creation.deleted);
    reply.putInt("u", creation.owner);
    reply.putText("cn", creation.ownerName);
    reply.putText("pd", creation.ownerProfileId);
    reply.putInt("hr", request.prices.RegionNumber(creation.region));
    std::optional<AccountRow> owner = request.store.FindAccount(creation.owner);
    // The creation row carries the owner's name and profile but not the level, hence the account
    // lookup. An owner whose account is gone is shown at level 1.
    reply.putInt("cl", owner ? owner->level : 1);
    reply.putObject("st", LobbyBrowseHandlers::Statistics(request, creation));
}

// The accessories of a pet update: at most the allowed count, and colour bytes whose count byte names as many.
bool AreAcceptableAccessories(const WireObject& params) {
    const WireValue::Array& accessories = params.getArray("a");
    const Bytes& colours = params.getBytes("ac");
    if (static_cast<int32_t>(accessories.size()) > LobbyPetAndPhotoHandlers::MAX_ACCESSORIES ||
        colours.size() > LobbyPetAndPhotoHandlers::MAX_ACCESSORY_COLOUR_BYTES) {
        return false;
    }
    // The first colour byte is the count: with 2 accessories it must be 2. No colour bytes at all
    // are accepted only when there are no accessories, and that case is tested first because
    // front() on an empty array is undefined.
    return colours.empty() ? accessories.empty() : colours.front() == accessories.size();
}

// Every accessory that a pet update puts on is one of the pet accessories catalogue that the caller holds, as often
// as it is worn.
bool AreHeldAccessories(LobbyRequest& request) {
    constexpr int32_t PET_ACCESSORIES_SPACE = 16;
    const std::string catalogue(CatalogPrices::CatalogueOfSpace(PET_ACCESSORIES_SPACE));
    // Counted per item before the inventory is asked, because the same accessory may be worn more
    // than once. Wearing one twice while holding one is refused, which a check per accessory would
    // let through.
    std::map<std::string, int32_t> worn;
    for (const WireValue& accessory : request.params.getArray("a")) {
        const auto item = request.prices.FindByUniqueId(catalogue, accessory.asInt());
        if (!item) {
            // An id outside the pet accessories catalogue refuses the whole update.
            return false;
        }
        worn[item->first] += 1;
    }
    for (const auto& [itemId, count] : worn) {
        if (request.store.InventoryAmount(request.account.actorId, itemId) < count) {
            return false;
        }
    }
    return true;
}

}  // namespace

void LobbyPetAndPhotoHandlers::GetPetDetails(LobbyRequest& request) {
    std::optional<CreationRow> pet =
        LobbyCreations::VisibleCreation(request, request.params.getInt("id"), {LobbyContentGroup::PET});
    if (!pet) {
        request.Fail(LobbyService::ERROR_CONTENT_NOT_FOUND);
        return;
    }
    const WireObject& fields = pet->fields;
    WireObject reply;
    PutOwnerAndDates(request, reply, *pet);
    reply.putBool("ha", !fields.getArray("a").empty());
    reply.putByte("m", static_cast<int8_t>(fields.getInt("m")));
    // The optional byte fields are left out of the reply when the pet has none, so the client can
    // tell absent from empty.
    if (fields.containsKey("c")) {
        reply.putBytes("c", fields.getBytes("c"));
    }
    reply.putInt("i", fields.getInt("i"));
    reply.putInt("l", LobbyPetLevel(*pet));
    reply.putLong("xp", LobbyPetXp(*pet));
    if (fields.containsKey("ecd")) {
        reply.putBytes("ecd", fields.getBytes("ecd"));
    }
    request.Reply(std::move(reply));
}

void LobbyPetAndPhotoHandlers::UpdatePet(LobbyRequest& request) {
    const WireObject& params = request.params;
    std::optional<CreationRow> pet =
        LobbyCreations::OwnedCreation(request, params.getInt("id"), {LobbyContentGroup::PET});
    // AreAcceptableAccessories comes before AreHeldAccessories, so the limit on accessories also
    // bounds the catalogue and inventory lookups. All of these refusals give the client the same
    // error.
    if (!pet || !LobbyCreations::IsAcceptableName(params.getText("n")) || !AreAcceptableAccessories(params) ||
        !AreHeldAccessories(request)) {
        LogInfo("lobby: actor {} may not update pet {}", request.account.actorId, params.getInt("id"));
        request.Fail(LobbyService::ERROR_CONTENT_SAVE_FAILED);
        return;
    }
    pet->name = params.getText("n");
    // The pet's kind was chosen at its adoption and stays.
    WireObject fields = LobbyCreations::SavedFields(params, {"id", "n", "i", "l", "xp"}, pet->fields);
    fields.putInt("i", pet->fields.getInt("i"));
    // Level and experience are earned in rooms, never saved by the owner.
    fields.putInt("l", LobbyPetLevel(*pet));
    fields.putLong("xp", LobbyPetXp(*pet));
    // Replaced only now, because the lines above still read the kind from the old fields.
    pet->fields = std::move(fields);
    LobbyCreations::StoreSave(request, *pet);
    WireObject reply;
    reply.putInt("id", pet->id);
    reply.putInt("v", pet->version);
    reply.putLong("mo", pet->modifiedOn);
    request.Reply(std::move(reply));
}

void LobbyPetAndPhotoHandlers::SavePhoto(LobbyRequest& request) {
    const WireObject& params = request.params;
    // The param "t" is either NEW_CONTENT_ID or the id of a photo to save again.
    std::optional<CreationRow> photo = LobbyCreations::CreationToSave(
        request, params.getInt("t"), LobbyContentGroup::PHOTO, {LobbyContentGroup::PHOTO});
    if (!photo || !LobbyCreations::IsAcceptableName(params.getText("n")) || params.getBytes("ph").empty() ||
        params.getBytes("ph").size() > MAX_PHOTO_BYTES) {
        request.Fail(LobbyService::ERROR_CONTENT_SAVE_FAILED);
        return;
    }
    const bool isNew = params.getInt("t") == LobbyCreations::NEW_CONTENT_ID;
    // Comes after all other checks because it spends something: a refused name or an oversized
    // picture costs no allowance. Saving an existing photo again is free.
    if (isNew && !TakePhotoAllowance(request)) {
        request.Fail(LobbyService::ERROR_CONTENT_SAVE_FAILED);
        return;
    }
    photo->name = params.getText("n");
    photo->fields = LobbyCreations::SavedFields(params, {"t", "n"}, photo->fields);
    LobbyCreations::StoreSubmittedSave(request, *photo, isNew);
    WireObject reply;
    reply.putInt("id", photo->id);
    reply.putInt("v", photo->version);
    reply.putLong("mo", photo->modifiedOn);
    reply.putLong("co", photo->createdOn);
    request.Reply(std::move(reply));
}

void LobbyPetAndPhotoHandlers::GetPhotoDetails(LobbyRequest& request) {
    std::optional<CreationRow> photo =
        LobbyCreations::VisibleCreation(request, request.params.getInt("lid"), {LobbyContentGroup::PHOTO});
    if (!photo) {
        request.Fail(LobbyService::ERROR_CONTENT_NOT_FOUND);
        return;
    }
    WireObject reply;
    PutOwnerAndDates(request, reply, *photo);
    reply.putBool("cp", photo->isPublic);
    request.Reply(std::move(reply));
}

int32_t LobbyPetAndPhotoHandlers::PhotosTakenToday(LobbyRequest& request) {
    // The counter is stored with its day number and asked for today's, so no reset is needed when
    // the day changes.
    return request.store.CountIn(request.account.actorId, PHOTOS_TAKEN_COUNTER, PhotoDay(request));
}

// Spends one photo and returns true, or changes nothing and returns false. With a limit of 5, the
// fifth photo finds 4 taken and stores 5; the sixth finds 5 and costs one extra photo. Call it
// once per new photo, as every successful call spends again.
bool LobbyPetAndPhotoHandlers::TakePhotoAllowance(LobbyRequest& request) {
    const int32_t actorId = request.account.actorId;
    const int32_t taken = PhotosTakenToday(request);
    if (taken < DailyPhotoLimit(request)) {
        request.store.PutCounter(actorId, PHOTOS_TAKEN_COUNTER, {PhotoDay(request), taken + 1});
        return true;
    }
    // The day's count is not raised on this path, so it holds only the photos covered by the
    // limit. If the limit rises during the day from 5 to 10, five more free photos remain, however
    // many extra ones were spent.
    if (request.store.InventoryAmount(actorId, EXTRA_PHOTOS_ID) >= 1) {
        request.store.AddInventory(actorId, EXTRA_PHOTOS_ID, -1, request.nowMs);
        return true;
    }
    return false;
}

}  // namespace tl::backend

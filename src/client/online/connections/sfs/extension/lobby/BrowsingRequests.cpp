/*
 * Builds the requests for wall, browser and pet pages and turns their replies into page results.
 * Each exchange writes its wire keys in `FillParams` and keeps there what the reply is later
 * checked against or read with. `ValidateCommand` compares an echoed value with those members, and
 * `ProcessResponse` then builds the records. `FillParams` therefore has to run first, and a second
 * send on the same object replaces the earlier query. History and browser entries that can't be
 * matched to a record are skipped, so a page can be shorter than the reply's list.
 */
#include "client/online/connections/sfs/extension/lobby/BrowsingRequests.h"

#include <algorithm>

#include "base/Text.h"
#include "client/commonui/ui/browser/BrowserDataProviderParameters.h"
#include "client/online/catalogs/BaseCatalogItemCollection.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/liveops/CollectiblesCatalogItemCollection.h"
#include "client/online/connections/sfs/extension/lobby/PetsRequests.h"
#include "client/online/connections/sfs/parser/UserContentParser.h"
#include "client/online/connections/sfs/requests/ExchangePageRequestResult.h"
#include "client/online/domain/GameInstanceAggregate.h"
#include "client/online/services/content/ContentGroup.h"
#include "client/utils/content/UserContentCacheUpdater.h"
#include "client/valueobjects/catalog/BaseCatalogItemValueObject.h"
#include "client/valueobjects/catalog/liveops/CollectibleCatalogItemValueObject.h"
#include "client/valueobjects/game/CollectiblesHistoryValueObject.h"
#include "client/valueobjects/user/UserArenaValueObject.h"
#include "client/valueobjects/user/UserPetValueObject.h"
#include "client/valueobjects/user/UserPhotoValueObject.h"
#include "client/valueobjects/user/UserPrefabValueObject.h"
#include "client/valueobjects/user/UserVehicleValueObject.h"

namespace tl {

void GetUserCollectiblesHistoryExchange::FillParams(WireObject& params, const Value& args) {
    mActorId = args[0].asInt();
    params.putInt("ai", mActorId);
}

// The player id is compared only if the reply carries one: after asking for player 7, a reply with
// "ai" 7 or without "ai" passes, and one with "ai" 9 is refused.
bool GetUserCollectiblesHistoryExchange::ValidateCommand(const std::string& command, const WireObject& params) {
    return BaseRequestExchange::ValidateCommand(command, params) &&
           (!params.containsKey("ai") || params.getInt("ai") == mActorId);
}

Value GetUserCollectiblesHistoryExchange::ProcessResponse(const WireObject& reply) {
    std::vector<Ref<CollectiblesHistoryValueObject>> history;
    const Ref<CollectiblesCatalogItemCollection>& catalog = CatalogsModel::pCollectiblesCatalog;
    for (const WireValue& element : reply.getArray("rcl")) {
        const WireObject& entry = element.asObject();
        // The item stays null without a catalogue, for an id the catalogue can't resolve, or for
        // an item of another type; such an entry is left out below.
        Ref<CollectibleCatalogItemValueObject> item =
            catalog ? As<CollectibleCatalogItemValueObject>(catalog->GetByUniqueId(entry.getInt("u"))) : nullptr;
        if (item) {
            history.push_back(New<CollectiblesHistoryValueObject>(item, entry.getInt("a")));
        }
    }
    // The plain request never sets `mTag`, so only the tagged subclass, which inherits this
    // method, can turn the order round.
    const bool downwards = mTag == GetUserCollectiblesHistoryExchangeByTag::SEASONAL_TAG;
    // Ids 3, 9, 5 come out as 9, 5, 3 for the seasonal tag and as 3, 5, 9 otherwise. The sort is
    // stable, so entries with equal ids keep the order of the reply.
    std::stable_sort(history.begin(), history.end(), [downwards](const auto& a, const auto& b) {
        return downwards ? a->uniqueId() > b->uniqueId() : a->uniqueId() < b->uniqueId();
    });
    auto page = New<ExchangePageRequestResult>();
    for (const Ref<CollectiblesHistoryValueObject>& entry : history) {
        page->pList.emplace_back(entry);
    }
    page->pHasNextPage = false;
    return Value(page);
}

void GetUserCollectiblesHistoryExchangeByTag::FillParams(WireObject& params, const Value& args) {
    mActorId = args[0].asInt();
    mTag = args[1].isText() ? args[1].asText() : std::string();
    params.putInt("ai", mActorId);
    params.putText("t", mTag);
}

bool GetUserCollectiblesHistoryExchangeByTag::ValidateCommand(const std::string& command, const WireObject& params) {
    return BaseRequestExchange::ValidateCommand(command, params) && params.getText("t") == mTag;
}

// Clears the catalogue, group, mode and actor before reading the parameters, so that a send
// without a parameters object can't reuse those of an earlier one.
void GetBrowserContentExchange::KeepQuery(int32_t contentKind, std::string key, const Value& parameters) {
    mContentKind = contentKind;
    mKey = std::move(key);
    mContentGroup = nullptr;
    mCatalog = nullptr;
    mGameMode = BrowserDataProviderParameters::NO_GAME_MODE;
    mActorId = BrowserDataProviderParameters::NO_ACTOR;
    if (Ref<BrowserDataProviderParameters> query = parameters.asObjectOf<BrowserDataProviderParameters>()) {
        mCatalog = query->pCatalog;
        mContentGroup = query->pContentGroup;
        mGameMode = query->pGameMode;
        mActorId = query->pActorId;
    }
}

void GetBrowserContentExchange::FillParams(WireObject& params, const Value& args) {
    // Has to come before the lines below, which read the `mActorId` and `mKey` it sets.
    KeepQuery(args[2].asInt(), args[3].asText(), args[5]);
    if (mActorId != BrowserDataProviderParameters::NO_ACTOR) {
        params.putInt("ai", mActorId);
    }
    params.putText("k", mKey);
    params.putInt("s", args[0].asInt());
    params.putInt("t", args[1].asInt());
    // Without a list the key "p" is left off entirely; an empty list still sends an empty array.
    if (args[4].isList()) {
        WireValue::Array profiles;
        for (const Value& profile : args[4].asList()) {
            profiles.push_back(WireValue::Text(profile.asText()));
        }
        params.putArray("p", std::move(profiles));
    }
}

// The argument order differs from the plain browser request: the query parameters are at index 4,
// where that one has its profiles, and the search text is at 5.
void SearchBrowserContentExchange::FillParams(WireObject& params, const Value& args) {
    KeepQuery(args[2].asInt(), args[3].asText(), args[4]);
    params.putText("k", args[3].asText());
    params.putText("q", args[5].asText());
    params.putInt("s", args[0].asInt());
    params.putInt("t", args[1].asInt());
}

// The key goes out as "k" but comes back as "n". The search and moderation requests inherit this
// check, so their replies must echo the key in the same way.
bool GetBrowserContentExchange::ValidateCommand(const std::string& command, const WireObject& params) {
    return BaseRequestExchange::ValidateCommand(command, params) && params.getText("n") == mKey;
}

Value GetBrowserContentExchange::ProcessResponse(const WireObject& reply) {
    // The reply is read by the kind kept at send time; an unknown kind gives an empty value
    // instead of a page.
    switch (mContentKind) {
    case GAME_CONTENT:
        return GameContentPage(reply);
    case USER_CONTENT:
        return UserContentPage(reply);
    case PLAY_CONTENT:
        return ParsePlayContent(reply);
    default:
        return Value();
    }
}

Value GetBrowserContentExchange::GameContentPage(const WireObject& reply) const {
    auto page = New<ExchangePageRequestResult>();
    if (mCatalog) {
        for (const WireValue& entry : reply.getArray("c")) {
            if (Ref<BaseCatalogItemValueObject> item = mCatalog->GetBaseValueObject(entry.asObject().getText("i"))) {
                page->pList.emplace_back(item);
            }
        }
    }
    // Taken from the server, not worked out from the list: even a page left empty for want of a
    // catalogue can report that more follow.
    page->pHasNextPage = reply.getBool("h");
    return Value(page);
}

namespace {

// The record of a creation of a browser page, by the tab's content group; none for the groups it cannot show.
Ref<UserContentValueObject> NewBrowserRecord(const Ref<ContentGroup>& group, const WireObject& entry) {
    if (!group) {
        return nullptr;
    }
    switch (group->value) {
    case 1:
    case 2: {
        // Groups 1 and 2 share this record type, so the record itself has to note which of the two
        // it came from.
        auto prefab = New<UserPrefabValueObject>();
        prefab->LayoutId = entry.getText("pl");
        prefab->ActualContentGroup = group->value;
        return prefab;
    }
    case 3:
        return New<UserArenaValueObject>();
    case 4:
        return New<UserVehicleValueObject>();
    case 5:
        return New<UserPhotoValueObject>();
    case 6:
        return New<UserPetValueObject>();
    case 7:
        return New<UserHomeValueObject>();
    default:
        return nullptr;
    }
}

// Gives regions one spelling, so "EU" becomes "eu"; an entry without a region gives an empty text.
std::string LowerCaseRegion(const WireObject& entry) {
    return entry.containsKey("g") ? Text::ToLowerAscii(entry.getText("g")) : std::string();
}

void ReadBrowserFields(const WireObject& entry, UserContentValueObject& record) {
    record.ContentId = entry.getInt("r");
    record.ContentVersion = entry.getInt("v");
    record.ContentSocialRegion = LowerCaseRegion(entry);
    record.ContentName = entry.getText("on");
    record.OwnerId = entry.getInt("oid");
    record.ModifiedOn = entry.getDouble("mo");
    // A missing "cp" leaves the record's own default in place instead of forcing it to false.
    if (entry.containsKey("cp")) {
        record.Public = entry.getBool("cp");
    }
}

}  // namespace

Value GetBrowserContentExchange::UserContentPage(const WireObject& reply) const {
    auto page = New<ExchangePageRequestResult>();
    for (const WireValue& element : reply.getArray("c")) {
        const WireObject& entry = element.asObject();
        Ref<UserContentValueObject> record = NewBrowserRecord(mContentGroup, entry);
        if (!record) {
            continue;
        }
        // The stats parser is optional. It runs before the browser fields are read, so a field
        // that both set ends with the browser's value.
        if (UserContentParser::StatsParser) {
            UserContentParser::StatsParser->ParseEntry(entry, record);
        }
        ReadBrowserFields(entry, *record);
        // Comes last, so that the updater is handed a fully read record.
        UserContentCacheUpdater::UpdateUserContentValueObject(record);
        page->pList.emplace_back(record);
    }
    page->pHasNextPage = reply.getBool("h");
    return Value(page);
}

Value GetBrowserContentExchange::ParsePlayContent(const WireObject& reply) const {
    auto page = New<ExchangePageRequestResult>();
    for (const WireValue& element : reply.getArray("c")) {
        const WireObject& entry = element.asObject();
        auto world = New<UserArenaValueObject>();
        ReadBrowserFields(entry, *world);
        // Here the parser runs after the shared fields, so its value stays where both set the same
        // field.
        if (UserContentParser::StatsParser) {
            UserContentParser::StatsParser->ParseEntry(entry, world);
        }
        // The reply gives one player count per world, so a single aggregate is made to carry it:
        // "nop" 12 gives one aggregate with 12 players. The game mode comes from the query kept at
        // send time, not from the entry.
        auto room = New<GameInstanceAggregate>();
        room->setNumberOfPlayers(entry.getInt("nop"));
        room->setGameMode(mGameMode);
        world->ActiveAggregates = std::vector<Ref<GameInstanceAggregate>>{room};
        world->RelatedGameMode = mGameMode;
        if (entry.containsKey("cr")) {
            world->GameModeClearRate = entry.getInt("cr");
        }
        if (entry.containsKey("hrp")) {
            world->HasRespawnPoints = entry.getBool("hrp");
        }
        UserContentCacheUpdater::UpdateUserContentValueObject(world);
        page->pList.emplace_back(world);
    }
    page->pHasNextPage = reply.getBool("h");
    return Value(page);
}

void GetUserPetsExchange::FillParams(WireObject& params, const Value& args) {
    mActorId = args[0].asInt();
    params.putInt("ai", mActorId);
    params.putInt("s", args[1].asInt());
    params.putInt("p", args[2].asInt());
}

bool GetUserPetsExchange::ValidateCommand(const std::string& command, const WireObject& params) {
    return BaseRequestExchange::ValidateCommand(command, params) && params.getInt("ai") == mActorId;
}

Value GetUserPetsExchange::ProcessResponse(const WireObject& reply) {
    auto page = New<ExchangePageRequestResult>();
    for (const WireValue& element : reply.getArray("d")) {
        Ref<UserPetValueObject> pet = GetPetOwnListExchange::ParsePetEntry(element.asObject());
        // The owner's fields, region included, stand once on the reply and not on each pet, so
        // they are copied into every record of the page.
        pet->OwnerId = reply.getInt("ai");
        pet->OwnerName = reply.getText("on");
        pet->OwnerProfileId = reply.getText("pd");
        pet->OwnerLevel = reply.getInt("ol");
        pet->ContentSocialRegion = LowerCaseRegion(reply);
        page->pList.emplace_back(pet);
    }
    // In this reply "n" is the flag for further pages, whereas browser replies use "h" for that
    // and "n" for the echoed key.
    page->pHasNextPage = reply.getBool("n");
    return Value(page);
}

}  // namespace tl

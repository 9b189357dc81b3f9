/*
 * Fills the robot collection and the created counts from a server reply and passes on the change
 * signals of both collections as one. The forwarding runs only between Initialize and Clean, so a
 * new login has to initialize again. The counts are kept apart from the collections: adding or
 * removing a record does not alter them.
 */
#include "client/online/models/content/UserContentModel.h"

#include <cmath>
#include <string_view>

#include "client/online/connections/sfs/SFSConnection.h"
#include "client/online/connections/sfs/parser/UserContentParser.h"
#include "client/online/models/GameModels.h"
#include "client/online/models/UserModel.h"
#include "client/online/models/content/UserContentCollection.h"
#include "client/online/models/player/UserSessionModel.h"
#include "client/online/services/content/ContentGroup.h"
#include "client/utils/BindWeak.h"
#include "client/valueobjects/user/UserPhotoValueObject.h"
#include "client/valueobjects/user/UserVehicleValueObject.h"
#include "protocol/WireValue.h"

namespace tl {

namespace {

// The created counts of "gud" by content group: worlds, world prefabs, robots, robot parts, homes.
constexpr std::pair<std::string_view, int32_t> CREATED_COUNT_KEYS[] = {
    {"hcl", 3}, {"hcp", 2}, {"hcv", 4}, {"hcr", 1}, {"hch", 7},
};

}  // namespace

// The callback is bound weakly and kept as a member, so that Clean can remove the very one that
// Initialize added.
UserContentModel::UserContentModel()
    : Vehicles(New<UserVehiclesCollection>()), Photos(New<UserPhotosCollection>()),
      Changed(CustomSignal<>::getSignal()),
      mOnCollectionChanged(BindWeak(this, &UserContentModel::onCollectionChanged)) {}

// Each key is optional, and what the reply leaves out keeps its present value. Without a parser
// the robots are skipped, but the counts are still read.
void UserContentModel::FillWith(const WireObject& reply) {
    const Ref<VehicleListParser>& parser = UserContentParser::VehicleParser;
    if (parser && reply.containsKey(KEY_LAST_VEHICLE)) {
        if (const Ref<UserVehicleValueObject> last = parser->ParseEntry(reply.getObject(KEY_LAST_VEHICLE))) {
            // Merged before the list, so the selection points at the held record; if the list
            // names the same robot again, its data is copied into that object and the selection
            // remains valid.
            const Ref<UserVehicleValueObject> held = Vehicles->AddOrUpdateVehicle(last);
            if (GameModels::pUser) {
                GameModels::pUser->Session->Vehicle->setSelected(held);
            }
        }
    }
    if (parser && reply.containsKey(KEY_VEHICLE_LIST)) {
        UserContentCollection::Records robots;
        for (const Ref<UserVehicleValueObject>& robot : parser->ParseVehicleList(reply.getArray(KEY_VEHICLE_LIST))) {
            robots.push_back(robot);
        }
        // Loads without a signal, whereas a new last robot above is announced.
        Vehicles->LoadFromList(robots);
    }
    for (const auto& [key, group] : CREATED_COUNT_KEYS) {
        if (reply.containsKey(key)) {
            SetCreatedContentOf(group, reply.getInt(key));
        }
    }
}

void UserContentModel::Initialize() {
    Vehicles->changed()->add(mOnCollectionChanged);
    Photos->changed()->add(mOnCollectionChanged);
}

void UserContentModel::onCollectionChanged() {
    if (!Changed->isEmpty()) {
        Changed->dispatch();
    }
}

void UserContentModel::IncreaseContentCreated(int32_t group) {
    ++mCreatedCounts[group];
}

// A count of 2 becomes 1; a count of 1 becomes 0 and its entry goes, which reads as 0 from then
// on.
void UserContentModel::DecreaseContentCreated(int32_t group) {
    auto found = mCreatedCounts.find(group);
    if (found == mCreatedCounts.end()) {
        return;
    }
    if (--found->second <= 0) {
        mCreatedCounts.erase(found);
    }
}

int32_t UserContentModel::GetCreatedContentCountOf(int32_t group) const {
    const auto found = mCreatedCounts.find(group);
    return found == mCreatedCounts.end() ? 0 : found->second;
}

// Matches by content id within the kind's own collection, so the given object may be a separate
// copy of the held one.
Ref<UserContentValueObject> UserContentModel::GetContentEquals(const Ref<UserContentValueObject>& content) const {
    const Ref<ContentGroup> group = ContentGroup::GetByContent(content);
    if (group == ContentGroup::CONTENT_GROUP_VEHICLE) {
        return Vehicles->Get(content->ContentId);
    }
    if (group == ContentGroup::CONTENT_GROUP_PHOTO) {
        return Photos->Get(content->ContentId);
    }
    return nullptr;
}

bool UserContentModel::IsThereAnyVehicleNotFullyUpgraded() const {
    return Vehicles->AnyNotFullyUpgraded();
}

// Asking for the latest robot may reorder the robot list, while the photo is simply the last one
// added.
Ref<UserContentValueObject> UserContentModel::GetLatestContent() const {
    const Ref<UserContentValueObject> robot = Vehicles->GetLastModified();
    const Ref<UserContentValueObject> photo = Photos->GetLastModified();
    if (!robot || !photo) {
        return robot ? robot : photo;
    }
    const double now = SFSConnection::GetLocalUtcTime();
    // Measures the distance to now in either direction, so a time ahead of the local clock counts
    // too: at now 1000, a robot at 900 is 100 away and a photo at 1050 is 50 away, so the photo is
    // returned.
    return std::abs(now - photo->ModifiedOn) < std::abs(now - robot->ModifiedOn) ? photo : robot;
}

// Emptying the collections sends no signal, so listeners of Changed are not told of the logout.
// They stay attached, as only the link to the collections is cut.
void UserContentModel::Clean() {
    mCreatedCounts.clear();
    Vehicles->changed()->remove(mOnCollectionChanged);
    Photos->changed()->remove(mOnCollectionChanged);
    Vehicles->Dispose();
    Photos->Dispose();
}

}  // namespace tl

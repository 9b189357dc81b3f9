/*
 * Builds the mine's record from a server reply: layers resolved through the catalogue, raw voxel
 * bytes, pets and chests. Absent lists and elements of the wrong kind are passed over, so the
 * lists may come out shorter than the server's or empty.
 */
#include "client/online/models/room/MiningGameData.h"

#include "client/game/scenes/mining/chests/MiningChestClaimTooltip.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/liveops/MiningLayersCatalogItemCollection.h"
#include "client/utils/SFSObjectHelper.h"
#include "protocol/WireValue.h"

namespace tl {
namespace {

// Returns pointers to the elements inside the reply, not copies, so they must not be used after
// the reply is gone.
std::vector<const WireObject*> MiningObjects(const WireObject& reply, const char* key) {
    std::vector<const WireObject*> objects;
    if (!reply.containsKey(key)) {
        return objects;
    }
    for (const WireValue& element : reply.getArray(key)) {
        if (element.type() == WireType::Object) {
            objects.push_back(&element.asObject());
        }
    }
    return objects;
}

}  // namespace

// The state follows from the time left: a duration of 5000 gives OPENED, 0 gives CLOSED.
MiningChestData::MiningChestData(int32_t x, int32_t y, int32_t z, int32_t type, int32_t playersRequired,
                                 int32_t duration, ClassOf<BaseInteractionTooltip> tooltipClass)
    : pX(x), pY(y), pZ(z), pType(type), pPlayersRequired(playersRequired), pRemainingDuration(duration),
      pState(duration > 0 ? OPENED : CLOSED), pTooltipClass(tooltipClass) {}

Ref<MiningGameData> MiningGameData::FromSfsObject(const WireObject& reply) {
    auto data = New<MiningGameData>();
    const Ref<MiningLayersCatalogItemCollection>& layers = CatalogsModel::pMiningLayersCatalog;
    // Without a loaded layer catalogue pLayers stays empty and the rest of the record is still
    // filled.
    if (reply.containsKey(RESULT_LAYERS) && layers) {
        for (const WireValue& id : reply.getArray(RESULT_LAYERS)) {
            // Known layers keep their order but not their index: with ids A, B, C and B unknown, C
            // lands at index 1.
            if (auto layer = As<MiningLayersCatalogItemValueObject>(layers->GetByUniqueId(id.asInt()))) {
                data->pLayers.push_back(std::move(layer));
            }
        }
    }
    data->pLevelData = SFSObjectHelper::getBytes(reply, RESULT_LEVEL_DATA).value_or(Bytes());
    data->pDeepestMined = reply.getInt(RESULT_DEEPEST_MINED);
    data->pSkydome = reply.getInt(RESULT_SKYDOME);
    for (const WireObject* pet : MiningObjects(reply, RESULT_PETS)) {
        // The braces fill MiningPetData by position, so this order must follow the order of its
        // fields.
        data->pMiningPets.push_back(
            {pet->getInt("id"), pet->getBool("s"), pet->getInt("x"), pet->getInt("y"), pet->getInt("z")});
    }
    for (const WireObject* chest : MiningObjects(reply, RESULT_CHESTS)) {
        data->pChests->push_back(New<MiningChestData>(chest->getInt("x"), chest->getInt("y"), chest->getInt("z"),
                                                      chest->getInt("t"), chest->getInt("pr"), chest->getInt("d"),
                                                      ClassOf<BaseInteractionTooltip>::Of<MiningChestClaimTooltip>()));
    }
    // The big chest's state and duration are stored as sent; no entry in pChests is made from them
    // here.
    data->pBigChestState = reply.getInt(RESULT_BIG_CHEST_STATE);
    data->pBigChestDuration = reply.getInt(RESULT_BIG_CHEST_DURATION);
    return data;
}

}  // namespace tl

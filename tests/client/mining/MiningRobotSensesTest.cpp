/*
 * Checks two decisions made for the robot in the mine, both through static functions that need no
 * robot or scene. The first finds the token price of the next upgrade in a small catalog built
 * here, taking the cheaper of laser and storage. The second tells whether the lava is heard, which
 * depends on the height above it and on whether it was heard before.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "../catalogs/CatalogTestSupport.h"
#include "client/game/components/avatar/behaviors/mining/RobotAvatarMiningLavaSoundBehavior.h"
#include "client/game/components/avatar/behaviors/mining/RobotAvatarMiningTokenCounterBehavior.h"
#include "client/online/catalogs/liveops/MiningUpgradesCatalogItemCollection.h"

namespace tl {
namespace {

using test::CatalogObject;

Value Upgrade(const std::string& id, const std::string& type, int order, const std::string& cost) {
    // The unique id joins the order with the length of the type's name, 11 for the laser and 13
    // for the storage. Orders 0 to 2 give 11, 21, 31 and 13, 23, 33, so no two upgrades share an
    // id.
    Value object = CatalogObject({{"Id", id},
                                  {"UniqueId", order * 10 + static_cast<int>(type.size())},
                                  {"UpgradeType", type},
                                  {"Order", order},
                                  {"ViewId", id}});
    // The first step of each kind has no price, and its entry then lacks the field altogether
    // instead of holding an empty text.
    if (!cost.empty()) {
        object.set("BuyCost", cost);
    }
    return object;
}

TEST(MiningTokenCounterTest, TheCheaperOfTheNextLaserAndTheNextStorageIsWhatTheTokensMustPay) {
    const auto upgrades = New<MiningUpgradesCatalogItemCollection>();
    upgrades->LoadFromObject(CatalogObject({
                                 {"laser_1", Upgrade("laser_1", "MiningLaser", 0, "")},
                                 {"laser_2", Upgrade("laser_2", "MiningLaser", 1, "material_token:40")},
                                 {"laser_3", Upgrade("laser_3", "MiningLaser", 2, "material_token:120")},
                                 {"storage_1", Upgrade("storage_1", "MiningStorage", 0, "")},
                                 {"storage_2", Upgrade("storage_2", "MiningStorage", 1, "material_token:50")},
                                 {"storage_3", Upgrade("storage_3", "MiningStorage", 2, "soft_currency:10")},
                             }),
                             "1");
    struct Case {
        int32_t laser;
        int32_t storage;
        std::optional<int32_t> cost;
    };
    const Case cases[] = {
        {0, 0, 40},
        {1, 0, 50},
        {1, 1, 120},
        // The last laser, and a storage step that tokens do not pay for.
        {2, 1, std::nullopt},
    };
    for (const Case& c : cases) {
        // The levels are the orders already owned, and the next order is priced. Laser 1 and
        // storage 0 compare 120 with 50 and give 50. With storage 1 the next storage costs 10 of
        // another currency, which is left out of the comparison although it is the smaller number,
        // so 120 remains.
        EXPECT_EQ(RobotAvatarMiningTokenCounterBehavior::NextUpgradeCost(*upgrades, c.laser, c.storage), c.cost)
            << "laser " << c.laser << ", storage " << c.storage;
    }
}

TEST(MiningLavaSoundTest, TheLavaIsHeardWithinTenCellsAndFallsSilentAFewCellsFurtherUp) {
    using Sound = RobotAvatarMiningLavaSoundBehavior;
    struct Case {
        double above;
        bool hearing;
        bool hears;
    };
    const Case cases[] = {
        {-40, false, true},  {0, false, true},     {Sound::HEARING_DISTANCE, false, true},
        {170, false, false}, {170, true, true},    {Sound::SILENCE_DISTANCE, true, true},
        {200, true, false},  {1000, false, false},
    };
    for (const Case& c : cases) {
        // The lava lies at 500 and the listener the given distance above it; a negative distance
        // is below its surface. At 170 the answer depends on the last argument: silence stays
        // silence and sound stays sound. This gap between the two limits keeps the sound from
        // flickering when the robot moves around one height. Both limits themselves still count as
        // heard.
        EXPECT_EQ(Sound::HearsLava(500 + c.above, 500, c.hearing), c.hears) << c.above << " above, " << c.hearing;
    }
}

}  // namespace
}  // namespace tl

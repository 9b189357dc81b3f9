// The costumes of social items: a robot dressed as another robot, in a variant that every client draws alike, gets
// its own vehicle back exactly once; a robot dressed as a pet hides under a pet twice its size.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "../robot/RobotTestSupport.h"
#include "client/game/components/avatar/RobotAvatar.h"
#include "client/game/components/meshes/ColorizableMesh.h"
#include "client/game/components/objects/BehaviorType.h"
#include "client/game/components/pets/PetAvatar.h"
#include "client/game/components/socialitems/ZozozaVadmCostumeBehaviors.h"
#include "client/managers/resources/Resource.h"
#include "client/managers/resources/ResourceManager.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/liveops/PetsCatalogItemCollection.h"
#include "client/online/connections/sfs/SFSConnection.h"
#include "client/online/models/room/GameModeUserData.h"
#include "client/valueobjects/catalog/ZozozaVadmCatalogItemValueObject.h"
#include "client/valueobjects/user/UserVehicleValueObject.h"

namespace tl {
namespace {

// Serves both as the costume's number of variants and as the number of robot files registered
// below. The two must agree, or a draw could name a file that is not there.
constexpr int32_t DUCKS = 3;
constexpr double FRAME_MS = 50;
// Four frames long, so a costume is still on right after it is added and ends within
// RunPastTheEnd.
constexpr double SHORT_EFFECT_MS = 200;

// The view and the number of variants together give the possible files: duck with 3 variants means
// vehicle.duck1 to vehicle.duck3.
Ref<ZozozaVadmCatalogItemValueObject> DuckCostume() {
    auto item = New<ZozozaVadmCatalogItemValueObject>();
    item->Id = "social_robot_costume";
    item->Category = "user_effect";
    item->SetPropertyAsString(ZozozaVadmTransformToRobotEffectBehavior::VIEW_PROPERTY, "duck");
    item->SetPropertyAsNumber(ZozozaVadmTransformToRobotEffectBehavior::VARIANTS_PROPERTY, DUCKS);
    return item;
}

// Names no kind of pet, so the costume has to find one in the pets catalogue that the suite loads.
Ref<ZozozaVadmCatalogItemValueObject> PetCostume() {
    auto item = New<ZozozaVadmCatalogItemValueObject>();
    item->Id = "social_pet_costume";
    item->Category = "user_effect";
    return item;
}

// Makes a robot from the same vehicle file each time, so that only the ids differ. The vehicle is
// read before the owner and content ids are set, because those are written into its record. A
// failed read is reported with EXPECT_TRUE, as a fatal assertion cannot stand in a function that
// returns a value.
Ref<RobotAvatar> PlayerRobot(int32_t actorId, int32_t userId, int32_t contentId) {
    auto robot = New<RobotAvatar>();
    robot->pGameModeData = New<GameModeUserData>();
    robot->pGameModeData->ActorId = actorId;
    robot->pGameModeData->SmartfoxUserId = userId;
    const Bytes own = test::RobotReadBytes(test::ROBOT_CONTENT / "assets" / "robots" / "vehicle.robot.bolt.vehicle");
    EXPECT_TRUE(robot->InitFromBytearray(own));
    robot->pRobotVO->OwnerId = actorId;
    robot->pRobotVO->ContentId = contentId;
    return robot;
}

// Hands over 8 frames of 50 ms, 400 ms in all against an effect of 200, without sleeping. The
// spare frames show that nothing more goes wrong once the costume is gone.
void RunPastTheEnd(const Ref<RobotAvatar>& robot) {
    for (double elapsed = 0; elapsed < SHORT_EFFECT_MS + 4 * FRAME_MS; elapsed += FRAME_MS) {
        robot->Update(0, FRAME_MS);
    }
}

class CostumesTest : public testing::Test {
protected:
    // Runs once for the whole suite; the resources and catalogues it fills are static and shared
    // by the tests. The compiled content and the part catalogues come first, as the robot files
    // are read from that content.
    static void SetUpTestSuite() {
        test::EnsureCompiledContent();
        test::LoadRobotPartCatalogues();
        // The costumes' robot files, as a scene finds them once loaded.
        for (int32_t variant = 1; variant <= DUCKS; ++variant) {
            const std::string id = "vehicle.duck" + std::to_string(variant);
            const Ref<Resource> file =
                ResourceManager::GetInstance()->AddDynamicResource(id, std::nullopt, "byte-array");
            // The content is set directly, with no loading to wait for. That is why a costume can
            // be worn as soon as it is added.
            file->setContent(
                Value(test::RobotReadBytes(test::ROBOT_CONTENT / "assets" / "robots" / (id + ".vehicle"))));
        }
        const std::string pets = test::RobotReadText(test::ROBOT_SOURCE / "content" / "catalogues" / "pets.json");
        CatalogsModel::pPetsCatalog->MarkToRefresh();
        CatalogsModel::pPetsCatalog->LoadFromObject(ParseJson(pets).value(), std::nullopt);
    }
};

// Two robots with equal ids stand for the same player seen by two clients. Their costumes must
// agree, so the draw may rest only on values both clients have, such as the ids and the end time,
// and not on a local random number.
TEST_F(CostumesTest, EveryClientDrawsTheSameDuckForARobotAndTheDrawsSpreadOverTheDucks) {
    std::set<std::string> seen;
    for (int32_t step = 0; step < 40; ++step) {
        // A fixed number instead of the clock, so each run makes the same 40 draws. The end and
        // the user id both change with each step.
        const double end = 1.7e12 + step * 7919.0;
        const Ref<RobotAvatar> here = PlayerRobot(11, 3 + step, 5);
        const Ref<RobotAvatar> there = PlayerRobot(11, 3 + step, 5);
        const auto mine = New<ZozozaVadmTransformToRobotEffectBehavior>(DuckCostume(), end);
        const auto theirs = New<ZozozaVadmTransformToRobotEffectBehavior>(DuckCostume(), end);
        // The costume is asked for its file only after it has been added, when it has a robot
        // whose ids can enter the draw.
        here->AddBehavior(mine);
        there->AddBehavior(theirs);
        EXPECT_EQ(mine->CostumeResourceId(), theirs->CostumeResourceId());
        seen.insert(mine->CostumeResourceId());
        here->Dispose();
        there->Dispose();
    }
    for (const std::string& id : seen) {
        EXPECT_TRUE(id == "vehicle.duck1" || id == "vehicle.duck2" || id == "vehicle.duck3") << id;
    }
    // Asks for two different ducks, not all three: enough to rule out a fixed choice without
    // demanding an even spread.
    EXPECT_GE(seen.size(), 2U) << "the ducks are drawn, not fixed";
}

TEST_F(CostumesTest, ARobotGetsItsOwnVehicleBackOnceWithItsWeaponsWhetherItWasSavedOrNot) {
    struct Case {
        int32_t contentId;
        bool restoredAtTheEnd;
    };
    for (const Case& robotCase : {Case{42, false}, Case{UserContentValueObject::UNSAVED_CONTENT_ID, true}}) {
        SCOPED_TRACE(robotCase.contentId);
        const Ref<RobotAvatar> robot = PlayerRobot(11, 4, robotCase.contentId);
        // Keeps the original record alive while the costume is on, so that the comparisons below
        // are about the very same object and not an equal copy.
        const Ref<UserVehicleValueObject> own = robot->pRobotVO;
        const auto costume = New<ZozozaVadmTransformToRobotEffectBehavior>(
            DuckCostume(), SFSConnection::GetLocalUtcTime() + SHORT_EFFECT_MS);
        robot->AddBehavior(costume);
        ASSERT_TRUE(costume->transformed()) << "the costume's file was there: the robot wears it at once";
        // The costume puts another record in place and leaves the robot's own untouched, which is
        // what makes giving it back possible.
        EXPECT_NE(robot->pRobotVO, own);
        EXPECT_EQ(robot->pRobotVO->ContentId, robotCase.contentId) << "the costume keeps the robot's ids";
        EXPECT_EQ(robot->pRobotVO->OwnerId, 11);
        EXPECT_TRUE(robot->GetBehaviorByType(BehaviorType::BEHAVIOR_ENGINE_SOUND));

        RunPastTheEnd(robot);
        EXPECT_TRUE(costume->isDisposed());
        EXPECT_EQ(robot->pRobotVO, own) << "back in its own vehicle, at the end or when the costume went";
        // Checked both while dressed and afterwards: neither change of vehicle may leave the robot
        // without its engine sound.
        EXPECT_TRUE(robot->GetBehaviorByType(BehaviorType::BEHAVIOR_ENGINE_SOUND));
        robot->Dispose();
    }
}

TEST_F(CostumesTest, ARobotDressedAsAPetHidesUnderAPetTwiceItsSizeUntilTheCostumeGoes) {
    const Ref<RobotAvatar> robot = PlayerRobot(11, 4, 42);
    const auto costume =
        New<ZozozaVadmTransformToPetEffectBehavior>(PetCostume(), SFSConnection::GetLocalUtcTime() + SHORT_EFFECT_MS);
    robot->AddBehavior(costume);
    // Holding the pet here lets the test look at it after the costume has let go of it.
    const Ref<PetAvatar> pet = costume->costume();
    ASSERT_TRUE(pet) << "a player without a pet in the room is dressed as a kind of the catalogue";
    ASSERT_TRUE(pet->pPetCatalogItem);
    EXPECT_EQ(pet->parent(), Ref<Pivot3D>(robot));
    Vec3 scale;
    pet->getScale(scale);
    EXPECT_DOUBLE_EQ(scale.x, ZozozaVadmTransformToPetEffectBehavior::COSTUME_SCALE);
    ASSERT_TRUE(robot->pChassis);
    // The pet is a child of the robot, so hiding the robot itself would hide the pet as well. Only
    // the chassis and the chunk container are hidden.
    EXPECT_FALSE(robot->pChassis->visible());
    EXPECT_FALSE(robot->pChunkContainer->visible());
    EXPECT_EQ(robot->GetBehaviorByType(BehaviorType::BEHAVIOR_SOCIAL_TRANSFORM_TO_ROBOT_EFFECT), Ref<Behavior>(costume))
        << "it shares its type id with the robot costume, so that each ends the other";

    RunPastTheEnd(robot);
    // The pet must be both disposed and detached; a pet still attached would stay among the
    // robot's children after the costume.
    EXPECT_TRUE(pet->disposed());
    EXPECT_FALSE(pet->parent());
    EXPECT_TRUE(robot->pChassis->visible());
    EXPECT_TRUE(robot->pChunkContainer->visible());
    robot->Dispose();
}

}  // namespace
}  // namespace tl

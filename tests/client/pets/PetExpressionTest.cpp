// A pet's face: when a tesla tower strikes its owner it looks scared for a second and a half of frame time, a strike
// meanwhile starting the look again, and then it shows its mood as before.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../robot/RobotTestSupport.h"
#include "client/game/components/pets/PetAvatar.h"
#include "client/game/components/pets/PetBlinkingBehavior.h"
#include "client/online/catalogs/CatalogsModel.h"
#include "client/online/catalogs/liveops/PetsCatalogItemCollection.h"
#include "client/valueobjects/catalog/liveops/PetCatalogItemValueObjects.h"
#include "client/valueobjects/user/UserPetValueObject.h"

namespace tl {
namespace {

constexpr double FRAME_MS = 16;
/// The brows' node, which the expressions raise and lower.
constexpr size_t BROWS = 1;

class PetExpressionTest : public testing::Test {
protected:
    void SetUp() override {
        world.RegisterModels("pet");
        const std::string pets = test::RobotReadText(test::ROBOT_SOURCE / "content" / "catalogues" / "pets.json");
        CatalogsModel::pPetsCatalog->MarkToRefresh();
        CatalogsModel::pPetsCatalog->LoadFromObject(ParseJson(pets).value(), std::nullopt);
        auto record = New<UserPetValueObject>();
        record->CatalogUniqueId =
            As<PetsCatalogItemValueObject>(CatalogsModel::pPetsCatalog->valueObjects().front())->UniqueId;
        record->MoodId = PetBlinkingBehavior::EXPRESSION_HAPPY;
        pet->Init(record);
        pet->InitializeNow();
        pet->AddBehavior(face);
    }
    void TearDown() override { pet->Dispose(); }

    double Brows() const { return face->eyeOffsets().at(BROWS); }

    void Frames(int32_t count) {
        for (int32_t frame = 0; frame < count; ++frame) {
            pet->Update(0, FRAME_MS);
        }
    }

    test::RobotWorld world;
    Ref<PetAvatar> pet = New<PetAvatar>();
    Ref<PetBlinkingBehavior> face = New<PetBlinkingBehavior>();
};

TEST_F(PetExpressionTest, AStruckOwnersPetLooksScaredForASecondAndAHalfThenShowsItsMoodAgain) {
    ASSERT_TRUE(pet->pIsReady);
    ASSERT_EQ(face->eyeOffsets().size(), 3U);
    const double happy = Brows();
    Frames(3);
    EXPECT_EQ(Brows(), happy) << "the mood stays while nothing happens";

    pet->pMovementData.pOwnerStruckByTesla = true;
    Frames(1);
    EXPECT_TRUE(face->scared());
    EXPECT_FALSE(pet->pMovementData.pOwnerStruckByTesla) << "the strike is taken once";
    const double scared = Brows();
    EXPECT_GT(scared, happy) << "the brows go up higher than a happy pet's";

    // 1,500 ms in frames of 16: the 94th frame after the one that took the strike ends the look.
    Frames(93);
    EXPECT_TRUE(face->scared());
    EXPECT_EQ(Brows(), scared);
    Frames(1);
    EXPECT_FALSE(face->scared());
    EXPECT_EQ(Brows(), happy) << "back to its mood";
}

TEST_F(PetExpressionTest, AStrikeWhileScaredStartsTheLookAgain) {
    ASSERT_TRUE(pet->pIsReady);
    pet->pMovementData.pOwnerStruckByTesla = true;
    Frames(60);
    pet->pMovementData.pOwnerStruckByTesla = true;
    Frames(90);
    EXPECT_TRUE(face->scared()) << "150 frames after the first strike, 90 after the second";
    Frames(5);
    EXPECT_FALSE(face->scared());
}

}  // namespace
}  // namespace tl

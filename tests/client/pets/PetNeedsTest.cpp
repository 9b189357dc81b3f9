// The needs that the room gives the pets: held per pet, counted down by the frames, taken away when fulfilled.
#include <gtest/gtest.h>

#include "client/managers/pets/PetNeedsManager.h"
#include "client/valueobjects/catalog/BaseCatalogItemValueObject.h"

namespace tl::test {
namespace {

// Gives two pets needs through the shared PetNeedsManager and steps its Update by hand, to check
// when a need ends: by its time running out, by another need or none being put in its place, or by
// being fulfilled.
constexpr int32_t FRAME_MS = 16;

class PetNeedsTest : public ::testing::Test {
protected:
    void TearDown() override {
        // The manager is a singleton that outlives the test, so whatever need is left on either
        // pet is taken away here.
        for (const int32_t pet : {PET, OTHER_PET}) {
            needs->OnServersideNeedFulfilled(pet);
        }
    }

    static constexpr int32_t PET = 501;
    static constexpr int32_t OTHER_PET = 502;
    const Ref<PetNeedsManager>& needs = PetNeedsManager::GetInstance();
    const Ref<BaseCatalogItemValueObject> hunger = New<BaseCatalogItemValueObject>();
    const Ref<BaseCatalogItemValueObject> play = New<BaseCatalogItemValueObject>();
};

TEST_F(PetNeedsTest, ANeedRunsOutOnTheFrameThatUsesItsTimeUp) {
    needs->PutNeed(PET, hunger, 0, 3 * FRAME_MS, true);
    needs->PutNeed(OTHER_PET, play, 0, 10 * FRAME_MS, true);
    needs->Update(0, FRAME_MS);
    needs->Update(FRAME_MS, FRAME_MS);
    EXPECT_EQ(needs->GetPetNeed(PET), hunger);
    // Of the 48 ms given, 16 are left after two frames; the third uses them up and the need is
    // gone in that same frame.
    needs->Update(2 * FRAME_MS, FRAME_MS);
    EXPECT_EQ(needs->GetPetNeed(PET), nullptr);
    EXPECT_EQ(needs->GetPetNeed(OTHER_PET), play) << "each pet's need keeps its own time";
}

TEST_F(PetNeedsTest, ANeedWithNoTimeLeftLastsUntilFulfilledOrReplaced) {
    needs->PutNeed(PET, hunger, 4000, 0, true);
    // These 600 frames add up to 9,600 ms, well past the 4000 passed as the third argument, so
    // that number does not end the need either.
    for (int32_t frame = 0; frame < 600; ++frame) {
        needs->Update(frame * FRAME_MS, FRAME_MS);
    }
    EXPECT_EQ(needs->GetPetNeed(PET), hunger);
    needs->PutNeed(PET, play, 0, 0, true);
    EXPECT_EQ(needs->GetPetNeed(PET), play);
    needs->PutNeed(PET, nullptr, 0, 0, true);
    EXPECT_EQ(needs->GetPetNeed(PET), nullptr) << "a need that the catalogue does not know takes the need away";
    needs->PutNeed(PET, hunger, 0, 0, true);
    needs->OnServersideNeedFulfilled(PET);
    EXPECT_EQ(needs->GetPetNeed(PET), nullptr);
}

}  // namespace
}  // namespace tl::test

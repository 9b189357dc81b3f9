/*
 * Drives the shared currency spawn manager through a stack's whole life: placement over a target,
 * merging, rising away, return to the pool and removal by owner. The fixture puts one quad on the
 * interface layer; the tests spawn over it, move time on with run() where it matters, and read the
 * result back from activeGroups() and the currency layer. The manager comes from GetInstance() and
 * is shared by the tests, so each test has to leave it empty.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/commonui/PlovetteRoot.h"
#include "client/commonui/jsonsprite/plovette/DynamicTextfield.h"
#include "client/commonui/jsonsprite/plovette/images/DynamicImage.h"
#include "client/managers/currencyspawn/CurrencySpawnGroup.h"
#include "client/managers/currencyspawn/CurrencySpawnManager.h"
#include "client/managers/currencyspawn/CurrencySpawnPools.h"
#include "client/managers/currencyspawn/CurrencySpawnRenderer.h"
#include "client/popups/PopupsFixture.h"
#include "plovettecustom/display/Quad.h"
#include "support/CountedAllocations.h"

namespace tl::test {
namespace {

/// A button-sized target on the scene's interface layer, and the owner keys that spawn over it.
class RewardFlyUpTest : public PopupsFixture {
protected:
    void SetUp() override {
        PopupsFixture::SetUp();
        // The three icons that SpawnOnCurrency rows carry, and the one the view id test names
        // itself. Rows() compares these resource ids.
        for (const char* icon : {CurrencySpawnManager::SOFT_ICON, CurrencySpawnManager::HARD_ICON,
                                 CurrencySpawnManager::XP_ICON, "icon_gem"}) {
            addTexture(icon, 8, 8);
        }
        CurrencySpawnPools::Init();
        target = New<Quad>(TARGET_WIDTH, TARGET_HEIGHT);
        target->setX(TARGET_X);
        target->setY(TARGET_Y);
        // The target has to be on the display list before a spawn: over a detached one the stack
        // goes straight back to the pool, and the tests that look for a group would find none.
        root->pIngameUILayer->addChild(target);
        owner = New<Object>();
    }
    void TearDown() override {
        // Stacks left in the shared manager would be counted by the next test, so they are removed
        // here, before the base fixture takes the scene down.
        manager->Clean();
        PopupsFixture::TearDown();
    }
    /// Frames for about that many milliseconds of the shared tweens.
    void run(double ms) { settle(static_cast<int32_t>(ms / FRAME_MS + 0.5)); }
    // Turns each row into its text and icon id, such as "+10 icon_coin_small", in row order, so
    // that one comparison checks amounts, icons and order together. A row without a resource reads
    // "(no icon)" and shows up as a plain mismatch.
    static std::vector<std::string> Rows(const CurrencySpawnGroup& group) {
        std::vector<std::string> rows;
        for (const Ref<CurrencySpawnRenderer>& row : group.rows()) {
            const std::optional<std::string>& icon = row->icon()->currentResourceId();
            rows.push_back(row->label()->text() + " " + icon.value_or("(no icon)"));
        }
        return rows;
    }
    // Null unless exactly one stack is active, so asserting on it also catches an unwanted second
    // one. The returned reference keeps the group alive after the manager has let it go.
    Ref<CurrencySpawnGroup> only() const {
        const std::vector<Ref<CurrencySpawnGroup>>& groups = manager->activeGroups();
        return groups.size() == 1 ? groups.front() : nullptr;
    }

    // These put the middle of the target at (360, 430): 300 + 120 / 2 and 400 + 60 / 2.
    static constexpr double TARGET_X = 300;
    static constexpr double TARGET_Y = 400;
    static constexpr double TARGET_WIDTH = 120;
    static constexpr double TARGET_HEIGHT = 60;
    const Ref<CurrencySpawnManager>& manager = CurrencySpawnManager::GetInstance();
    Ref<Quad> target;
    // Only its address is used, as the key that the manager files stacks under.
    Ref<Object> owner;
};

TEST_F(RewardFlyUpTest, OnlyPositiveAmountsGetRowsInTheOrderSoftHardExperienceCentredOnTheTarget) {
    // The amounts are soft, hard and experience, in that order. Hard is 0 and gets no row, which
    // leaves two.
    manager->SpawnOnCurrency(target, 10, 0, 5, owner.get());
    const Ref<CurrencySpawnGroup> group = only();
    ASSERT_TRUE(group);
    EXPECT_EQ(Rows(*group), (std::vector<std::string>{"+10 icon_coin_small", "+5 xp_star_small_outlined"}));
    EXPECT_EQ(group->parent(), root->pCurrencyLayer.get());
    EXPECT_FALSE(root->pCurrencyLayer->touchable);
    // The middle of the two-row stack sits on the middle of the target.
    EXPECT_DOUBLE_EQ(group->x(), TARGET_X + TARGET_WIDTH / 2);
    EXPECT_DOUBLE_EQ(group->y(), TARGET_Y + TARGET_HEIGHT / 2);
    EXPECT_DOUBLE_EQ(group->pivotX(), CurrencySpawnRenderer::ROW_WIDTH / 2);
    // Half the height of two rows is one ROW_HEIGHT. The expected pivot depends on the row count,
    // so another amount in the spawn above changes it.
    EXPECT_DOUBLE_EQ(group->pivotY(), CurrencySpawnRenderer::ROW_HEIGHT);
    EXPECT_DOUBLE_EQ(group->rows()[1]->y(), CurrencySpawnRenderer::ROW_HEIGHT);
    // It pops in from half size and nothing at all.
    EXPECT_DOUBLE_EQ(group->scaleX(), CurrencySpawnGroup::FIRST_POP_FROM);
    EXPECT_DOUBLE_EQ(group->alpha(), 0);

    // The closing true forces a separate stack. Without it, a row wrongly made for 0 or -3 could
    // merge into the existing stack and leave the count at 1.
    manager->SpawnOnCurrency(target, 0, -3, 0, owner.get(), 0.5, 0.5, true);
    EXPECT_EQ(manager->activeGroups().size(), 1U) << "nothing to show takes no stack";
}

// Counted from the merge, the stack still holds after 1700 ms, is rising after 2000 and has gone
// after 3000. The waits are bound to the stack's own timing, so a change to its hold or rise time
// means changing them too.
TEST_F(RewardFlyUpTest, AmountsForOneTargetMergeAndPulseUntilTheStackRisesAway) {
    manager->SpawnOnCurrency(target, 10, 0, 0, owner.get());
    run(300);
    manager->SpawnOnCurrency(target, 10, 0, 0, owner.get());
    const Ref<CurrencySpawnGroup> group = only();
    ASSERT_TRUE(group);
    EXPECT_EQ(Rows(*group), std::vector<std::string>{"+20 icon_coin_small"});
    EXPECT_DOUBLE_EQ(group->alpha(), 1) << "a merge shows at once";
    EXPECT_DOUBLE_EQ(group->scaleX(), CurrencySpawnGroup::MERGE_POP_FROM);
    const double anchorY = group->y();

    run(1700);
    // pAvailable tells whether the stack still takes amounts: true while it holds, false once it
    // rises. That is why the next spawn opens a second stack.
    EXPECT_TRUE(group->pAvailable);
    EXPECT_DOUBLE_EQ(group->y(), anchorY) << "still holding";
    EXPECT_NEAR(group->alpha(), CurrencySpawnGroup::DIM_ALPHA, 0.1);
    run(300);
    EXPECT_FALSE(group->pAvailable);
    EXPECT_LT(group->y(), anchorY) << "rising";

    // A stack that rises takes no more: a new one starts at the anchor beside it.
    manager->SpawnOnCurrency(target, 0, 4, 0, owner.get());
    ASSERT_EQ(manager->activeGroups().size(), 2U);
    const Ref<CurrencySpawnGroup> second = manager->activeGroups()[1];
    EXPECT_EQ(Rows(*second), std::vector<std::string>{"+4 icon_diamond_medium_outlined"});
    EXPECT_DOUBLE_EQ(second->y(), anchorY);

    run(1000);
    ASSERT_EQ(manager->activeGroups().size(), 1U) << "the first has gone";
    EXPECT_EQ(manager->activeGroups().front(), second);
    // The local reference still points at the group after its return, which lets the test see that
    // it was detached and emptied.
    EXPECT_EQ(group->parent(), nullptr);
    EXPECT_TRUE(group->rows().empty()) << "back in the pool, rows and all";
    run(3000);
    EXPECT_TRUE(manager->activeGroups().empty());
    EXPECT_EQ(root->pCurrencyLayer->pNumChildren, 0);
    EXPECT_FALSE(manager->hasOwner(owner.get()));
}

TEST_F(RewardFlyUpTest, ForcedSinglesStackSeparatelyAndAViewIdRowShowsItsAmountAtItsScale) {
    manager->SpawnOnCurrency(target, 10, 0, 0, owner.get(), 0.5, 0.5, true);
    manager->SpawnOnCurrency(target, 10, 0, 0, owner.get(), 0.5, 0.5, true);
    EXPECT_EQ(manager->activeGroups().size(), 2U);

    // Unlike SpawnOnCurrency, this path does not drop amounts below one, and the plus sign is put
    // before whatever number comes, hence "+-2". The anchor 0, 0 is the target's top left corner,
    // (300, 400), not its middle.
    manager->SpawnOnViewId(target, -2, "icon_gem", owner.get(), 0, 0, true, 2);
    const Ref<CurrencySpawnGroup> gem = manager->activeGroups().back();
    EXPECT_EQ(Rows(*gem), std::vector<std::string>{"+-2 icon_gem"}) << "shown as it is";
    EXPECT_DOUBLE_EQ(gem->x(), TARGET_X);
    EXPECT_DOUBLE_EQ(gem->y(), TARGET_Y);
    run(600);
    EXPECT_DOUBLE_EQ(gem->scaleX(), 2) << "it settles at its scale";
}

TEST_F(RewardFlyUpTest, AnOwnerTakesBackWhatItSpawnedAndASceneChangeTakesEverything) {
    const Ref<Object> other = New<Object>();
    // This owner has spawned nothing yet, so the removal has to cope with a key it does not know.
    manager->RemoveAllFromPointer(other.get());
    manager->SpawnOnCurrency(target, 1, 0, 0, owner.get(), 0.5, 0.5, true);
    manager->SpawnOnCurrency(target, 2, 0, 0, owner.get(), 0.5, 0.5, true);
    manager->SpawnOnCurrency(target, 3, 0, 0, other.get(), 0.5, 0.5, true);
    ASSERT_EQ(manager->activeGroups().size(), 3U);

    manager->RemoveAllFromPointer(owner.get());
    ASSERT_EQ(manager->activeGroups().size(), 1U);
    EXPECT_EQ(Rows(*manager->activeGroups().front()), std::vector<std::string>{"+3 icon_coin_small"});
    EXPECT_FALSE(manager->hasOwner(owner.get()));
    EXPECT_EQ(root->pCurrencyLayer->pNumChildren, 1);
    // Not forced, so the 4 joins the remaining stack of 3 and makes 7. That stack stays under the
    // key of the other owner, and this one gains no entry by merging.
    manager->SpawnOnCurrency(target, 4, 0, 0, owner.get());
    EXPECT_FALSE(manager->hasOwner(owner.get())) << "a merge keeps the stack's own key";
    EXPECT_EQ(Rows(*manager->activeGroups().front()), std::vector<std::string>{"+7 icon_coin_small"});
    manager->SpawnOnCurrency(target, 4, 0, 0, owner.get(), 0.5, 0.5, true);
    EXPECT_TRUE(manager->hasOwner(owner.get())) << "registered anew";

    manager->Clean();
    EXPECT_TRUE(manager->activeGroups().empty());
    EXPECT_EQ(root->pCurrencyLayer->pNumChildren, 0);
    EXPECT_FALSE(manager->hasOwner(other.get()));
}

// A stack over something that is not on screen would stand in the corner until the next scene.
TEST_F(RewardFlyUpTest, AStackWhoseTargetIsOffTheDisplayListGoesBackAtOnce) {
    // The fixture's reference keeps the quad alive; it is merely no longer on screen.
    target->removeFromParent();
    manager->SpawnOnCurrency(target, 10, 0, 0, owner.get());
    EXPECT_TRUE(manager->activeGroups().empty());
    EXPECT_EQ(root->pCurrencyLayer->pNumChildren, 0);
    EXPECT_FALSE(manager->hasOwner(owner.get()));
    EXPECT_EQ(CurrencySpawnPools::GroupPool().storedCount(), 1);
}

// The first 100 ms are left out of the count so that the spawn's own setup does not weigh in. The
// counted 500 ms end while the stack is still up, and the closing check on only() proves that a
// live stack was measured.
TEST_F(RewardFlyUpTest, ASteadyFrameWithTheFlyUpRunningAllocatesNothing) {
    manager->SpawnOnCurrency(target, 10, 3, 5, owner.get());
    run(100);
    const int64_t before = CountedAllocations();
    run(500);
    EXPECT_EQ(CountedAllocations() - before, 0);
    ASSERT_TRUE(only());
}

}  // namespace
}  // namespace tl::test

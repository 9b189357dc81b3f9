/*
 * Asks one holder for the same behaviour type again and again while the object's behaviours are
 * added, removed, cleared and finally disposed with it. After each change the answer must match
 * what the object has now, so a holder that kept an old answer would fail.
 */
#include <gtest/gtest.h>

#include "client/game/components/objects/Behavior.h"
#include "client/game/components/objects/GameObject.h"
#include "client/game/components/objects/HeldBehavior.h"

namespace tl {
namespace {

constexpr int32_t HELD_TYPE = 7001;
constexpr int32_t OTHER_TYPE = 7002;

class HeldTestBehavior final : public Behavior {
public:
    using Behavior::Behavior;
};

class OtherTestBehavior final : public Behavior {
public:
    using Behavior::Behavior;
};

TEST(HeldBehaviorTest, FollowsEveryChangeOfTheObjectsBehavioursAndIsNullOnceItIsDisposed) {
    Ref<GameObject> object = New<GameObject>();
    Ref<GameObject> another = New<GameObject>();
    HeldBehavior<HeldTestBehavior> held;
    // Asked before anything was added, so that an empty answer is shown not to stick: the same
    // holder finds first below.
    EXPECT_FALSE(held.of(*object, HELD_TYPE));

    const Ref<HeldTestBehavior> first = New<HeldTestBehavior>(HELD_TYPE);
    object->AddBehavior(first);
    EXPECT_EQ(held.of(*object, HELD_TYPE), first);
    // A behaviour of another type comes and the held one stays.
    object->AddBehavior(New<OtherTestBehavior>(OTHER_TYPE));
    EXPECT_EQ(held.of(*object, HELD_TYPE), first);

    object->RemoveBehavior(first);
    EXPECT_FALSE(held.of(*object, HELD_TYPE));
    const Ref<HeldTestBehavior> second = New<HeldTestBehavior>(HELD_TYPE);
    object->AddBehavior(second);
    EXPECT_EQ(held.of(*object, HELD_TYPE), second);

    // A behaviour of the type that is no T is not handed out.
    HeldBehavior<HeldTestBehavior> heldOfAnother;
    // The type number matches but the class does not, so the lookup must check the class as well
    // and give null.
    another->AddBehavior(New<OtherTestBehavior>(HELD_TYPE));
    EXPECT_FALSE(heldOfAnother.of(*another, HELD_TYPE));

    object->RemoveAllBehaviors();
    EXPECT_FALSE(held.of(*object, HELD_TYPE));
    // The same instance comes back after the clearing, and the holder has to find it again.
    object->AddBehavior(second);
    EXPECT_EQ(held.of(*object, HELD_TYPE), second);
    object->Dispose();
    EXPECT_FALSE(held.of(*object, HELD_TYPE));
    another->Dispose();
}

}  // namespace
}  // namespace tl

#include <gtest/gtest.h>

#include "client/social/IFriend.h"
#include "client/utils/FriendSizedStack.h"

namespace tl {
namespace {

class StackTestProfile final : public IFriend {
public:
    explicit StackTestProfile(std::string id) : mId(std::move(id)) {}
    std::string profileId() const override { return mId; }

private:
    std::string mId;
};

std::string StackIds(FriendSizedStack& stack) {
    std::string ids;
    for (const Ref<IFriend>& profile : stack.GetStack()) {
        ids += profile->profileId();
    }
    return ids;
}

TEST(FriendSizedStack, AFullStackReplacesItsOldestSlotsInTurn) {
    Ref<FriendSizedStack> stack = New<FriendSizedStack>(3);
    for (const char* id : {"A", "B", "C", "D"}) {
        stack->Add(New<StackTestProfile>(id));
    }
    EXPECT_EQ(StackIds(*stack), "DBC");
    stack->Add(New<StackTestProfile>("E"));
    EXPECT_EQ(StackIds(*stack), "DEC");
    stack->Add(New<StackTestProfile>("F"));
    stack->Add(New<StackTestProfile>("G"));
    EXPECT_EQ(StackIds(*stack), "GEF");

    EXPECT_TRUE(stack->ItExists("E"));
    EXPECT_FALSE(stack->ItExists("A"));
    stack->GetStack().pop_back();  // the list itself, not a copy
    EXPECT_FALSE(stack->ItExists("F"));
}

TEST(FriendSizedStack, DisposeEmptiesAndTheStackStaysUsable) {
    Ref<FriendSizedStack> stack = New<FriendSizedStack>(2);
    for (const char* id : {"A", "B", "C"}) {
        stack->Add(New<StackTestProfile>(id));
    }
    stack->Dispose();
    EXPECT_TRUE(stack->GetStack().empty());
    for (const char* id : {"X", "Y", "Z"}) {
        stack->Add(New<StackTestProfile>(id));
    }
    EXPECT_EQ(StackIds(*stack), "ZY");

    Ref<FriendSizedStack> none = New<FriendSizedStack>(0);
    none->Add(New<StackTestProfile>("A"));
    EXPECT_TRUE(none->GetStack().empty());
}

}  // namespace
}  // namespace tl

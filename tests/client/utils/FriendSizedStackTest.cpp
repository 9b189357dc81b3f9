/*
 * Checks a list of friends with a fixed capacity. Until it is full, new entries are appended;
 * after that each one overwrites the next slot in turn, starting with the first.
 */
#include <gtest/gtest.h>

#include "client/social/Friend.h"
#include "client/utils/FriendSizedStack.h"

namespace tl {
namespace {

// Joins the ids in slot order, which is not the order of arrival once slots are reused.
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
        stack->Add(New<Friend>(id));
    }
    EXPECT_EQ(StackIds(*stack), "DBC");
    stack->Add(New<Friend>("E"));
    EXPECT_EQ(StackIds(*stack), "DEC");
    stack->Add(New<Friend>("F"));
    stack->Add(New<Friend>("G"));
    // F takes the last slot, giving DEF, and then the turn wraps round so that G replaces D.
    EXPECT_EQ(StackIds(*stack), "GEF");

    EXPECT_TRUE(stack->ItExists("E"));
    EXPECT_FALSE(stack->ItExists("A"));
    stack->GetStack().pop_back();  // the list itself, not a copy
    EXPECT_FALSE(stack->ItExists("F"));
}

TEST(FriendSizedStack, DisposeEmptiesAndTheStackStaysUsable) {
    Ref<FriendSizedStack> stack = New<FriendSizedStack>(2);
    for (const char* id : {"A", "B", "C"}) {
        stack->Add(New<Friend>(id));
    }
    stack->Dispose();
    EXPECT_TRUE(stack->GetStack().empty());
    for (const char* id : {"X", "Y", "Z"}) {
        stack->Add(New<Friend>(id));
    }
    // Dispose also restarts the turn: Z replaces X in the first slot. A turn kept from before
    // would have put Z in the second slot and given XZ.
    EXPECT_EQ(StackIds(*stack), "ZY");

    Ref<FriendSizedStack> none = New<FriendSizedStack>(0);
    none->Add(New<Friend>("A"));
    EXPECT_TRUE(none->GetStack().empty());
}

}  // namespace
}  // namespace tl

/*
 * Checks a queue that can be filled at any position and emptied from both ends. The tests share no
 * state: each makes its own queue, and Drain empties one into a vector so that the whole remaining
 * order is compared at once.
 */
#include <gtest/gtest.h>

#include "base/containers/Queue.h"

namespace tl {
namespace {

std::vector<Value> Drain(Queue& queue) {
    std::vector<Value> drained;
    while (!queue.IsEmpty()) {
        drained.push_back(queue.Dequeue());
    }
    return drained;
}

TEST(Queue, FirstInFirstOutWithBothEnds) {
    Ref<Queue> queue = New<Queue>();
    EXPECT_TRUE(queue->Dequeue().isNull());
    EXPECT_TRUE(queue->DequeueLast().isNull());
    EXPECT_EQ(queue->length(), 0);

    queue->Enqueue("a");
    queue->Enqueue("b");
    queue->Enqueue("c");
    EXPECT_EQ(queue->Dequeue(), Value("a"));
    EXPECT_EQ(queue->DequeueLast(), Value("c"));
    EXPECT_EQ(queue->length(), 1);
    // Positions are clamped: -5 inserts at the front and 99 at the end. That makes head, b, tail,
    // so position 1 puts middle before b.
    queue->InsertInto(-5, "head");
    queue->InsertInto(99, "tail");
    queue->InsertInto(1, "middle");
    EXPECT_EQ(Drain(*queue), (std::vector<Value>{"head", "middle", "b", "tail"}));
}

TEST(Queue, RemovesTheFirstOccurrenceAndKeepsCountingThroughCompaction) {
    Ref<Queue> queue = New<Queue>();
    for (int i = 0; i < 100; ++i) {
        queue->Enqueue(i % 10);
    }
    for (int i = 0; i < 45; ++i) {
        queue->Dequeue();
    }
    EXPECT_EQ(queue->length(), 55);
    queue->RemoveFromQueue(7);  // the first 7 still queued is entry 47
    queue->RemoveFromQueue(Value("absent"));
    EXPECT_EQ(queue->length(), 54);
    // Entries 45, 46 and 48 hold 5, 6 and 8. Entry 57 also holds 7 but stays.
    EXPECT_EQ(queue->Dequeue(), Value(5));
    EXPECT_EQ(queue->Dequeue(), Value(6));
    EXPECT_EQ(queue->Dequeue(), Value(8));

    queue->Clean();
    EXPECT_TRUE(queue->IsEmpty());
    queue->Enqueue(1);
    queue->Dispose();
    EXPECT_EQ(queue->length(), 0);
}

}  // namespace
}  // namespace tl

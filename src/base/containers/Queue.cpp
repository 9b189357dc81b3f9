/*
 * Keeps a queue in one vector, with mHead marking the first live entry. Taking from the front only
 * advances mHead, and compact() later erases the spent slots, so positions must be offset by
 * mHead.
 */
#include "base/containers/Queue.h"

#include <algorithm>

namespace tl {
namespace {

// Dequeued slots are dropped once they are at least this many and half the storage.
constexpr size_t QUEUE_COMPACT_MIN = 16;

}  // namespace

void Queue::Enqueue(Value entry) {
    mEntries.push_back(std::move(entry));
}

Value Queue::Dequeue() {
    if (mHead >= mEntries.size()) {
        return Value();
    }
    Value head = std::move(mEntries[mHead]);
    ++mHead;
    compact();
    return head;
}

Value Queue::DequeueLast() {
    if (mHead >= mEntries.size()) {
        return Value();
    }
    Value tail = std::move(mEntries.back());
    mEntries.pop_back();
    compact();
    return tail;
}

void Queue::InsertInto(int32_t index, Value entry) {
    const auto live = static_cast<int64_t>(mEntries.size() - mHead);
    const auto at = static_cast<size_t>(std::clamp<int64_t>(index, 0, live));
    mEntries.insert(mEntries.begin() + static_cast<std::ptrdiff_t>(mHead + at), std::move(entry));
}

void Queue::RemoveFromQueue(const Value& entry) {
    // Starts at mHead, since the slots before it hold moved-from values that must not match.
    auto found = std::find(mEntries.begin() + static_cast<std::ptrdiff_t>(mHead), mEntries.end(), entry);
    if (found != mEntries.end()) {
        mEntries.erase(found);
    }
}

void Queue::Clean() {
    mEntries.clear();
    mHead = 0;
}

void Queue::Dispose() {
    Clean();
    mEntries.shrink_to_fit();
}

void Queue::compact() {
    if (mHead == mEntries.size()) {
        mEntries.clear();
        mHead = 0;
        return;
    }
    // At this point no more entries are live than spent, so the erase moves at most one entry per
    // slot dropped: with 40 stored, the 20th dequeue drops 20 and moves 20.
    if (mHead >= QUEUE_COMPACT_MIN && mHead * 2 >= mEntries.size()) {
        mEntries.erase(mEntries.begin(), mEntries.begin() + static_cast<std::ptrdiff_t>(mHead));
        mHead = 0;
    }
}

}  // namespace tl

#pragma once

#include <cstdint>
#include <vector>

#include "base/GenericPool.h"
#include "base/Value.h"

namespace tl {

/// A first-in first-out queue of untyped entries, with a few extra accesses. The head is the front.
class Queue final : public IDisposable {
public:
    /// Appends at the tail.
    void Enqueue(Value entry);
    /// Removes and returns the head; null when empty.
    Value Dequeue();
    /// Removes and returns the tail; null when empty.
    Value DequeueLast();
    /// Inserts at `index`, clamped to 0 .. length.
    void InsertInto(int32_t index, Value entry);
    /// Removes the first entry equal to `entry`; nothing when absent.
    void RemoveFromQueue(const Value& entry);
    bool IsEmpty() const noexcept { return mHead >= mEntries.size(); }
    int32_t length() const noexcept { return static_cast<int32_t>(mEntries.size() - mHead); }
    /// Removes every entry.
    void Clean();
    /// `Clean`, and gives the storage back; the queue is not used again.
    void Dispose() override;

private:
    std::vector<Value> mEntries;
    // Entries before this index have been dequeued; they are compacted away in bulk, so dequeuing is cheap.
    size_t mHead = 0;

    void compact();
};

}  // namespace tl

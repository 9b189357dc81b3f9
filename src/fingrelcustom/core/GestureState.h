/*
 * Describes a gesture's state as a constant object that holds its name, its event type, an end
 * flag and an id. The constructor is private, so the static constants are the instances that
 * callers use.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace tl {

/// One of the seven fixed states of a gesture, with the changes it allows. States are compared by address.
class GestureState final {
public:
    static const GestureState POSSIBLE;
    static const GestureState RECOGNIZED;
    static const GestureState BEGAN;
    static const GestureState CHANGED;
    static const GestureState ENDED;
    static const GestureState CANCELLED;
    static const GestureState FAILED;

    // Copying is barred because a copy would have another address and compare unequal to its own
    // state.
    GestureState(const GestureState&) = delete;
    GestureState& operator=(const GestureState&) = delete;

    /// "GestureState.RECOGNIZED".
    const std::string& toString() const { return mName; }
    /// "gestureRecognized".
    const std::string& toEventType() const { return mEventType; }
    bool isEndState() const { return mIsEndState; }
    bool canTransitionTo(const GestureState& state) const;

private:
    // The values are bit positions and table rows: a new state needs a matching row, in the same
    // place, and a larger STATE_COUNT.
    enum class Id : uint8_t { Possible, Recognized, Began, Changed, Ended, Cancelled, Failed };
    static constexpr size_t STATE_COUNT = 7;

    GestureState(Id id, const char* upperName, const char* eventName, bool isEndState);
    uint32_t bit() const { return 1u << static_cast<uint32_t>(mId); }
    static uint32_t AllowedFrom(Id id);

    Id mId;
    std::string mName;
    std::string mEventType;
    bool mIsEndState;
};

}  // namespace tl

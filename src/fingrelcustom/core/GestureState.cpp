/*
 * Builds the seven shared state objects and answers whether one state may follow another. Each
 * state carries a small id, and the id serves both as a row number in a table of bit masks and as
 * the bit tested in a row. A discrete gesture goes from POSSIBLE to RECOGNIZED, while a continuous
 * one passes through BEGAN and CHANGED to ENDED or CANCELLED. The end states lead back to
 * POSSIBLE.
 */
#include "fingrelcustom/core/GestureState.h"

namespace tl {

// Defined in one translation unit, in declaration order, so that the table below sees them all built.
const GestureState GestureState::POSSIBLE(Id::Possible, "POSSIBLE", "gesturePossible", false);
const GestureState GestureState::RECOGNIZED(Id::Recognized, "RECOGNIZED", "gestureRecognized", true);
const GestureState GestureState::BEGAN(Id::Began, "BEGAN", "gestureBegan", false);
const GestureState GestureState::CHANGED(Id::Changed, "CHANGED", "gestureChanged", false);
const GestureState GestureState::ENDED(Id::Ended, "ENDED", "gestureEnded", true);
const GestureState GestureState::CANCELLED(Id::Cancelled, "CANCELLED", "gestureCancelled", true);
const GestureState GestureState::FAILED(Id::Failed, "FAILED", "gestureFailed", true);

GestureState::GestureState(Id id, const char* upperName, const char* eventName, bool isEndState)
    : mId(id), mName(std::string("GestureState.") + upperName), mEventType(eventName), mIsEndState(isEndState) {}

uint32_t GestureState::AllowedFrom(Id id) {
    constexpr auto bitOf = [](Id state) {
        return 1u << static_cast<uint32_t>(state);
    };
    // Rows are found by the id's value, so they must stand in the order of the enum. CHANGED may
    // follow itself, but BEGAN may not.
    static constexpr std::array<uint32_t, STATE_COUNT> ALLOWED = {
        bitOf(Id::Recognized) | bitOf(Id::Began) | bitOf(Id::Failed) | bitOf(Id::Changed),  // POSSIBLE
        bitOf(Id::Possible),                                                                // RECOGNIZED
        bitOf(Id::Changed) | bitOf(Id::Ended) | bitOf(Id::Cancelled),                       // BEGAN
        bitOf(Id::Changed) | bitOf(Id::Ended) | bitOf(Id::Cancelled),                       // CHANGED
        bitOf(Id::Possible),                                                                // ENDED
        bitOf(Id::Possible) | bitOf(Id::Changed),                                           // CANCELLED
        bitOf(Id::Possible),                                                                // FAILED
    };
    return ALLOWED[static_cast<size_t>(id)];
}

// From BEGAN the mask is 8 + 16 + 32 = 56: CHANGED (bit 8) passes, POSSIBLE (bit 1) gives 0 and is
// refused.
bool GestureState::canTransitionTo(const GestureState& state) const {
    return (AllowedFrom(mId) & state.bit()) != 0;
}

}  // namespace tl

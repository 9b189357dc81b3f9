/*
 * Keeps the completed step ids in a list that a server reply replaces and play extends one by one,
 * refusing an id it already holds.
 */
#include "client/online/models/progress/TutorialModel.h"

#include <algorithm>
#include <string_view>

#include "protocol/WireValue.h"

namespace tl {

namespace {

constexpr std::string_view KEY_TUTORIAL_STEPS = "ts";

}  // namespace

void TutorialModel::FillWith(const WireObject& reply) {
    const WireValue::Array& steps = reply.getArray(KEY_TUTORIAL_STEPS);
    // An empty list keeps the steps held so far instead of wiping them.
    if (steps.empty()) {
        return;
    }
    Steps.clear();
    for (const WireValue& step : steps) {
        Steps.push_back(step.asInt());
    }
}

bool TutorialModel::AddTutorialStep(int32_t uniqueId) {
    if (HasTutorialStep(uniqueId)) {
        return false;
    }
    Steps.push_back(uniqueId);
    return true;
}

bool TutorialModel::HasTutorialStep(int32_t uniqueId) const {
    return std::ranges::find(Steps, uniqueId) != Steps.end();
}

}  // namespace tl

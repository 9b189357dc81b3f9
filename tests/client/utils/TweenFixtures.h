#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/IPropertyTarget.h"

namespace tl::test {

/// A target with any number properties, which records every write in order.
class RecordingTarget final : public IPropertyTarget {
public:
    // A name never written reads as NaN, so tests can tell an untouched property from one set to
    // 0.
    double getNumberProperty(std::string_view name) const override {
        auto found = pValues.find(std::string(name));
        return found == pValues.end() ? std::numeric_limits<double>::quiet_NaN() : found->second;
    }
    bool setNumberProperty(std::string_view name, double value) override {
        pValues[std::string(name)] = value;
        pWrites.push_back(value);
        return true;
    }
    double value(const std::string& name) const { return getNumberProperty(name); }

    std::map<std::string, double> pValues;
    // Holds values without their names, so writes to different properties share one sequence.
    std::vector<double> pWrites;
};

}  // namespace tl::test

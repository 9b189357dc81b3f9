#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tl {

/// The name of a shader uniform with a number of its own, the same for the whole run, by which a program finds its
/// uniform without comparing names: each program looks a number up by its name once and keeps the answer. Callers
/// that set a uniform every draw make its name once and keep it.
class GpuUniformName final {
public:
    explicit GpuUniformName(std::string_view name);

    const std::string& text() const { return *mText; }
    uint32_t number() const { return mNumber; }

private:
    const std::string* mText;  // the run's one copy of the name
    uint32_t mNumber;
};

}  // namespace tl

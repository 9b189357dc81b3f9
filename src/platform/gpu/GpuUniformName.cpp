#include "platform/gpu/GpuUniformName.h"

#include <deque>
#include <mutex>
#include <unordered_map>

namespace tl {
namespace {

/// Every name given a number so far, in the order of their numbers; never shrunk.
struct UniformNames {
    std::mutex lock;
    std::deque<std::string> texts;  // a deque keeps every copy where it is as it grows
    std::unordered_map<std::string_view, uint32_t> numbers;
};

UniformNames& TheUniformNames() {
    static auto* names = new UniformNames();
    return *names;
}

}  // namespace

GpuUniformName::GpuUniformName(std::string_view name) {
    UniformNames& names = TheUniformNames();
    const std::lock_guard<std::mutex> guard(names.lock);
    if (const auto found = names.numbers.find(name); found != names.numbers.end()) {
        mText = &names.texts[found->second];
        mNumber = found->second;
        return;
    }
    mNumber = static_cast<uint32_t>(names.texts.size());
    mText = &names.texts.emplace_back(name);
    names.numbers.emplace(*mText, mNumber);
}

}  // namespace tl

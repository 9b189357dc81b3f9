#include "plovettecustom/display/RenderStateName.h"

#include <deque>

namespace tl {

const std::string& RenderStateName::Held(std::string_view name) {
    // A handful of names, never removed; a deque keeps every copy where it is as it grows.
    static auto* held = new std::deque<std::string>();
    for (const std::string& copy : *held) {
        if (copy.data() == name.data() && copy.size() == name.size()) {
            return copy;
        }
    }
    for (const std::string& copy : *held) {
        if (copy == name) {
            return copy;
        }
    }
    return held->emplace_back(name);
}

}  // namespace tl

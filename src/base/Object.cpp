/*
 * Ends objects' lives and keeps the tally of them. `New` takes one counter per class from a
 * registry keyed by class name and raises its live count; the destructor lowers it again, and the
 * snapshots read the same registry. Counters stay in the registry once made, so the pointers held
 * by objects and by `New` remain valid.
 */
#include "base/Object.h"

#include <cxxabi.h>

#include <cstdlib>
#include <limits>
#include <memory>
#include <stdexcept>
#include <typeinfo>
#include <unordered_map>

#include "base/Errors.h"
#include "base/TypeName.h"

namespace tl {
namespace {

// Never destroyed: objects held by static holders die after every other static.
std::unordered_map<std::string, detail::ClassCounter*>& Counters() {
    static auto* counters = new std::unordered_map<std::string, detail::ClassCounter*>();
    return *counters;
}

// Keeps a dying object's count far from zero, so that a Ref made inside its destructor cannot destroy it again.
constexpr int32_t DYING_REF_COUNT = std::numeric_limits<int32_t>::min() / 2;

}  // namespace

namespace detail {

ClassCounter* CounterFor(std::string_view className) {
    auto& counters = Counters();
    auto found = counters.find(std::string(className));
    if (found != counters.end()) {
        return found->second;
    }
    auto* counter = new ClassCounter{std::string(className), 0, 0};
    counters.emplace(counter->name, counter);
    return counter;
}

void CountPooled(const Object& object, int32_t change) noexcept {
    // Remembered on the object, so that its destructor knows whether to lower the pooled count
    // too.
    object.mPooled = change > 0;
    if (object.mCounter) {
        object.mCounter->pooled += change;
    }
}

void ThrowNullRef() {
    throw NullRefError("use of a null reference");
}

}  // namespace detail

Object::~Object() {
    if (mWeak) {
        mWeak->object = nullptr;
        // With no watcher left the block goes now; otherwise the last `Weak` to let go deletes it,
        // on finding `object` null.
        if (mWeak->weakCount == 0) {
            delete mWeak;
        }
    }
    // Null when a constructor threw, since `New` sets the counter only after construction.
    if (mCounter) {
        --mCounter->live;
        if (mPooled) {
            --mCounter->pooled;
        }
    }
}

void Object::destroy() const noexcept {
    // Must precede the delete: a Ref taken and dropped during destruction moves the count from
    // -1073741824 to -1073741823 and back, never to zero.
    mRefCount = DYING_REF_COUNT;
    delete this;
}

detail::WeakBlock* Object::weakBlock() const {
    if (!mWeak) {
        // Starts at zero because the `Weak` that asks for the block counts itself in afterwards.
        mWeak = new detail::WeakBlock{const_cast<Object*>(this), 0};
    }
    return mWeak;
}

std::string Object::className() const {
    const char* mangled = typeid(*this).name();
    int status = 0;
    // The demangler allocates its result with malloc, hence `std::free`.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    return std::string(ShortClassName(status == 0 ? demangled.get() : mangled));
}

int64_t LiveObjects::Count(std::string_view className) {
    auto found = Counters().find(std::string(className));
    return found == Counters().end() ? 0 : found->second->live;
}

int64_t LiveObjects::Total() {
    int64_t total = 0;
    for (const auto& [name, counter] : Counters()) {
        total += counter->live;
    }
    return total;
}

std::map<std::string, int64_t> LiveObjects::Snapshot() {
    std::map<std::string, int64_t> live;
    for (const auto& [name, counter] : Counters()) {
        if (counter->live != 0) {
            live.emplace(name, counter->live);
        }
    }
    return live;
}

std::map<std::string, int64_t> LiveObjects::SnapshotOutsidePools() {
    std::map<std::string, int64_t> outside;
    for (const auto& [name, counter] : Counters()) {
        // With 5 live and 3 pooled the class is listed with 2; with 3 and 3 it is left out.
        if (counter->live != counter->pooled) {
            outside.emplace(name, counter->live - counter->pooled);
        }
    }
    return outside;
}

}  // namespace tl

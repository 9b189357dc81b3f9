#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/Object.h"

namespace tl {

/// One entry of the sound table: which sound ("sound." + area + "." + name), its group, its priority on the
/// channels and how many instances may play at once. Holders keep one and pass it on.
class SoundConfig final : public virtual Object {
public:
    static constexpr int32_t GROUP_SOUND = 0;
    static constexpr int32_t GROUP_MUSIC = 1;

    SoundConfig(std::string_view area, std::string_view name, int32_t group = GROUP_SOUND, int32_t priority = 0,
                int32_t maxInstances = 1)
        : mArea(area), mName(name), mGroup(group), mPriority(priority), mMaxInstances(maxInstances) {}

    /// The resource path by which the sound is registered and loaded.
    std::string path() const { return "sound." + mArea + "." + mName; }
    int32_t group() const { return mGroup; }
    int32_t priority() const { return mPriority; }
    int32_t maxInstances() const { return mMaxInstances; }

private:
    std::string mArea;
    std::string mName;
    int32_t mGroup;
    int32_t mPriority;
    int32_t mMaxInstances;
};

}  // namespace tl

#pragma once

#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

#include "base/Ref.h"

namespace tl {

class GpuContext;
class GpuProgram;

/// Built programs by shader name and technique `#define`s, for one life of a GPU context.
class ProgramCache final : public virtual Object {
public:
    /// The program of a built-in shader with these defines (in any order), built on first request; null when it
    /// does not build, which is logged once.
    Ref<GpuProgram> get(const Ref<GpuContext>& context, std::string_view shaderName,
                        std::span<const std::string_view> defines);
    int32_t size() const { return static_cast<int32_t>(mPrograms.size()); }
    /// Releases every program.
    void clear();

private:
    std::unordered_map<std::string, Ref<GpuProgram>> mPrograms;
    uint32_t mGeneration = 0;
    const GpuContext* mContext = nullptr;
};

}  // namespace tl

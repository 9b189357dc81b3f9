/*
 * Hands out GPU programs keyed by shader name and define set, building each at its first request.
 * The entries belong to one context in one generation; a request with another context or
 * generation empties the map before the lookup.
 */
#include "engine3d/materials/ProgramCache.h"

#include <algorithm>
#include <vector>

#include "base/Log.h"
#include "platform/gpu/GpuContext.h"
#include "platform/gpu/ShaderLibrary.h"

namespace tl {

Ref<GpuProgram> ProgramCache::get(const Ref<GpuContext>& context, std::string_view shaderName,
                                  std::span<const std::string_view> defines) {
    if (!context || context->isLost()) {
        return nullptr;
    }
    // The pointer alone is not enough: a context made again after a loss can be the same object
    // with a new generation, and its old programs must not be handed out.
    if (context.get() != mContext || context->generation() != mGeneration) {
        clear();
        mContext = context.get();
        mGeneration = context->generation();
    }
    // Sorting and removing duplicates gives equal sets one key: {"B", "A", "B"} and {"A", "B"}
    // under shader "s" both become "s|A|B".
    std::vector<std::string_view> sorted(defines.begin(), defines.end());
    std::sort(sorted.begin(), sorted.end());
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    std::string key(shaderName);
    for (std::string_view define : sorted) {
        key += '|';
        key += define;
    }
    const auto found = mPrograms.find(key);
    if (found != mPrograms.end()) {
        return found->second;
    }
    Ref<GpuProgram> program;
    if (const auto source = ShaderLibrary::Find(shaderName)) {
        program = context->createProgramFromSource(shaderName, *source, sorted);
    } else {
        LogError("no built-in shader is called \"{}\"", shaderName);
    }
    // A failed build is kept as null, so that it is reported once and not rebuilt every frame.
    mPrograms.emplace(std::move(key), program);
    return program;
}

// Programs are disposed here, so references that callers still hold refer to disposed programs
// afterwards.
void ProgramCache::clear() {
    for (auto& entry : mPrograms) {
        if (entry.second) {
            entry.second->dispose();
        }
    }
    mPrograms.clear();
}

}  // namespace tl

/*
 * Keeps one list of brush objects, built on first use and shared by its callers, and finds a brush
 * in it by size or gives the place of a brush in the order.
 */
#include "client/game/components/voxel/editor/tools/EditorToolConfig.h"

#include <algorithm>

namespace tl {

const std::vector<Ref<EditorToolConfig>>& EditorToolConfig::POSSIBLE_CONFIGS() {
    static const std::vector<Ref<EditorToolConfig>> configs = {
        New<EditorToolConfig>(1, "size_icon_01"),
        New<EditorToolConfig>(2, "size_icon_02"),
        New<EditorToolConfig>(4, "size_icon_03"),
    };
    return configs;
}

Ref<EditorToolConfig> EditorToolConfig::GetBySize(int32_t size) {
    for (const Ref<EditorToolConfig>& config : POSSIBLE_CONFIGS()) {
        if (config->pSize == size) {
            return config;
        }
    }
    return nullptr;
}

// Looks for the same object, not an equal size: a config of size 2 made elsewhere gives -1, the
// list's own gives 1.
int32_t EditorToolConfig::IndexOf(const Ref<EditorToolConfig>& config) {
    const auto& configs = POSSIBLE_CONFIGS();
    const auto found = std::find(configs.begin(), configs.end(), config);
    return found == configs.end() ? -1 : static_cast<int32_t>(found - configs.begin());
}

}  // namespace tl

#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/Ref.h"

namespace tl {

/// A brush of the editor tools: a cube of `pSize` voxels an edge, and the icon of the brush button.
class EditorToolConfig final : public virtual Object {
public:
    EditorToolConfig(int32_t size, std::string icon) : pSize(size), pIcon(std::move(icon)) {}

    /// The three brushes, sizes 1, 2 and 4 (there is no 3), in the order that the brush button cycles them.
    static const std::vector<Ref<EditorToolConfig>>& POSSIBLE_CONFIGS();
    /// The brush of that size, or null.
    static Ref<EditorToolConfig> GetBySize(int32_t size);
    /// The index of a brush among the three, or -1.
    static int32_t IndexOf(const Ref<EditorToolConfig>& config);

    int32_t pSize = 1;
    std::string pIcon;
};

/// The code of a tool's refused attempt; 0 means that nothing was refused. The tools fill and send one shared record.
class EditorToolRejectionReason final : public virtual Object {
public:
    static constexpr int32_t NONE = 0;
    static constexpr int32_t NOT_OWNED = -1;
    static constexpr int32_t LIMIT_REACHED = -3;
    static constexpr int32_t BELOW_MIN_HEIGHT = -6;
    static constexpr int32_t NOT_ALLOWED_HERE = -8;
    static constexpr int32_t NOT_ALLOWED_SPOT = -10;

    int32_t pReason = NONE;
};

}  // namespace tl

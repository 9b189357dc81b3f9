#pragma once

#include <memory>
#include <string_view>

#include "base/Bytes.h"
#include "client/commonui/ui/browser/configuration/provider/BrowserFallbackPolicy.h"

namespace tl {

/// Follows the player's own prefabs with every ready-made prefab of the prefab catalogue, in shop order, each as
/// a record of the player's own so that the browser offers it as one.
class BrowserVMRPrefabsFallbackPolicy final : public BrowserFallbackPolicy {
public:
    static constexpr const char* PREFAB_LAYOUT = "prefab_layout_03";
    static constexpr int32_t PREFAB_DATA_VERSION = 1;

    /// The ready-made prefab data of a view id, or null; the prefab editor loads a ready-made prefab's voxels
    /// from it too.
    static std::shared_ptr<const Bytes> GetPrefabDataFor(std::string_view viewId);

protected:
    std::optional<Value::List> GenerateDefaultData() override;
    void AppendData(Value::List& list) override;
};

}  // namespace tl

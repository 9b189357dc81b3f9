#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "base/CustomSignal.h"

namespace tl {

class KeyValueCollection;
class VastDocument;
class WireObject;

/// How often the player has used each rewarded-advert placement, and the advert document loaded for one.
class VideoAdsModel final : public virtual Object {
public:
    VideoAdsModel();

    /// Uses by placement name.
    Ref<KeyValueCollection> Placements;
    Ref<CustomSignal<>> Changed;

    bool IsPlacementAvailable(const std::string& placement, int32_t limit) const;
    void UpdatePlacement(const std::string& placement, int32_t value);
    bool HasVastAt(const std::string& placement) const;
    Ref<VastDocument> GetVastAt(const std::string& placement) const;
    void SetVastAt(const std::string& placement, const Ref<VastDocument>& document);
    void ClearVastAt(const std::string& placement) { mDocuments.erase(placement); }
    /// Reads "vau": the placement names and use counts, pairwise.
    void FillWith(const WireObject& reply);
    void Clean();

private:
    std::map<std::string, Ref<VastDocument>, std::less<>> mDocuments;
};

}  // namespace tl

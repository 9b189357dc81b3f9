/*
 * Holds the use count of each advert placement and the document loaded for it. A server reply sets
 * counts silently, while UpdatePlacement also drops the placement's document and signals Changed.
 */
#include "client/online/models/progress/VideoAdsModel.h"

#include <string_view>

#include "client/utils/collections/KeyValueCollection.h"
#include "protocol/WireValue.h"

namespace tl {

namespace {

constexpr std::string_view KEY_ADVERT_USES = "vau";
constexpr std::string_view KEY_PLACEMENT_NAMES = "vapl";
constexpr std::string_view KEY_PLACEMENT_USES = "vaul";

}  // namespace

VideoAdsModel::VideoAdsModel() : Placements(New<KeyValueCollection>(true)), Changed(New<CustomSignal<>>()) {}

// The limit is exclusive: with a limit of 3, counts 0 to 2 pass and 3 is refused.
bool VideoAdsModel::IsPlacementAvailable(const std::string& placement, int32_t limit) const {
    return Placements->GetValue(placement) < limit;
}

void VideoAdsModel::UpdatePlacement(const std::string& placement, int32_t value) {
    // The document goes before the signal, so listeners of Changed no longer find it at this
    // placement.
    ClearVastAt(placement);
    Placements->SetKeyValue(placement, value);
    if (!Changed->isEmpty()) {
        Changed->dispatch();
    }
}

// A null document stored by SetVastAt counts as none.
bool VideoAdsModel::HasVastAt(const std::string& placement) const {
    const auto found = mDocuments.find(placement);
    return found != mDocuments.end() && found->second;
}

Ref<VastDocument> VideoAdsModel::GetVastAt(const std::string& placement) const {
    const auto found = mDocuments.find(placement);
    return found == mDocuments.end() ? nullptr : found->second;
}

void VideoAdsModel::SetVastAt(const std::string& placement, const Ref<VastDocument>& document) {
    mDocuments[placement] = document;
}

void VideoAdsModel::FillWith(const WireObject& reply) {
    if (!reply.containsKey(KEY_ADVERT_USES)) {
        return;
    }
    const WireObject& uses = reply.getObject(KEY_ADVERT_USES);
    if (!uses.containsKey(KEY_PLACEMENT_NAMES) || !uses.containsKey(KEY_PLACEMENT_USES)) {
        return;
    }
    const WireValue::Array& names = uses.getArray(KEY_PLACEMENT_NAMES);
    const WireValue::Array& counts = uses.getArray(KEY_PLACEMENT_USES);
    // Names and counts belong together by index, so lists of unequal length are dropped whole
    // rather than paired wrongly.
    if (names.size() != counts.size()) {
        return;
    }
    for (size_t index = 0; index < names.size(); ++index) {
        Placements->SetKeyValue(names[index].asText(), counts[index].asInt());
    }
}

// Empties documents and counts without dispatching Changed.
void VideoAdsModel::Clean() {
    mDocuments.clear();
    Placements->Clean();
}

}  // namespace tl

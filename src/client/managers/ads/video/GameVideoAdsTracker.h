#pragma once

#include <set>
#include <string>
#include <string_view>

#include "base/Ref.h"

namespace tl {

class VastDocument;

/// Reports the playing of an advert to the tracking addresses of its VAST document: each event's addresses once
/// a document, the clicks each time; nothing before a document is given or after `Dispose`.
class GameVideoAdsTracker final : public virtual Object {
public:
    void Initialize(const Ref<VastDocument>& document);
    void TrackStart();
    void TrackQuarter();
    void TrackMidPoint();
    void TrackThirdQuarter();
    void TrackVideoCompleted();
    void TrackVideoPaused();
    void TrackVideoResumed();
    void TrackClose();
    void TrackClick();
    void Dispose();

private:
    void trackOnce(std::string_view event);
    void fire(std::string_view event);

    Ref<VastDocument> mDocument;
    std::set<std::string, std::less<>> mReported;
};

}  // namespace tl

#pragma once

#include "base/Callback.h"
#include "base/GenericPool.h"
#include "base/Ref.h"

namespace tl {

class GameVideoAdValueObject;
class HttpTransfer;
struct HttpFailure;
struct HttpResponse;

/// Loads the VAST document of an advert's address with one GET of at most 64 KiB, keeps it in the player's
/// advert model under the advert's placement, and calls back: always once, also when the loading fails (the
/// caller then finds no document), unless the request is disposed first.
class VastRequest final : public virtual Object, public IDisposable {
public:
    explicit VastRequest(Callback<void()> callback);

    void FromVideo(const Ref<GameVideoAdValueObject>& record);
    void Dispose() override;

private:
    void onResponse(const HttpResponse& response);
    void onFailure(const HttpFailure& failure);
    void finish();

    Callback<void()> mCallback;
    Ref<GameVideoAdValueObject> mRecord;
    Ref<HttpTransfer> mTransfer;
};

}  // namespace tl

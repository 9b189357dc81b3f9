#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/CustomSignal.h"
#include "platform/frame/IEnterFrameListener.h"

namespace tl {

class Texture;

/// Told once, without a closure, that the GPU context is ready.
class IContext3DListener : public virtual Object {
public:
    virtual void OnContext3DReady() = 0;
};

/// What the start-up GPU probe found.
struct Context3DInformation {
    static constexpr const char* NOT_AVAILABLE = "N/A";

    bool compatible = false;
    /// Absent after a probe that found no profile.
    std::optional<std::string> availableProfile = std::string(NOT_AVAILABLE);
    std::string renderMode = NOT_AVAILABLE;
    std::string fullDriverInfo = NOT_AVAILABLE;
    int32_t maxBackBufferWidth = -1;
    int32_t maxBackBufferHeight = -1;
    bool isALowEndGraphicsCard = false;
    bool isSoftwareMode = false;
};

/// GPU readiness: work that needs the context runs at once when it is ready, otherwise when a check every 500 ms of
/// frame time finds it ready. It is on the frame dispatcher only while something waits.
class Context3DHandler final : public IEnterFrameListener {
public:
    static constexpr double CHECK_PERIOD_MS = 500;

    /// The application is active and the 2D layer holds a valid GPU context.
    bool IsReady() const;
    void RegisterAndCall(const Callback<void()>& f);
    void RegisterAndCallNoClosure(const Ref<IContext3DListener>& listener);
    void Unregister(const Callback<void()>& f);
    void UnregisterNoClosure(const Ref<IContext3DListener>& listener);
    /// Releases a 2D texture now when ready, else once the context is ready.
    void DisposeTexture(const Ref<Texture>& texture);
    /// False only after a probe that found no profile.
    bool HasBeenInitialized() const { return information.availableProfile.has_value(); }

    void onEnterFrame(double elapsed) override;

    Context3DInformation information;

private:
    void subscribe();
    void unsubscribeWhenIdle();
    void callWhenReady();

    double mAccumulated = 0;
    bool mDispatching = false;
    bool mSubscribed = false;
    Ref<CustomSignal<>> mCalls = New<CustomSignal<>>();
    std::vector<Ref<IContext3DListener>> mListeners;  // a null slot is a withdrawn listener
    std::vector<Ref<IContext3DListener>> mArrivals;
    std::vector<Ref<Texture>> mTextures;
};

}  // namespace tl

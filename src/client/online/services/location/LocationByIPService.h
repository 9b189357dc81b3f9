#pragma once

#include <string>

#include "base/Callback.h"
#include "base/Ref.h"

namespace tl {

class CustomURLLoader;
class Value;

/// Asks the geo-location service which country the player connects from and which country's servers to use,
/// and writes both into `CountryConfig`. It never fails: every problem gives "ca" for both.
class LocationByIPService final : public virtual Object {
public:
    static constexpr const char* LOADER_ID = "geo_api";
    static constexpr const char* COUNTRY_PATH = "country";
    static constexpr const char* FALLBACK_COUNTRY = "ca";

    /// The callback is called exactly once, after both countries are set.
    void GetLocation(const Callback<void()>& callback);

private:
    void OnReply(const std::string& address, const Value& data);
    void OnFailure();
    void Finish(const std::string& nearest, const std::string& actual);

    Callback<void()> mCallback;
    Ref<CustomURLLoader> mLoader;
};

}  // namespace tl

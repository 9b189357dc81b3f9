#pragma once

#include <string>
#include <string_view>

namespace tl {

/// Where the client finds the game's HTTP services before any settings are loaded: the backend's built-in base
/// address (the `--backend` setting), from which the geo service, the global endpoint service and the
/// connectivity test file take their addresses.
///
/// The client swaps the first "eu" or "us" of a region's address, so the base address must hold neither.
class BackendAddresses final {
public:
    static constexpr std::string_view DEFAULT_BACKEND = "http://127.0.0.1:47800";

    static void SetBackend(std::string_view baseAddress);
    /// The base address of the backend, without a trailing "/".
    static const std::string& Backend() { return sBackend; }
    /// The global endpoint service; the client appends "endpoint/" and the file name.
    static std::string EndpointService() { return sBackend + "/"; }
    /// The geo-location service; the client appends "country".
    static std::string GeoService() { return sBackend + "/geo/"; }
    /// The small file that the connectivity test fetches.
    static std::string ConnectivityTestFile() { return sBackend + "/connectivity.txt"; }

private:
    static inline std::string sBackend{DEFAULT_BACKEND};
};

}  // namespace tl

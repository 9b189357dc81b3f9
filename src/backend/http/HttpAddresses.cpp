/*
 * Builds region addresses and cuts out hosts by slicing text, without validating the address.
 */
#include "backend/http/HttpAddresses.h"

namespace tl::backend::http {

std::string HttpAddresses::RegionAddress(std::string_view baseAddress, std::string_view region) {
    return std::string(baseAddress) + "/" + std::string(region);
}

std::string HttpAddresses::Host(std::string_view baseAddress) {
    std::string_view rest = baseAddress;
    if (size_t scheme = rest.find("://"); scheme != std::string_view::npos) {
        rest.remove_prefix(scheme + 3);
    }
    rest = rest.substr(0, rest.find('/'));
    if (rest.starts_with('[')) {
        return std::string(rest.substr(0, rest.find(']') + 1));
    }
    return std::string(rest.substr(0, rest.find(':')));
}

}  // namespace tl::backend::http

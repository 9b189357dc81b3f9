#include "client/online/services/host/BackendAddresses.h"

namespace tl {

void BackendAddresses::SetBackend(std::string_view baseAddress) {
    while (baseAddress.ends_with('/')) {
        baseAddress.remove_suffix(1);
    }
    sBackend = std::string(baseAddress);
}

}  // namespace tl

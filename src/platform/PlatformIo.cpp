#include "platform/PlatformIo.h"

#include "platform/net/HttpTransfer.h"

namespace tl {

void PollPlatformIo() {
    HttpClient::Poll();
}

}  // namespace tl

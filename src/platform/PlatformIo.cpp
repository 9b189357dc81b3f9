#include "platform/PlatformIo.h"

#include "platform/net/HttpTransfer.h"
#include "platform/net/TcpSocket.h"

namespace tl {

void PollPlatformIo() {
    HttpClient::Poll();
    TcpSocket::PollAll();
}

}  // namespace tl

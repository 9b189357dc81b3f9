#include "platform/PlatformIo.h"

#include "platform/DelayedCalls.h"
#include "platform/audio/AudioMixer.h"
#include "platform/net/HttpTransfer.h"
#include "platform/net/TcpSocket.h"
#include "platform/system/SystemBrowser.h"

namespace tl {

void PollPlatformIo() {
    HttpClient::Poll();
    TcpSocket::PollAll();
    SystemBrowser::CollectFinished();
    DelayedCalls::Poll();
    AudioMixer::DeliverEnded();
}

}  // namespace tl

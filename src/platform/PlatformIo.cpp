/*
 * Runs the platform's polls in a fixed order. Delayed calls come after the sockets, so a call that
 * a socket callback schedules with no delay already runs in the same PollPlatformIo.
 */
#include "platform/PlatformIo.h"

#include <vector>

#include "platform/DelayedCalls.h"
#include "platform/audio/AudioMixer.h"
#include "platform/net/HttpTransfer.h"
#include "platform/net/TcpSocket.h"
#include "platform/system/SystemBrowser.h"

namespace tl {

void PollPlatformIo() {
    PollPlatformSockets();
    SystemBrowser::CollectFinished();
    DelayedCalls::Poll();
    AudioMixer::DeliverEnded();
}

bool WaitForPlatformSockets(double timeoutMs) {
    // Kept between waits, so that a steady wait allocates nothing.
    static auto* tcpWaits = new std::vector<SocketWait>();
    // Drops the previous wait's entries but keeps their storage.
    tcpWaits->clear();
    TcpSocket::AppendWaits(*tcpWaits);
    return HttpClient::WaitForActivity(timeoutMs, *tcpWaits);
}

void PollPlatformSockets() {
    HttpClient::Poll();
    TcpSocket::PollAll();
}

}  // namespace tl

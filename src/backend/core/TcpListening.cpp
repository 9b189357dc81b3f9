/*
 * Opens a server's listening socket and runs the loop that serves it. ListenOn goes through open,
 * bind and listen in that order, and the first of these to fail skips the later ones and supplies
 * the message.
 */
#include "backend/core/TcpListening.h"

#include "backend/core/GuardedWork.h"

namespace tl::backend {

bool ListenOn(asio::ip::tcp::acceptor& acceptor, const std::string& listenAddress, uint16_t port,
              std::string_view server, std::string& error) {
    asio::error_code failure;
    const asio::ip::address address = asio::ip::make_address(listenAddress, failure);
    if (failure) {
        error = "the " + std::string(server) + " listen address is not an address: " + listenAddress;
        return false;
    }
    const asio::ip::tcp::endpoint endpoint(address, port);
    acceptor.open(endpoint.protocol(), failure);
    if (!failure) {
        // The option has to be set between open and bind: it needs an open socket and affects only
        // a later bind.
        acceptor.set_option(asio::ip::tcp::acceptor::reuse_address(true), failure);
        acceptor.bind(endpoint, failure);
    }
    if (!failure) {
        acceptor.listen(asio::socket_base::max_listen_connections, failure);
    }
    if (failure) {
        error =
            "cannot listen for " + std::string(server) + " on port " + std::to_string(port) + ": " + failure.message();
        return false;
    }
    return true;
}

// Returns once `run` ends normally, which Asio also does when no work is left.
void RunSocketLoop(asio::io_context& loop, std::string_view server) {
    // `run` may be called again after a handler's exception has left it; it goes on where it stopped.
    while (!RunGuarded([&loop] { loop.run(); }, "{}: a socket handler", server)) {
    }
}

}  // namespace tl::backend

#pragma once

#include <asio.hpp>

#include <cstdint>
#include <string>
#include <string_view>

namespace tl::backend {

/// Opens `acceptor` on a server's listen address and port (0 picks a free one), taking over a port that an earlier
/// run left waiting. False with `error` set, naming the server (`server`: "multiplayer", "presence"), when the
/// address is not one or nothing can listen there.
bool ListenOn(asio::ip::tcp::acceptor& acceptor, const std::string& listenAddress, uint16_t port,
              std::string_view server, std::string& error);

/// Runs a server's socket loop until it is stopped. A handler that throws is logged and the loop goes on with the
/// others: no message from a client ends the process.
void RunSocketLoop(asio::io_context& loop, std::string_view server);

}  // namespace tl::backend

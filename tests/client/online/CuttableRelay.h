#pragma once

#include <asio.hpp>

#include <array>
#include <cstdint>
#include <future>
#include <memory>
#include <thread>
#include <vector>

namespace tl::test {

/// A loopback relay between the game and a server whose game sides the test can cut, as a dropped network does:
/// the game's socket ends at once while the server's side stays open and hears nothing more, so the server does
/// not notice the loss.
class CuttableRelay final {
public:
    explicit CuttableRelay(uint16_t serverPort)
        : mServer(asio::ip::make_address("127.0.0.1"), serverPort),
          mAcceptor(mLoop, asio::ip::tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0)) {
        Accept();
        mThread = std::thread([this] { mLoop.run(); });
    }

    ~CuttableRelay() {
        asio::post(mLoop, [this] {
            asio::error_code ignored;
            mAcceptor.close(ignored);
            for (const std::shared_ptr<Link>& link : mLinks) {
                link->game.close(ignored);
                link->server.close(ignored);
            }
        });
        asio::post(mLoop, [this] { mLoop.stop(); });
        mThread.join();
    }

    CuttableRelay(const CuttableRelay&) = delete;
    CuttableRelay& operator=(const CuttableRelay&) = delete;

    uint16_t port() const { return mAcceptor.local_endpoint().port(); }

    /// Cuts the game side of the connection that came last; returns once it is cut.
    void CutNewest() {
        std::promise<void> done;
        asio::post(mLoop, [this, &done] {
            if (!mLinks.empty()) {
                std::shared_ptr<Link> link = mLinks.back();
                link->cut = true;
                asio::error_code ignored;
                link->game.shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
                link->game.close(ignored);
            }
            done.set_value();
        });
        done.get_future().wait();
    }

    /// How many connections the game has opened through the relay.
    size_t connectionCount() {
        std::promise<size_t> count;
        asio::post(mLoop, [this, &count] { count.set_value(mLinks.size()); });
        return count.get_future().get();
    }

private:
    static constexpr size_t CHUNK = 16 * 1024;

    struct Link {
        explicit Link(asio::io_context& loop) : game(loop), server(loop) {}
        asio::ip::tcp::socket game;
        asio::ip::tcp::socket server;
        std::array<uint8_t, CHUNK> fromGame{};
        std::array<uint8_t, CHUNK> fromServer{};
        bool cut = false;
    };

    void Accept() {
        auto link = std::make_shared<Link>(mLoop);
        mAcceptor.async_accept(link->game, [this, link](const asio::error_code& error) {
            if (error) {
                return;
            }
            asio::error_code failure;
            link->server.connect(mServer, failure);
            if (!failure) {
                mLinks.push_back(link);
                Pump(link, link->game, link->fromGame, link->server);
                Pump(link, link->server, link->fromServer, link->game);
            }
            Accept();
        });
    }

    // Copies one direction until its source ends; after a cut, what the server says is read and dropped.
    void Pump(const std::shared_ptr<Link>& link, asio::ip::tcp::socket& from, std::array<uint8_t, CHUNK>& buffer,
              asio::ip::tcp::socket& to) {
        from.async_read_some(asio::buffer(buffer),
                             [this, link, &from, &buffer, &to](const asio::error_code& error, size_t length) {
                                 if (error) {
                                     if (!link->cut) {
                                         asio::error_code ignored;
                                         to.close(ignored);
                                     }
                                     return;
                                 }
                                 if (link->cut) {
                                     Pump(link, from, buffer, to);
                                     return;
                                 }
                                 asio::error_code failure;
                                 asio::write(to, asio::buffer(buffer.data(), length), failure);
                                 Pump(link, from, buffer, to);
                             });
    }

    asio::io_context mLoop;
    asio::ip::tcp::endpoint mServer;
    asio::ip::tcp::acceptor mAcceptor;
    std::vector<std::shared_ptr<Link>> mLinks;
    std::thread mThread;
};

}  // namespace tl::test

/*
 * Stands on a loopback port as a PostgreSQL server without encryption, declining each SSL or GSS
 * encryption request with "N" and relaying the plain session to the real server. The constructor
 * binds port 0 so the system picks a free port, reads it back, and starts an acceptor thread. That
 * thread starts one session thread per client, each running serve. Every wait polls with a short
 * timeout and rechecks m_stop, so the destructor can set m_stop and then join every thread.
 * m_declined is atomic because session threads count into it while the test reads it.
 */
#include "tests/support/no_tls_relay.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <stdexcept>

namespace testsupport {

namespace {

constexpr int pollMs = 20; // how soon a session notices that the relay is going away

// Request codes of the PostgreSQL protocol's 8-byte messages that ask for encryption.
constexpr std::uint32_t sslRequest = 80877103;
constexpr std::uint32_t gssEncRequest = 80877104;

sockaddr_in loopback(int port)
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(std::uint16_t(port));
    // Port and address are stored in network byte order.
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

// Reads exactly `size` bytes; false when the peer closed, failed or the relay stops.
bool readAll(int fd, char *buffer, std::size_t size, const std::atomic<bool> &stop)
{
    // Polls before each read so that a silent peer never keeps the thread past m_stop. A poll
    // timeout or poll error just loops again, and stop is checked first on each turn.
    std::size_t got = 0;
    while (got < size) {
        pollfd polled{fd, POLLIN, 0};
        if (stop.load())
            return false;
        if (poll(&polled, 1, pollMs) <= 0)
            continue;
        const ssize_t n = read(fd, buffer + got, size - got);
        if (n <= 0)
            return false;
        got += std::size_t(n);
    }
    return true;
}

bool writeAll(int fd, const char *buffer, std::size_t size)
{
    // Loops over partial writes. There is no stop check here, so a peer that stops reading can
    // block it.
    std::size_t sent = 0;
    while (sent < size) {
        const ssize_t n = write(fd, buffer + sent, size - sent);
        if (n <= 0)
            return false;
        sent += std::size_t(n);
    }
    return true;
}

} // namespace

NoTlsRelay::NoTlsRelay(int serverPort) : m_serverPort(serverPort)
{
    m_listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address = loopback(0);
    if (m_listener < 0 ||
        bind(m_listener, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0 ||
        listen(m_listener, 16) != 0) {
        if (m_listener >= 0)
            close(m_listener);
        throw std::runtime_error("the relay without TLS could not listen");
    }
    socklen_t length = sizeof address;
    getsockname(m_listener, reinterpret_cast<sockaddr *>(&address), &length);
    m_port = ntohs(address.sin_port);
    m_acceptor = std::thread([this] { acceptLoop(); });
}

// Order matters. The acceptor is joined before m_mutex is taken, so no session is added while the
// sessions are joined. Sessions exit within one poll interval once m_stop is set.
NoTlsRelay::~NoTlsRelay()
{
    m_stop = true;
    m_acceptor.join();
    close(m_listener);
    std::lock_guard lock(m_mutex);
    for (std::thread &session : m_sessions)
        session.join();
}

void NoTlsRelay::acceptLoop()
{
    while (!m_stop.load()) {
        pollfd polled{m_listener, POLLIN, 0};
        if (poll(&polled, 1, pollMs) <= 0)
            continue;
        const int client = accept(m_listener, nullptr, nullptr);
        if (client < 0)
            continue;
        std::lock_guard lock(m_mutex);
        // The session closes its own client socket after serve returns, on every path.
        m_sessions.emplace_back([this, client] {
            serve(client);
            close(client);
        });
    }
}

void NoTlsRelay::serve(int client)
{
    // The first message of a session is 8 bytes long when it asks for encryption: a length
    // of 8 and a request code. Anything else starts the plain session itself.
    char first[8];
    // A client may ask more than once, for example GSSENCRequest and then SSLRequest after the
    // first "N". Each request is answered and counted.
    for (;;) {
        if (!readAll(client, first, sizeof first, m_stop))
            return;
        std::uint32_t length = 0;
        std::uint32_t code = 0;
        std::memcpy(&length, first, 4);
        std::memcpy(&code, first + 4, 4);
        // Both fields are compared in host order after ntohl. A length other than 8, or another
        // code, means these bytes open the startup message.
        if (ntohl(length) != 8 || (ntohl(code) != sslRequest && ntohl(code) != gssEncRequest))
            break;
        ++m_declined;
        if (!writeAll(client, "N", 1))
            return;
    }

    // At this point `first` holds the startup message's first 8 bytes, which were already read
    // from the client. They must reach the server before anything else is relayed.
    const int server = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in upstream = loopback(m_serverPort);
    if (server < 0 ||
        connect(server, reinterpret_cast<sockaddr *>(&upstream), sizeof upstream) != 0 ||
        !writeAll(server, first, sizeof first)) {
        if (server >= 0)
            close(server);
        return;
    }
    pollfd fds[2] = {{client, POLLIN, 0}, {server, POLLIN, 0}};
    bool open = true;
    while (open && !m_stop.load()) {
        if (poll(fds, 2, pollMs) <= 0)
            continue;
        for (int side = 0; side < 2 && open; ++side) {
            // Hang-up and error count as readable, so the read below returns 0 or fails and ends
            // the relay.
            if (!(fds[side].revents & (POLLIN | POLLHUP | POLLERR)))
                continue;
            char buffer[16384];
            const ssize_t n = read(fds[side].fd, buffer, sizeof buffer);
            // A closed peer (n == 0), a read error or a failed write ends both directions at once.
            open = n > 0 && writeAll(fds[1 - side].fd, buffer, std::size_t(n));
        }
    }
    // Only the upstream socket is closed here, because the session thread closes the client.
    close(server);
}

} // namespace testsupport

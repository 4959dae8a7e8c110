/*
 * Relays loopback TCP connections to the database server on one thread that owns every connection
 * pair and every queued byte. Other threads reach it only through a command slot guarded by
 * m_mutex, plus atomics for the delay and the round-trip count. send posts a command and spins
 * until m_done moves, so cutAll, acceptAgain and the destructor return only after run has acted.
 * Each pass of run takes the command, ppolls the listener and both sockets of each pair, accepts
 * new pairs, queues what it read with a due time, then writes what is due and drops pairs that
 * closed. listen rebinds the same port after a refusal, so clients can reconnect to the same
 * number.
 */
#include "tests/support/tcp_proxy.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <deque>
#include <string>
#include <stdexcept>
#include <utility>
#include <vector>

namespace testsupport {

namespace {

sockaddr_in loopback(int port)
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(std::uint16_t(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

} // namespace

// m_port is still 0 at the first listen, so the system picks the port. Later calls to listen bind
// that same port again.
TcpProxy::TcpProxy(int serverPort) : m_serverPort(serverPort)
{
    m_listener = listen();
    sockaddr_in bound{};
    socklen_t length = sizeof bound;
    getsockname(m_listener, reinterpret_cast<sockaddr *>(&bound), &length);
    m_port = ntohs(bound.sin_port);
    m_thread = std::thread([this] { run(); });
}

TcpProxy::~TcpProxy()
{
    send(Command::Stop);
    m_thread.join();
}

int TcpProxy::listen()
{
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    const int yes = 1;
    // SO_REUSEADDR lets the port be bound again after a cut, even while old connections linger in
    // TIME_WAIT.
    setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address = loopback(m_port);
    if (bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0 ||
        ::listen(fd, 16) != 0) {
        close(fd);
        throw std::runtime_error("the test relay could not listen");
    }
    return fd;
}

void TcpProxy::cutAll(bool refuseNew) { send(refuseNew ? Command::CutAndRefuse : Command::Cut); }

void TcpProxy::acceptAgain() { send(Command::Accept); }

// m_done is read before the command is posted, so the acknowledgement of an earlier command can't
// be taken for this one.
void TcpProxy::send(Command command)
{
    const int before = m_done.load();
    {
        std::lock_guard lock(m_mutex);
        m_command = command;
    }
    // run picks up a command within one poll wait (at most 10 ms), and this loop checks every 2
    // ms.
    while (m_done.load() == before)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
}

void TcpProxy::setDelay(std::chrono::microseconds eachWay)
{
    // Only chunks read after this call get the new delay; chunks already queued keep their due
    // times.
    m_delayMicroseconds = eachWay.count();
}

namespace {

using Clock = std::chrono::steady_clock;

// What was read from one side, to be written to the other once it is due.
struct Chunk
{
    Clock::time_point due;
    std::string bytes;
};

// One connection through the relay.
struct Pair
{
    int client = -1;
    int server = -1;
    std::deque<Chunk> toServer;
    std::deque<Chunk> toClient;
    // The server's last answer has reached the program: what it sends next starts a
    // new round trip.
    bool answered = true;
};

bool writeAll(int fd, const std::string &bytes)
{
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = write(fd, bytes.data() + written, bytes.size() - written);
        if (n <= 0)
            return false;
        written += std::size_t(n);
    }
    return true;
}

} // namespace

void TcpProxy::run()
{
    std::vector<Pair> pairs;
    auto closePair = [](Pair &pair) {
        close(pair.client);
        close(pair.server);
    };
    // Queued bytes of every pair are dropped without being written.
    auto cut = [&] {
        for (Pair &pair : pairs)
            closePair(pair);
        pairs.clear();
    };
    for (;;) {
        Command command;
        {
            std::lock_guard lock(m_mutex);
            command = std::exchange(m_command, Command::None);
        }
        if (command != Command::None) {
            if (command == Command::Stop) {
                cut();
                // m_done is raised only after every socket is closed, so the destructor's join
                // follows a finished shutdown.
                if (m_listener >= 0)
                    close(m_listener);
                ++m_done;
                return;
            }
            if (command == Command::Cut || command == Command::CutAndRefuse)
                cut();
            if (command == Command::CutAndRefuse && m_listener >= 0) {
                close(m_listener);
                m_listener = -1;
            }
            // Accept while already listening changes nothing but is still acknowledged, so
            // acceptAgain never hangs.
            if (command == Command::Accept && m_listener < 0)
                m_listener = listen();
            ++m_done;
        }

        // Wait for traffic, a command, or the next chunk that falls due.
        auto wait = std::chrono::microseconds(10'000);
        // The wait shrinks to the earliest due chunk. A chunk due in 3 ms gives a 3 ms wait, and
        // an overdue one gives 0. With nothing queued the wait stays 10 ms, which bounds how long
        // a command waits.
        const auto now = Clock::now();
        for (const Pair &pair : pairs)
            for (const auto *queue : {&pair.toServer, &pair.toClient})
                if (!queue->empty())
                    wait = std::min(wait,
                                    std::max(std::chrono::microseconds(0),
                                             std::chrono::duration_cast<std::chrono::microseconds>(
                                                 queue->front().due - now)));
        std::vector<pollfd> fds;
        if (m_listener >= 0)
            fds.push_back({m_listener, POLLIN, 0});
        for (const Pair &pair : pairs) {
            fds.push_back({pair.client, POLLIN, 0});
            fds.push_back({pair.server, POLLIN, 0});
        }
        // The wait is at most 10,000 µs, so tv_nsec is at most 10,000,000 ns, well below one
        // second.
        const timespec timeout{0, long(wait.count()) * 1000};
        const int ready = ppoll(fds.data(), nfds_t(fds.size()), &timeout, nullptr);
        const auto delay = std::chrono::microseconds(m_delayMicroseconds.load());
        // A pair accepted in this pass has no pollfd entries, so the read loop stops at the count
        // taken before the accept.
        const std::size_t polledPairs = pairs.size();
        // `next` becomes 1 when the listener entry was checked, and it is the index of the first
        // pair's entries.
        std::size_t next = 0;
        if (ready > 0 && m_listener >= 0 && (fds[next++].revents & POLLIN)) {
            const int client = accept(m_listener, nullptr, nullptr);
            const int server = socket(AF_INET, SOCK_STREAM, 0);
            sockaddr_in upstream = loopback(m_serverPort);
            if (client >= 0 &&
                connect(server, reinterpret_cast<sockaddr *>(&upstream), sizeof upstream) == 0) {
                const int yes = 1;
                setsockopt(client, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
                setsockopt(server, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
                Pair pair;
                pair.client = client;
                pair.server = server;
                pairs.push_back(std::move(pair));
            } else {
                if (client >= 0)
                    close(client);
                close(server);
            }
        }
        // Take what arrived; a pair whose either side closed is closed whole, once what
        // it had read is passed on.
        std::vector<bool> open(pairs.size(), true);
        for (std::size_t p = 0; ready > 0 && p < polledPairs; ++p) {
            for (int side = 0; side < 2 && open[p]; ++side) {
                // With the listener polled, pair p's client sits at index 1+2p and its server at
                // 2+2p; for p = 1 those are 3 and 4.
                const pollfd &polledFd = fds[next + 2 * p + std::size_t(side)];
                if (!(polledFd.revents & (POLLIN | POLLHUP | POLLERR)))
                    continue;
                Pair &pair = pairs[p];
                char buffer[16384];
                const ssize_t n =
                    read(side == 0 ? pair.client : pair.server, buffer, sizeof buffer);
                if (n <= 0) {
                    open[p] = false;
                    continue;
                }
                // Only the first client read after an answer was delivered counts. Several
                // requests sent before any answer come back count as one round trip.
                if (side == 0 && pair.answered) {
                    ++m_roundTrips;
                    pair.answered = false;
                }
                (side == 0 ? pair.toServer : pair.toClient)
                    .push_back({Clock::now() + delay, std::string(buffer, std::size_t(n))});
            }
        }
        // Pass on what is due (everything of a pair that is closing).
        const auto passedOn = Clock::now();
        std::vector<Pair> alive;
        for (std::size_t p = 0; p < pairs.size(); ++p) {
            Pair &pair = pairs[p];
            bool ok = true;
            for (int side = 0; side < 2 && ok; ++side) {
                auto &queue = side == 0 ? pair.toServer : pair.toClient;
                while (ok && !queue.empty() && (!open[p] || queue.front().due <= passedOn)) {
                    ok = writeAll(side == 0 ? pair.server : pair.client, queue.front().bytes);
                    queue.pop_front();
                    // Any chunk delivered to the client marks the pair as answered, so the
                    // client's next bytes open a new round trip.
                    if (side == 1)
                        pair.answered = true;
                }
            }
            // A pair stays only if every write succeeded and neither side closed. Otherwise both
            // of its sockets are closed.
            if (ok && open[p])
                alive.push_back(std::move(pair));
            else
                closePair(pair);
        }
        pairs = std::move(alive);
    }
}

} // namespace testsupport

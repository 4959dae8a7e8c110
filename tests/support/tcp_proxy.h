#pragma once

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

namespace testsupport {

// A TCP relay on 127.0.0.1 between the program and the database server. A test uses it
// to play a server restart (every connection through it is cut, new ones are refused for
// a while, then taken again on the same port), to play a server far away (everything it
// passes waits a while in each direction) and to count the round trips the program
// makes: each time the program sends after the server's answer reached it is one more.
class TcpProxy final
{
public:
    explicit TcpProxy(int serverPort);
    ~TcpProxy();
    TcpProxy(const TcpProxy &) = delete;
    TcpProxy &operator=(const TcpProxy &) = delete;

    int port() const { return m_port; }
    // Cuts every connection through the relay; with `refuseNew`, new ones are refused
    // until `acceptAgain`.
    void cutAll(bool refuseNew);
    void acceptAgain();

    // Holds what passes for `eachWay` in each direction: a round trip takes twice that.
    void setDelay(std::chrono::microseconds eachWay);
    // Round trips through the relay since it started or since the last reset, over
    // every connection (the opening of a connection itself not counted).
    long long roundTrips() const { return m_roundTrips.load(); }
    void resetRoundTrips() { m_roundTrips = 0; }

private:
    enum class Command { None, Cut, CutAndRefuse, Accept, Stop };
    void run();
    void send(Command command);
    int listen();

    int m_serverPort;
    int m_port = 0;
    int m_listener = -1;
    std::mutex m_mutex;
    Command m_command = Command::None;
    std::atomic<int> m_done{0};
    std::atomic<long long> m_delayMicroseconds{0};
    std::atomic<long long> m_roundTrips{0};
    std::thread m_thread;
};

} // namespace testsupport

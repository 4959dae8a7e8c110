#pragma once

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

namespace testsupport {

// A listener on 127.0.0.1 that stands for a PostgreSQL server without TLS in front of the
// real one: it answers a client's request for encryption (SSLRequest, and GSSENCRequest)
// with "N", as such a server does, and relays the plain session that may follow to the
// server on `serverPort`.
class NoTlsRelay final
{
public:
    explicit NoTlsRelay(int serverPort);
    ~NoTlsRelay();
    NoTlsRelay(const NoTlsRelay &) = delete;
    NoTlsRelay &operator=(const NoTlsRelay &) = delete;

    int port() const { return m_port; }
    // How many requests for encryption were declined so far.
    int declined() const { return m_declined.load(); }

private:
    void acceptLoop();
    void serve(int client);

    int m_serverPort;
    int m_port = 0;
    int m_listener = -1;
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_declined{0};
    std::mutex m_mutex; // guards m_sessions
    std::vector<std::thread> m_sessions;
    std::thread m_acceptor;
};

} // namespace testsupport

#pragma once

#include "dbaccess/result.h"
#include "dbaccess/value.h"

#include <any>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dbaccess {

// The program's one ODBC connection. Every text sent on it is one round trip to the
// server and runs as one transaction: a text of several statements (separated by ";")
// counts whole or, when one of them fails, not at all.
class Connection final
{
public:
    Connection();
    ~Connection();
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    // Throws dbaccess::Error with the driver's message when the connection fails.
    void open(const std::string &connectionString);
    bool isOpen() const;
    // True when the driver knows the connection to the server is gone (the server
    // restarted, or the session was ended), or nothing is open.
    bool isDead() const;
    void close();

    static constexpr long loginTimeoutSeconds = 10;

    // Sends `sql` (one statement or several) with `parameters` bound to its "?" marks,
    // and the reads waiting to go along, in one round trip. Gives one result per
    // statement of `sql`; the results of the reads sent along are kept until a record
    // set opens them. Throws dbaccess::Error when any of them fails.
    std::vector<Result> send(std::string_view sql, const std::vector<Value> &parameters = {});

    // A read (one statement) to send along with the next text sent on this connection,
    // after it, in the same round trip. Its result is kept for the record set that opens
    // the same text with the same parameters, which then sends nothing. A kept result
    // is forgotten as soon as anything else is sent, since it may be out of date then.
    // A read that is waiting already, or kept and not opened yet, is not asked again.
    void sendAlong(std::string sql, std::vector<Value> parameters = {});
    // The kept result of a read sent along, taken out; nothing when there is none.
    std::optional<Result> takeKept(std::string_view sql, const std::vector<Value> &parameters);

    // What a reader learnt on this connection and keeps for its next read, in the
    // reader's own shape; forgotten whenever the connection closes (or opens again).
    std::any &memo() { return m_memo; }

private:
    struct Read
    {
        std::string sql;
        std::vector<Value> parameters;
        Result result;
    };

    void *m_dbc = nullptr;
    std::vector<Read> m_along; // waiting to be sent
    std::vector<Read> m_kept;  // sent along, not opened yet
    std::any m_memo;
};

} // namespace dbaccess

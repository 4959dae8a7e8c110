/*
 * Runs SQL texts over one ODBC connection and turns every result into Result values. execute binds
 * the parameters as wide text, runs the text, describes each result's columns and reads each cell
 * by its column kind. send puts the reads queued by sendAlong after the caller's own text, so one
 * round trip serves them all. The caller gets back only its own results; the others wait in m_kept
 * until takeKept claims them or the next send drops them.
 */
#include "dbaccess/connection.h"

#include "dbaccess/error.h"
#include "dbaccess/odbc_call.h"
#include "dbaccess/odbc_text.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <utility>

namespace dbaccess {

using odbc::lowered;

namespace {

// Reads a whole text column, in as many pieces as it needs.
std::optional<std::string> readText(SQLHSTMT stmt, SQLUSMALLINT column)
{
    // Reads in pieces: SQLGetData answers SQL_SUCCESS_WITH_INFO while more remains, and
    // SQL_NO_DATA once an earlier call took the last piece.
    std::basic_string<SQLWCHAR> text;
    SQLWCHAR buffer[2048];
    for (;;) {
        SQLLEN indicator = 0;
        const SQLRETURN rc =
            SQLGetData(stmt, column, SQL_C_WCHAR, buffer, sizeof buffer, &indicator);
        if (rc == SQL_NO_DATA)
            break;
        odbc::check(rc, SQL_HANDLE_STMT, stmt, "could not read a text field");
        if (indicator == SQL_NULL_DATA)
            return std::nullopt;
        // One slot holds the terminating zero, so a full piece is 2047 characters. A known shorter
        // rest is taken exactly: an indicator of 100 bytes with a two-byte SQLWCHAR gives 50
        // characters.
        const std::size_t capacity = sizeof buffer / sizeof buffer[0] - 1;
        std::size_t got = capacity;
        if (indicator != SQL_NO_TOTAL && std::size_t(indicator) / sizeof(SQLWCHAR) < capacity)
            got = std::size_t(indicator) / sizeof(SQLWCHAR);
        text.append(buffer, got);
        if (rc == SQL_SUCCESS)
            break;
    }
    // The pieces are joined before the conversion, so a character split across two pieces converts
    // whole.
    return odbc::toUtf8(text.data(), text.size());
}

std::optional<std::string> readAscii(SQLHSTMT stmt, SQLUSMALLINT column)
{
    // A single read of at most 511 characters plus the terminating zero, used for numbers and
    // truth values.
    char buffer[512];
    SQLLEN indicator = 0;
    const SQLRETURN rc = SQLGetData(stmt, column, SQL_C_CHAR, buffer, sizeof buffer, &indicator);
    odbc::check(rc, SQL_HANDLE_STMT, stmt, "could not read a field");
    if (indicator == SQL_NULL_DATA)
        return std::nullopt;
    // A number longer than the buffer would be read cut short: refuse it instead.
    if (rc == SQL_SUCCESS_WITH_INFO)
        throw Error("a number of more than " + std::to_string(sizeof buffer - 1) +
                    " characters cannot be read");
    return std::string(buffer);
}

Decimal decimalFromText(const std::string &text)
{
    // Text that Decimal::parse rejects goes through a double and may lose exactness; text that is
    // neither a decimal nor a double throws.
    if (auto exact = Decimal::parse(text))
        return *exact;
    double value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc())
        throw Error("the value '" + text + "' is not a number");
    return Decimal::fromDouble(value);
}

Value readCell(SQLHSTMT stmt, SQLUSMALLINT column, const Result::Column &described)
{
    // Truth values are read as text; any text but the four listed, such as "0" or "f", gives 0.
    if (described.typeName == "bool" || described.sqlType == SQL_BIT) {
        const auto text = readAscii(stmt, column);
        if (!text)
            return {};
        const bool truth = *text == "1" || *text == "t" || *text == "true" || *text == "TRUE";
        return Value(truth ? 1 : 0);
    }
    switch (described.sqlType) {
    case SQL_TINYINT:
    case SQL_SMALLINT:
    case SQL_INTEGER:
    case SQL_BIGINT: {
        // Every integer kind goes into 64 bits, so no width is lost.
        SQLBIGINT number = 0;
        SQLLEN indicator = 0;
        odbc::check(SQLGetData(stmt, column, SQL_C_SBIGINT, &number, 0, &indicator),
                    SQL_HANDLE_STMT, stmt, "could not read an integer field");
        return indicator == SQL_NULL_DATA ? Value() : Value(std::int64_t(number));
    }
    case SQL_NUMERIC:
    case SQL_DECIMAL:
    case SQL_REAL:
    case SQL_FLOAT:
    case SQL_DOUBLE: {
        const auto text = readAscii(stmt, column);
        return text ? Value(decimalFromText(*text)) : Value();
    }
    case SQL_TYPE_DATE: {
        SQL_DATE_STRUCT date{};
        SQLLEN indicator = 0;
        odbc::check(SQLGetData(stmt, column, SQL_C_TYPE_DATE, &date, sizeof date, &indicator),
                    SQL_HANDLE_STMT, stmt, "could not read a date field");
        if (indicator == SQL_NULL_DATA)
            return {};
        return Value(Date::fromYmd(date.year, date.month, date.day));
    }
    case SQL_TYPE_TIMESTAMP: {
        SQL_TIMESTAMP_STRUCT ts{};
        SQLLEN indicator = 0;
        odbc::check(SQLGetData(stmt, column, SQL_C_TYPE_TIMESTAMP, &ts, sizeof ts, &indicator),
                    SQL_HANDLE_STMT, stmt, "could not read a timestamp field");
        if (indicator == SQL_NULL_DATA)
            return {};
        // Seconds since midnight: 13:05:09 gives 13*3600+5*60+9 = 47109. Fractions of a second are
        // dropped.
        return Value(Timestamp{Date::fromYmd(ts.year, ts.month, ts.day),
                               ts.hour * 3600 + ts.minute * 60 + ts.second});
    }
    default: {
        auto text = readText(stmt, column);
        return text ? Value(std::move(*text)) : Value();
    }
    }
}

std::string textAttribute(SQLHSTMT stmt, SQLUSMALLINT column, SQLUSMALLINT field)
{
    // The reported byte count can exceed the buffer when the name is cut, so the count is capped
    // at 255 characters.
    SQLWCHAR text[256] = {};
    SQLSMALLINT bytes = 0;
    odbc::check(SQLColAttributeW(stmt, column, field, text, sizeof text, &bytes, nullptr),
                SQL_HANDLE_STMT, stmt, "could not read the result columns");
    return odbc::toUtf8(text, std::min<std::size_t>(std::size_t(bytes) / sizeof(SQLWCHAR), 255));
}

// The columns of the current result. Only the name, the kind of type and the server's
// name of the type are asked for: asking the driver for the exact type, the nullability
// or the table of a column makes it read the table's description from the catalogue
// first, one more round trip for each table it has not described yet.
std::vector<Result::Column> describeColumns(SQLHSTMT stmt, SQLSMALLINT count)
{
    std::vector<Result::Column> columns;
    for (SQLUSMALLINT c = 1; c <= SQLUSMALLINT(count); ++c) {
        Result::Column column;
        column.name = textAttribute(stmt, c, SQL_DESC_NAME);
        column.lowerName = lowered(column.name);
        column.typeName = lowered(textAttribute(stmt, c, SQL_DESC_LOCAL_TYPE_NAME));
        SQLLEN kind = 0;
        odbc::check(SQLColAttributeW(stmt, c, SQL_DESC_TYPE, nullptr, 0, nullptr, &kind),
                    SQL_HANDLE_STMT, stmt, "could not read the result columns");
        // A datetime kind is then narrowed by the type name. One that is neither "date" nor starts
        // with "timestamp" is read as text.
        column.sqlType = short(kind);
        // Dates and timestamps share one kind; the type's name tells them apart.
        if (kind == SQL_DATETIME)
            column.sqlType = column.typeName.starts_with("timestamp") ? SQL_TYPE_TIMESTAMP
                             : column.typeName == "date"             ? SQL_TYPE_DATE
                                                                      : SQL_VARCHAR;
        columns.push_back(std::move(column));
    }
    return columns;
}

// Binds the values to the statement's "?" marks as wide text (or NULL), which the
// statement casts to each column's type. The buffers must outlive the execution.
struct BoundParameters
{
    // ODBC reads these buffers when the statement runs. Reserving texts up front keeps each
    // text.data() from moving as later texts are added, and sizing lengths once keeps each
    // &lengths[i] in place.
    std::vector<std::basic_string<SQLWCHAR>> texts;
    std::vector<SQLLEN> lengths;

    BoundParameters(SQLHSTMT stmt, const std::vector<Value> &values)
    {
        texts.reserve(values.size());
        lengths.resize(values.size());
        for (std::size_t i = 0; i < values.size(); ++i) {
            texts.push_back(odbc::toWide(values[i].toText()));
            auto &text = texts.back();
            // A NULL still binds its text, but the length SQL_NULL_DATA makes the driver send
            // NULL.
            lengths[i] =
                values[i].isNull() ? SQL_NULL_DATA : SQLLEN(text.size() * sizeof(SQLWCHAR));
            // The declared size must be at least 1, even for an empty text.
            const SQLULEN size = std::max<SQLULEN>(1, text.size());
            odbc::check(SQLBindParameter(stmt, SQLUSMALLINT(i + 1), SQL_PARAM_INPUT, SQL_C_WCHAR,
                                         SQL_WVARCHAR, size, 0, text.data(),
                                         SQLLEN(text.size() * sizeof(SQLWCHAR)), &lengths[i]),
                        SQL_HANDLE_STMT, stmt, "could not bind a statement parameter");
        }
    }
};

// Runs the text and reads every result it gives, in the order of its statements.
std::vector<Result> execute(SQLHDBC dbc, std::string_view sql, const std::vector<Value> &parameters)
{
    odbc::Statement stmt(dbc);
    // bound lives until execute returns, past the execution that reads its buffers.
    BoundParameters bound(stmt.get(), parameters);
    auto wide = odbc::toWide(sql);
    SQLRETURN rc = SQLExecDirectW(stmt.get(), wide.data(), SQLINTEGER(wide.size()));
    // A first statement that changed no row (an UPDATE that matched nothing) answers "no
    // data": it has a result all the same, without rows, and the driver manager tells
    // only how many columns it has.
    const bool firstChangedNothing = rc == SQL_NO_DATA;
    if (!firstChangedNothing)
        odbc::check(rc, SQL_HANDLE_STMT, stmt.get(), "the statement failed");
    std::vector<Result> results;
    for (;;) {
        Result result;
        SQLSMALLINT count = 0;
        odbc::check(SQLNumResultCols(stmt.get(), &count), SQL_HANDLE_STMT, stmt.get(),
                    "could not read the result");
        // That first result is only counted, not described. count is zeroed so it is handled as a
        // change: no rows are fetched and its row count is read.
        if (results.empty() && firstChangedNothing) {
            result.columns.resize(std::size_t(count));
            count = 0;
        } else {
            result.columns = describeColumns(stmt.get(), count);
        }
        // A result without columns is a change; an unknown (negative) row count is stored as 0.
        if (count == 0) {
            SQLLEN changed = 0;
            SQLRowCount(stmt.get(), &changed);
            result.changed = changed < 0 ? 0 : changed;
        }
        // Cells are appended row by row in column order, so zero-based row r, column c is at r
        // times the column count plus c.
        while (count > 0) {
            const SQLRETURN fetched = SQLFetch(stmt.get());
            if (fetched == SQL_NO_DATA)
                break;
            odbc::check(fetched, SQL_HANDLE_STMT, stmt.get(), "could not read a result row");
            for (SQLUSMALLINT c = 1; c <= SQLUSMALLINT(count); ++c)
                result.cells.push_back(readCell(stmt.get(), c, result.columns[c - 1]));
            ++result.rows;
        }
        results.push_back(std::move(result));
        // Moves to the next statement's result. SQL_NO_DATA means every result has been read; a
        // later statement's failure throws here.
        rc = SQLMoreResults(stmt.get());
        if (rc == SQL_NO_DATA)
            return results;
        odbc::check(rc, SQL_HANDLE_STMT, stmt.get(), "the statement failed");
    }
}

// The text without the blanks and semicolons it ends with, so that texts join into one
// without empty statements between them.
std::string_view trimmed(std::string_view sql)
{
    // "SELECT 1; \n" becomes "SELECT 1"; a text of only blanks and semicolons becomes empty.
    const auto end = sql.find_last_not_of(" \t\r\n;");
    return end == std::string_view::npos ? std::string_view() : sql.substr(0, end + 1);
}

} // namespace

Connection::Connection() = default;

Connection::~Connection() { close(); }

void Connection::open(const std::string &connectionString)
{
    // Opening again first closes, which also drops the queued and kept reads and the memo.
    close();
    SQLHDBC dbc = SQL_NULL_HDBC;
    const SQLHENV env = odbc::environment();
    odbc::check(SQLAllocHandle(SQL_HANDLE_DBC, env, &dbc), SQL_HANDLE_ENV, env,
                "could not prepare a database connection");
    // A server that does not answer fails the connection after a while instead of
    // holding the window for the system's own time-out.
    SQLSetConnectAttrW(dbc, SQL_ATTR_LOGIN_TIMEOUT, reinterpret_cast<SQLPOINTER>(loginTimeoutSeconds),
                       0);
    auto wide = odbc::toWide(connectionString);
    const SQLRETURN rc = SQLDriverConnectW(dbc, nullptr, wide.data(), SQLSMALLINT(wide.size()),
                                           nullptr, 0, nullptr, SQL_DRIVER_NOPROMPT);
    if (!SQL_SUCCEEDED(rc)) {
        const odbc::Diagnostics detail = odbc::diagnostics(SQL_HANDLE_DBC, dbc);
        SQLFreeHandle(SQL_HANDLE_DBC, dbc);
        throw Error(detail.message.empty() ? "the database connection could not be opened"
                                           : detail.message,
                    detail.sqlState);
    }
    // Set only after a successful connect, so a failed open leaves isOpen false.
    m_dbc = dbc;
}

bool Connection::isDead() const
{
    if (!m_dbc)
        return true;
    SQLUINTEGER dead = SQL_CD_FALSE;
    const SQLRETURN rc = SQLGetConnectAttrW(m_dbc, SQL_ATTR_CONNECTION_DEAD, &dead, 0, nullptr);
    // When the driver cannot answer, the connection counts as alive.
    return SQL_SUCCEEDED(rc) && dead == SQL_CD_TRUE;
}

bool Connection::isOpen() const { return m_dbc != nullptr; }

void Connection::close()
{
    m_along.clear();
    m_kept.clear();
    m_memo.reset();
    if (!m_dbc)
        return;
    SQLDisconnect(m_dbc);
    SQLFreeHandle(SQL_HANDLE_DBC, m_dbc);
    m_dbc = nullptr;
}

std::vector<Result> Connection::send(std::string_view sql, const std::vector<Value> &parameters)
{
    if (!m_dbc)
        throw Error("the database connection is not open");
    // Kept results go before anything new is sent, since this text may change what they read.
    m_kept.clear();
    std::vector<Read> along = std::exchange(m_along, {});
    // A text that is itself waiting to go along is sent once.
    std::erase_if(along, [&](const Read &read) {
        return read.sql == sql && read.parameters == parameters;
    });
    // The values follow the texts' order, so the "?" marks match. The caller's 2 marks plus a
    // read's 1 mark give 3 values, the third for the read.
    std::string text(trimmed(sql));
    std::vector<Value> values = parameters;
    for (const Read &read : along) {
        text += ";\n";
        text += trimmed(read.sql);
        values.insert(values.end(), read.parameters.begin(), read.parameters.end());
    }
    std::vector<Result> results = execute(static_cast<SQLHDBC>(m_dbc), text, values);
    // Results come in statement order, so the reads' results are the last ones. Two own statements
    // and one read give 3 results: 0 and 1 are returned, 2 is kept.
    if (results.size() < along.size())
        throw Error("the reads sent along gave fewer results than were asked for");
    const std::size_t own = results.size() - along.size();
    for (std::size_t i = 0; i < along.size(); ++i)
        m_kept.push_back({std::move(along[i].sql), std::move(along[i].parameters),
                          std::move(results[own + i])});
    results.resize(own);
    return results;
}

void Connection::sendAlong(std::string sql, std::vector<Value> parameters)
{
    // A read is matched by its exact text and parameter values.
    const auto same = [&](const Read &read) {
        return read.sql == sql && read.parameters == parameters;
    };
    if (std::any_of(m_along.begin(), m_along.end(), same) ||
        std::any_of(m_kept.begin(), m_kept.end(), same))
        return;
    m_along.push_back({std::move(sql), std::move(parameters), {}});
}

std::optional<Result> Connection::takeKept(std::string_view sql,
                                           const std::vector<Value> &parameters)
{
    const auto kept = std::find_if(m_kept.begin(), m_kept.end(), [&](const Read &read) {
        return read.sql == sql && read.parameters == parameters;
    });
    // A kept result is taken once; after it is erased, opening the same text again sends it.
    if (kept == m_kept.end())
        return std::nullopt;
    Result result = std::move(kept->result);
    m_kept.erase(kept);
    return result;
}

} // namespace dbaccess

/*
 * Runs statements through a Connection and holds each statement's result whole, moving a row
 * position over its row-major cells. open stores the text and its parameters. fetch sends them, or
 * takes a result the connection kept, and queues the results of later statements for nextResult.
 * An updatable set opened with a SELECT waits to fetch until rows, counts or fields are asked for,
 * and addNew may read only the column list. addNew and setField collect values in m_pending;
 * update turns them into an INSERT … RETURNING or an UPDATE by id and then copies the write into
 * the held result.
 */
#include "dbaccess/record_set.h"

#include "dbaccess/connection.h"
#include "dbaccess/error.h"
#include "dbaccess/odbc_call.h"
#include "dbaccess/odbc_text.h"

#include <algorithm>
#include <cctype>

namespace dbaccess {

using odbc::lowered;

namespace {

// Leading blanks and opening parentheses are skipped, so "(SELECT …" counts; only the first six
// letters are compared.
bool startsWithSelect(std::string_view sql)
{
    const auto first = sql.find_first_not_of(" \t\r\n(");
    return first != std::string_view::npos && lowered(sql.substr(first, 6)) == "select";
}

// The table an updatable SELECT reads: the name after its first " from ".
std::string tableOf(std::string_view sql)
{
    // Searches a lowered copy but cuts the name from the original text, so its letter case is
    // kept. Example: "SELECT * FROM Stock.Items WHERE id=3" gives "Stock.Items". Only " from "
    // with single spaces around it is found; when there is none, the set has no table.
    const std::string lower = lowered(sql);
    const auto from = lower.find(" from ");
    if (from == std::string::npos)
        return {};
    std::size_t i = lower.find_first_not_of(' ', from + 6);
    const std::size_t start = i;
    while (i < lower.size() &&
           (std::isalnum(static_cast<unsigned char>(lower[i])) || lower[i] == '_' || lower[i] == '.'))
        ++i;
    return std::string(sql.substr(start, i - start));
}

// Doubles each embedded double quote so that a column name enters the statement as one identifier:
// a"b becomes "a""b".
std::string quotedIdentifier(const std::string &name)
{
    std::string quoted = "\"";
    for (char c : name) {
        quoted += c;
        if (c == '"')
            quoted += '"';
    }
    return quoted + "\"";
}

// Only letters, digits, underscores and spaces pass, so a type name such as "character varying"
// can go unquoted into a CAST.
bool isPlainTypeName(const std::string &name)
{
    return !name.empty() && std::all_of(name.begin(), name.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '_' || c == ' ';
    });
}

} // namespace

RecordSet::RecordSet(Connection &connection, Access access)
    : m_connection(connection), m_access(access)
{
}

void RecordSet::open(std::string_view sql) { open(sql, {}); }

void RecordSet::open(std::string_view sql, const std::vector<Value> &parameters)
{
    if (m_open)
        throw Error("the record set is already open");
    // Every piece of state from an earlier use is reset here, because close does not keep the text
    // or the table.
    m_sql = std::string(sql);
    m_parameters = parameters;
    m_result = {};
    m_later.clear();
    m_position = 0;
    m_fetched = false;
    m_addingNew = false;
    m_table.clear();
    // The SELECT is not sent yet: the set is open with m_fetched false, so the first recordCount,
    // field or nextResult call fetches it.
    if (m_access == Access::Updatable && startsWithSelect(sql)) {
        m_table = tableOf(sql);
        m_open = true;
        return;
    }
    fetch();
}

void RecordSet::fetch()
{
    std::deque<Result> results;
    // A result sent earlier along with another statement is used when text and parameters match.
    // Otherwise the text is sent now and may give several results.
    if (auto kept = m_connection.takeKept(m_sql, m_parameters))
        results.push_back(std::move(*kept));
    else
        for (Result &result : m_connection.send(m_sql, m_parameters))
            results.push_back(std::move(result));
    // The first result becomes current and the rest wait in order; when there is no result at all,
    // the set holds an empty Result with no columns.
    m_result = results.empty() ? Result() : std::move(results.front());
    if (!results.empty())
        results.pop_front();
    m_later = std::move(results);
    m_position = 0;
    m_fetched = true;
    // A single statement that returns no rows leaves the set closed.
    m_open = !m_result.columns.empty() || !m_later.empty();
}

bool RecordSet::nextResult()
{
    requireOpen();
    // On a deferred set, the first nextResult fetches first and then moves to the second
    // statement's result.
    if (!m_fetched)
        fetch();
    if (m_later.empty())
        return false;
    m_result = std::move(m_later.front());
    m_later.pop_front();
    m_position = 0;
    return true;
}

// Wraps the text as a subquery with LIMIT 0, so the server returns column names and types but no
// rows, with the same parameters bound to the same marks.
void RecordSet::fetchColumnsOnly()
{
    // Only the column names and types are wanted: ask for no rows at all.
    auto results =
        m_connection.send("SELECT * FROM (" + m_sql + ") AS columns_only LIMIT 0", m_parameters);
    m_result = results.empty() ? Result() : std::move(results.front());
    m_position = 0;
    m_fetched = false; // the rows themselves are still to be read if asked for
}

std::int64_t RecordSet::execute(std::string_view sql, const std::vector<Value> &parameters)
{
    if (m_open)
        throw Error("the record set is already open");
    // The changed counts of every statement in the text are added up; the set's own state is not
    // touched.
    const auto results = m_connection.send(sql, parameters);
    std::int64_t changed = 0;
    for (const Result &result : results)
        changed += result.changed;
    return changed;
}

void RecordSet::close()
{
    // Also drops pending values, so an addNew or setField that was not followed by update is lost.
    m_open = false;
    m_fetched = false;
    m_addingNew = false;
    m_pending.clear();
    m_result = {};
    m_later.clear();
    m_position = 0;
}

void RecordSet::requireOpen() const
{
    if (!m_open)
        throw Error("the record set is not open");
}

void RecordSet::requireUpdatable() const
{
    requireOpen();
    if (m_access != Access::Updatable)
        throw Error("the record set is read-only");
    // The table is empty when the text was not a SELECT or no " from " was found in it.
    if (m_table.empty())
        throw Error("the record set reads no single table to write to");
}

std::size_t RecordSet::recordCount()
{
    requireOpen();
    if (!m_fetched)
        fetch();
    // This is where a deferred set fetches; the moves, eof and the field lookups call it for that
    // reason.
    return m_result.rows;
}

void RecordSet::moveFirst()
{
    recordCount();
    m_position = 0;
}

void RecordSet::moveNext()
{
    // The position stops at the row count, so moveNext past the last row leaves eof true.
    if (recordCount() > m_position)
        ++m_position;
}

bool RecordSet::eof() { return m_position >= recordCount(); }

int RecordSet::fieldCount()
{
    recordCount();
    return int(m_result.columns.size());
}

std::string RecordSet::fieldName(int ordinal)
{
    if (ordinal < 0 || ordinal >= fieldCount())
        throw Error("no field number " + std::to_string(ordinal));
    return m_result.columns[ordinal].name;
}

int RecordSet::ordinalOf(std::string_view name)
{
    // Columns already read by fetchColumnsOnly are used without running the full query, so
    // setField after addNew costs no fetch.
    if (m_result.columns.empty())
        recordCount();
    const std::string lower = lowered(name);
    for (std::size_t i = 0; i < m_result.columns.size(); ++i)
        if (m_result.columns[i].lowerName == lower)
            return int(i);
    throw Error("the result has no field named " + std::string(name));
}

bool RecordSet::hasField(std::string_view name)
{
    recordCount();
    const std::string lower = lowered(name);
    return std::any_of(m_result.columns.begin(), m_result.columns.end(),
                       [&](const Result::Column &column) { return column.lowerName == lower; });
}

const Value &RecordSet::currentCell(int ordinal)
{
    if (eof())
        throw Error("no current row");
    if (ordinal < 0 || ordinal >= int(m_result.columns.size()))
        throw Error("no field number " + std::to_string(ordinal));
    // The cells are row-major: with 3 columns, row 2 field 1 is cell 2*3+1 = 7.
    return m_result.cells[m_position * m_result.columns.size() + std::size_t(ordinal)];
}

const Value &RecordSet::field(int ordinal)
{
    recordCount();
    return currentCell(ordinal);
}

const Value &RecordSet::field(std::string_view name)
{
    recordCount();
    return currentCell(ordinalOf(name));
}

void RecordSet::addNew()
{
    requireUpdatable();
    if (m_result.columns.empty())
        fetchColumnsOnly();
    m_addingNew = true;
    // One empty slot per column. A column that is never assigned is left out of the INSERT, so the
    // database gives it its default.
    m_pending.assign(m_result.columns.size(), std::nullopt);
}

void RecordSet::setField(std::string_view name, Value value)
{
    requireUpdatable();
    // Changing an existing row needs a current row. Values assigned earlier stay pending until
    // update or close.
    if (!m_addingNew) {
        if (eof())
            throw Error("no current row to change");
        if (m_pending.size() != m_result.columns.size())
            m_pending.assign(m_result.columns.size(), std::nullopt);
    }
    m_pending[std::size_t(ordinalOf(name))] = std::move(value);
}

std::string RecordSet::castFor(int ordinal) const
{
    // Every value travels as text; the statement turns it into the column's type.
    const Result::Column &column = m_result.columns[std::size_t(ordinal)];
    std::string type;
    // A column the server calls bool is cast to boolean, whatever ODBC type it is read as.
    if (column.typeName == "bool" || column.sqlType == SQL_BIT) {
        type = "boolean";
    } else {
        switch (column.sqlType) {
        case SQL_TINYINT:
        case SQL_SMALLINT:
        case SQL_INTEGER:
        case SQL_BIGINT:
            // All integer widths share one cast, and all exact and approximate numbers share
            // another; the column then stores the value in its own type.
            type = "bigint";
            break;
        case SQL_NUMERIC:
        case SQL_DECIMAL:
        case SQL_REAL:
        case SQL_FLOAT:
        case SQL_DOUBLE:
            type = "numeric";
            break;
        case SQL_TYPE_DATE:
        case SQL_DATE:
            type = "date";
            break;
        case SQL_TYPE_TIMESTAMP:
        case SQL_TIMESTAMP:
            type = "timestamp";
            break;
        default:
            // Example: a column of type "uuid" gets CAST(? AS uuid); a type name with any other
            // character gets text.
            type = isPlainTypeName(column.typeName) ? column.typeName : "text";
        }
    }
    return "CAST(? AS " + type + ")";
}

void RecordSet::update()
{
    requireUpdatable();
    if (m_addingNew)
        insertPendingRow();
    else
        updateCurrentRow();
    // If the write throws, this line is not reached and the pending values stay.
    m_pending.clear();
}

void RecordSet::insertPendingRow()
{
    std::string names;
    std::string marks;
    std::vector<Value> values;
    for (std::size_t c = 0; c < m_result.columns.size(); ++c) {
        // Only assigned columns are named; a slot holding a null Value still counts as assigned.
        if (!m_pending[c])
            continue;
        names += (names.empty() ? "" : ",") + quotedIdentifier(m_result.columns[c].name);
        marks += (marks.empty() ? "" : ",") + castFor(int(c));
        values.push_back(*m_pending[c]);
    }
    // The stored row is read back in the set's own columns, whatever the SELECT named.
    std::string returning;
    for (const Result::Column &column : m_result.columns)
        returning += (returning.empty() ? "" : ",") + quotedIdentifier(column.name);
    // With nothing assigned, DEFAULT VALUES stores a row made entirely of defaults.
    const std::string sql = names.empty()
                                ? "INSERT INTO " + m_table + " DEFAULT VALUES RETURNING " + returning
                                : "INSERT INTO " + m_table + " (" + names + ") VALUES (" + marks +
                                      ") RETURNING " + returning;

    auto results = m_connection.send(sql, values);
    if (results.empty() || results.front().rows != 1)
        throw Error("the new row could not be read back");

    // The row as stored, with the id the database gave it, becomes the current row;
    // a set opened only to add rows then holds the rows written through it.
    if (!m_fetched) {
        // A deferred set never read its rows, so it keeps only the rows inserted through it; cells
        // left over from a column-only result are dropped.
        m_result.cells.clear();
        m_result.rows = 0;
        m_fetched = true;
    }
    const Result &stored = results.front();
    m_result.cells.insert(m_result.cells.end(), stored.cells.begin(), stored.cells.end());
    // The new row goes at the end and becomes current: with 4 rows held, the position becomes 4
    // and the count becomes 5.
    m_position = m_result.rows++;
    m_addingNew = false;
}

void RecordSet::updateCurrentRow()
{
    if (eof())
        throw Error("no current row to write");
    // The result must have a column named id; otherwise ordinalOf throws before anything is sent.
    const int idColumn = ordinalOf("id");
    std::string assignments;
    std::vector<Value> values;
    for (std::size_t c = 0; c < m_pending.size(); ++c) {
        if (!m_pending[c])
            continue;
        assignments += (assignments.empty() ? "" : ",") +
                       quotedIdentifier(m_result.columns[c].name) + "=" + castFor(int(c));
        values.push_back(*m_pending[c]);
    }
    // With nothing assigned, no statement is sent.
    if (values.empty())
        return;
    // The id goes last, to match the WHERE mark that follows the SET marks.
    values.push_back(currentCell(idColumn));
    m_connection.send(
        "UPDATE " + m_table + " SET " + assignments + " WHERE id=" + castFor(idColumn), values);
    // The held row takes the values as they were sent; the row is not read back.
    for (std::size_t c = 0; c < m_pending.size(); ++c)
        if (m_pending[c])
            m_result.cells[m_position * m_result.columns.size() + c] = *m_pending[c];
}

} // namespace dbaccess

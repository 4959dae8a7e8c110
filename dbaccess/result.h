#pragma once

#include "dbaccess/value.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace dbaccess {

// What one statement gave back, held whole on the client.
struct Result
{
    struct Column
    {
        std::string name;
        std::string lowerName;
        std::string typeName; // the server's name of the type: "int4", "bool", "date", …
        short sqlType = 0;    // the ODBC type the value is read as
    };

    std::vector<Column> columns; // none: the statement returns no rows
    std::vector<Value> cells;    // row-major, columns.size() per row
    std::size_t rows = 0;
    std::int64_t changed = 0; // rows an INSERT, UPDATE or DELETE without RETURNING changed
};

} // namespace dbaccess

#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dbaccess {

// The six values of brontalo.ini, one per line, in file order, and the optional
// settings that may follow the empty seventh line.
struct SettingsFile
{
    std::string hostname;
    std::string port;
    std::string dbuser;
    std::string pword;
    std::string dbname;
    std::string company;
    // Optional settings from "Name=value" lines after the empty seventh line; empty when
    // the file does not name them. ({} lets a brace list give only the six values.)
    std::string openLines{}; // "invoice" or "delivery"
    std::string sslMode{};   // disable, allow, prefer, require, verify-ca, verify-full

    bool operator==(const SettingsFile &) const = default;
};

inline constexpr std::string_view settingsFileName = "brontalo.ini";

// The names of the optional lines and the values each takes, as the file writes them.
// Both are read without regard to case and with the blanks around them ignored.
inline constexpr std::string_view openLinesName = "OpenLines";
inline constexpr std::array<std::string_view, 2> openLinesValues{"invoice", "delivery"};
// psqlODBC's own values of its SSLmode attribute; without the line the driver's default.
inline constexpr std::string_view sslModeName = "SSLmode";
inline constexpr std::array<std::string_view, 6> sslModeValues{
    "disable", "allow", "prefer", "require", "verify-ca", "verify-full"};

// A settings file as read, with one sentence for each optional line that could not be
// used, naming the line by its number and text.
struct ParsedSettings
{
    SettingsFile settings;
    std::vector<std::string> problems;
};

// Lines 1 to 6 are the six values: a line ends at CR LF, a lone CR or a lone LF; missing
// lines read as empty text, values are not trimmed. Every later line is either blank or an
// optional "Name=value" line; an empty value leaves the setting unset. A line of another
// form, an unknown name or value, or a name given twice becomes a problem and sets
// nothing.
ParsedSettings parseSettings(std::string_view text);
// The settings alone, for readers that need only the six values.
SettingsFile parseSettingsText(std::string_view text);
// The file as the setup tool writes it: six values each followed by CR LF, then CR LF,
// then one "Name=value" line (CR LF) for each optional setting that is set.
std::string settingsFileText(const SettingsFile &settings);

// Nothing when the file cannot be opened for reading.
std::optional<ParsedSettings> readSettings(const std::filesystem::path &path);
std::optional<SettingsFile> readSettingsFile(const std::filesystem::path &path);
// Writes the file readable and writable by its owner only, since it holds a password:
// through a temporary file in the same folder that is then renamed over the old one, so
// that the old file stays whole until the new one is complete. Throws dbaccess::Error
// saying why when it cannot be written, when a value holds a line break (each value is
// one line), or when an optional setting holds a value it does not take; the old file is
// then left as it was.
void writeSettingsFile(const std::filesystem::path &path, const SettingsFile &settings);

// The ERP company id of line 6: its leading number rounded half to even, or 0 when
// that lies outside the 16-bit range.
std::int16_t companyIdOf(const SettingsFile &settings);

// The driver the connection string names.
inline constexpr std::string_view driverAttribute = "Driver={PostgreSQL Unicode};";

// How the program has the driver work, whatever the machine's driver defaults are:
//   CommLog=0, Debug=0   no log file of the driver's traffic on each desk (but see
//                        keepDriverLogsOff in dbaccess/odbc_call.cpp for the close);
//   UseDeclareFetch=0    a result comes whole in the answer to its query, instead of a
//                        cursor fetched 100 rows at a time, one round trip each;
//   Protocol=7.4-0       the driver sends no SAVEPOINT of its own before a statement in a
//                        transaction (a round trip each): a text the program sends is one
//                        transaction that a failing statement undoes whole;
//   pqopt=…              the session plans without parallel workers, which cost more to
//                        start than they save on the program's short reads on a server the
//                        ERP's users share; set in the login, so it costs no round trip.
inline constexpr std::string_view driverLogsOff = "CommLog=0;Debug=0;";
inline constexpr std::string_view driverSettings =
    "UseDeclareFetch=0;Protocol=7.4-0;"
    "pqopt={options='-c max_parallel_workers_per_gather=0'};";

// The ODBC connection string for the "PostgreSQL Unicode" driver: the six settings, the
// driver settings above, and "SSLmode=" at the end only when the settings name an SSL mode. A value
// holding ";", "{" or "}" is wrapped in braces with "}" doubled, so that it cannot add or change
// attributes; other values go in unchanged.
std::string connectionString(const SettingsFile &settings);

} // namespace dbaccess

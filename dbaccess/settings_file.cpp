/*
 * Reads, checks and writes the program's settings file: six fixed lines, an empty line, then
 * optional Name=value lines whose names and values come from the optionalSettings table.
 * parseSettings collects one problem per bad line instead of stopping. writeSettingsFile refuses
 * any value the parser would read back differently, then replaces the file through a temporary
 * file. connectionString builds an ODBC connection string from the same settings, putting braces
 * around values that need them.
 */
#include "dbaccess/settings_file.h"

#include "dbaccess/error.h"
#include "dbaccess/leading_number.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <span>

#include <stdlib.h> // mkstemp
#include <unistd.h>

namespace dbaccess {

namespace {

// An optional setting: its name in the file, its field and the values it takes.
struct OptionalSetting
{
    std::string_view name;
    // A pointer to a SettingsFile member, so one table entry drives reading, writing and checking
    // of that setting.
    std::string SettingsFile::*field;
    // The accepted spellings; a value read from the file is stored in this spelling, whatever its
    // letter case.
    std::span<const std::string_view> values;
    const char *what; // how a message names it
};

// Settings are written and listed in messages in this order.
const OptionalSetting optionalSettings[] = {
    {openLinesName, &SettingsFile::openLines, openLinesValues, "open lines setting"},
    {sslModeName, &SettingsFile::sslMode, sslModeValues, "SSL mode"},
};

bool sameIgnoringCase(std::string_view a, std::string_view b)
{
    // Only ASCII A–Z are folded; every other byte, including those of UTF-8 characters, must match
    // exactly.
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [&](char x, char y) { return lower(x) == lower(y); });
}

std::string_view withoutBlanks(std::string_view text)
{
    // Trims only spaces and tabs; a text made only of blanks becomes empty.
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// "a, b or c"
std::string listed(std::span<const std::string_view> words, const char *lastJoin = " or ")
{
    // Example: {"a","b","c"} gives "a, b or c"; one word gives that word; no words give "".
    std::string text;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (i > 0)
            text += i + 1 == words.size() ? lastJoin : ", ";
        text += words[i];
    }
    return text;
}

// The lines of the text; a line ends at CR LF, a lone CR or a lone LF.
std::vector<std::string_view> linesOf(std::string_view text)
{
    std::vector<std::string_view> lines;
    std::size_t i = 0;
    while (i < text.size()) {
        // Example: "a\r\nb\rc\n" gives "a", "b" and "c". A final line break adds no empty last
        // line, but "a\n\nb" keeps its empty middle line.
        const std::size_t end = text.find_first_of("\r\n", i);
        if (end == std::string_view::npos) {
            lines.push_back(text.substr(i));
            break;
        }
        lines.push_back(text.substr(i, end - i));
        i = end + 1;
        if (text[end] == '\r' && i < text.size() && text[i] == '\n')
            ++i;
    }
    return lines;
}

// 'Line 8 "SSLmode=on"', the text cut short (at a character's start) when it is long.
std::string namedLine(std::size_t number, std::string_view line)
{
    constexpr std::size_t longest = 60;
    std::string shown(line);
    if (shown.size() > longest) {
        std::size_t cut = longest;
        // Backs up over continuation bytes so that the cut never splits a multi-byte character
        // before the ellipsis is added.
        while (cut > 0 && (static_cast<unsigned char>(shown[cut]) & 0xC0) == 0x80)
            --cut;
        shown = shown.substr(0, cut) + "\u2026";
    }
    return "Line " + std::to_string(number) + " \"" + shown + "\"";
}

} // namespace

ParsedSettings parseSettings(std::string_view text)
{
    // A UTF-8 byte-order mark in front of the first line is not part of the host name.
    if (text.substr(0, 3) == "\xEF\xBB\xBF")
        text.remove_prefix(3);
    const std::vector<std::string_view> lines = linesOf(text);

    ParsedSettings parsed;
    SettingsFile &s = parsed.settings;
    // The first six lines fill these fields in order, whatever they hold; a shorter file leaves
    // the remaining fields empty.
    std::string *six[] = {&s.hostname, &s.port, &s.dbuser, &s.pword, &s.dbname, &s.company};
    for (std::size_t i = 0; i < std::size(six) && i < lines.size(); ++i)
        *six[i] = lines[i];

    // The seventh line is written empty; a setting found there is read like any later one.
    std::size_t givenOn[std::size(optionalSettings)] = {};
    // Blank lines are skipped, so the empty separating line needs no special handling.
    for (std::size_t i = std::size(six); i < lines.size(); ++i) {
        const std::string_view line = lines[i];
        if (withoutBlanks(line).empty())
            continue;
        // Messages count lines from 1.
        const std::size_t number = i + 1;
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) {
            parsed.problems.push_back(namedLine(number, line) +
                                      ": after the sixth line each line is empty or "
                                      "Name=value.");
            continue;
        }
        // Only the first "=" splits the line, so a value may itself contain "=". Name and value
        // are trimmed of spaces and tabs.
        const std::string_view name = withoutBlanks(line.substr(0, equals));
        const std::string_view value = withoutBlanks(line.substr(equals + 1));
        const auto known =
            std::find_if(std::begin(optionalSettings), std::end(optionalSettings),
                         [&](const OptionalSetting &o) { return sameIgnoringCase(o.name, name); });
        if (known == std::end(optionalSettings)) {
            std::string_view names[std::size(optionalSettings)];
            std::transform(std::begin(optionalSettings), std::end(optionalSettings), names,
                           [](const OptionalSetting &o) { return o.name; });
            parsed.problems.push_back(
                namedLine(number, line) + ": there is no setting \"" + std::string(name) +
                "\"; the settings after the sixth line are " + listed(names, " and ") + ".");
            continue;
        }
        // Holds the line on which each setting first appeared, or 0 if it has not appeared yet;
        // line numbers start at 1, so 0 never names a real line.
        std::size_t &earlier = givenOn[std::size_t(known - std::begin(optionalSettings))];
        if (earlier != 0) {
            parsed.problems.push_back(namedLine(number, line) + ": " + std::string(known->name) +
                                      " is already given on line " + std::to_string(earlier) + ".");
            continue;
        }
        // Recorded before the value is checked, so a repeated setting is reported even when its
        // first line had an empty or bad value.
        earlier = number;
        // An empty value leaves the setting unset.
        if (value.empty())
            continue;
        const auto taken =
            std::find_if(known->values.begin(), known->values.end(),
                         [&](std::string_view v) { return sameIgnoringCase(v, value); });
        if (taken == known->values.end()) {
            parsed.problems.push_back(namedLine(number, line) + ": " + std::string(known->name) +
                                      " takes " + listed(known->values) + ".");
            continue;
        }
        // Stores the table's spelling rather than the file's.
        s.*known->field = *taken;
    }
    return parsed;
}

SettingsFile parseSettingsText(std::string_view text)
{
    // Drops the problems and keeps whatever settings were read.
    return parseSettings(text).settings;
}

std::string settingsFileText(const SettingsFile &settings)
{
    std::string text;
    for (const std::string *value : {&settings.hostname, &settings.port, &settings.dbuser,
                                     &settings.pword, &settings.dbname, &settings.company}) {
        text += *value;
        text += "\r\n";
    }
    // Writes the empty seventh line, then only the optional settings that are set, every line
    // ending in CR LF.
    text += "\r\n";
    for (const OptionalSetting &o : optionalSettings) {
        const std::string &value = settings.*o.field;
        if (!value.empty())
            text += std::string(o.name) + "=" + value + "\r\n";
    }
    return text;
}

std::optional<ParsedSettings> readSettings(const std::filesystem::path &path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    // Read in binary mode, so line ends reach linesOf as they were written.
    const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    // Only a read error counts; reaching the end of the file is normal.
    if (file.bad())
        return std::nullopt;
    return parseSettings(text);
}

std::optional<SettingsFile> readSettingsFile(const std::filesystem::path &path)
{
    auto parsed = readSettings(path);
    if (!parsed)
        return std::nullopt;
    return std::move(parsed->settings);
}

void writeSettingsFile(const std::filesystem::path &path, const SettingsFile &settings)
{
    // Each value is one line of the file: a line break inside one would shift every
    // later value to another meaning.
    const std::pair<const char *, const std::string *> values[] = {
        {"host name", &settings.hostname}, {"port", &settings.port},
        {"user name", &settings.dbuser},   {"password", &settings.pword},
        {"database", &settings.dbname},    {"company", &settings.company}};
    // Every check runs before any file is touched, so a refused value leaves the old file as it
    // was.
    for (const auto &[field, value] : values)
        if (value->find_first_of("\r\n") != std::string::npos)
            throw Error(std::string("Nothing was saved: the ") + field +
                        " holds a line break, which " + std::string(settingsFileName) +
                        " cannot keep.");
    // An optional setting is written only as a value the program reads back (none holds a
    // line break).
    for (const OptionalSetting &o : optionalSettings) {
        const std::string &value = settings.*o.field;
        // Compared exactly, letter case included, unlike reading: only a spelling from the table
        // is written.
        if (!value.empty() && std::find(o.values.begin(), o.values.end(), value) == o.values.end())
            throw Error("Nothing was saved: the " + std::string(o.what) + " \"" + value +
                        "\" is not " + listed(o.values) + ".");
    }

    // Always throws, naming the step and the system's error text.
    const auto fail = [&](const char *step, int error) {
        throw Error("Could not save " + path.string() + " while " + step + ": " +
                    std::strerror(error));
    };

    // mkstemp creates the file with mode 0600 whatever the umask.
    std::string temporary =
        (path.parent_path() / ("." + path.filename().string() + ".XXXXXX")).string();
    // mkstemp fills in the X's in place, hence the writable string. The temporary file lies beside
    // the target under a dot name, so the rename stays within one directory.
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0)
        fail("creating a temporary file", errno);
    const auto abandon = [&](const char *step, int error) {
        ::unlink(temporary.c_str());
        fail(step, error);
    };

    const std::string text = settingsFileText(settings);
    std::size_t written = 0;
    // A write may store fewer bytes than asked, so the loop continues from where it stopped; a
    // write interrupted by a signal is retried.
    while (written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n > 0) {
            written += std::size_t(n);
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else {
            const int error = n < 0 ? errno : EIO; // a write of nothing would loop for ever
            ::close(fd);
            abandon("writing the temporary file", error);
        }
    }
    // Syncs before the rename so the new content is on disk before it takes the file's name. The
    // descriptor is closed whatever fsync returned, and a failed close also abandons the save.
    const int flushError = ::fsync(fd) == 0 ? 0 : errno;
    const int closeError = ::close(fd) == 0 ? 0 : errno;
    if (flushError != 0 || closeError != 0)
        abandon("flushing to disk", flushError != 0 ? flushError : closeError);
    // rename swaps the file in a single step, so a reader sees the old file or the new one and
    // never a partly written one.
    if (::rename(temporary.c_str(), path.c_str()) != 0)
        abandon("replacing the old file", errno);
}

std::int16_t companyIdOf(const SettingsFile &settings)
{
    // Uses the company line's leading number, rounded half to even, or 0 when there is none or it
    // does not fit in 16 bits: "12 Main" gives 12.
    return leadingInt16(settings.company).value_or(0);
}

namespace {

std::string attributeValue(const std::string &value)
{
    // A value without ; { or } is used as it is; any other value is braced, with each } doubled:
    // a;b}c becomes {a;b}}c}.
    if (value.find_first_of(";{}") == std::string::npos)
        return value;
    std::string quoted = "{";
    for (char c : value) {
        quoted += c;
        if (c == '}')
            quoted += '}';
    }
    quoted += '}';
    return quoted;
}

} // namespace

std::string connectionString(const SettingsFile &settings)
{
    // The logs-off attribute goes into every connection string as well; the SSL mode is added only
    // when it is set.
    std::string text =
        std::string(driverAttribute) + "Server=" + attributeValue(settings.hostname) +
        ";Port=" + attributeValue(settings.port) + ";Database=" + attributeValue(settings.dbname) +
        ";Uid=" + attributeValue(settings.dbuser) + ";Pwd=" + attributeValue(settings.pword) + ";" +
        std::string(driverLogsOff) + std::string(driverSettings);
    if (!settings.sslMode.empty())
        text += std::string(sslModeName) + "=" + attributeValue(settings.sslMode) + ";";
    return text;
}

} // namespace dbaccess

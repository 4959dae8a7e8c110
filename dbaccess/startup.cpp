/*
 * Opens the program's one database connection at start, and opens it again later. connectAtStartup
 * moves to the program folder, reads the settings file there by its bare name, stops before
 * connecting when any optional line was unusable, and otherwise opens the connection. Each failure
 * comes back as a status with a message for the user, and only dbaccess::Error from the open is
 * caught. The settings are stored in the Database only after a successful open, so reconnect opens
 * with exactly the settings that last worked.
 */
#include "dbaccess/startup.h"

#include "dbaccess/error.h"

#include <system_error>

namespace dbaccess {

void Database::reconnect()
{
    // Every record set built on the connection is closed first, so none is left on the session
    // being replaced.
    for (RecordSet *rs : {&rsMain, &rsAux, &rsEdit})
        rs->close();
    connection.open(connectionString(settings));
}

StartupOutcome connectAtStartup(const std::filesystem::path &programFolder, Database &database)
{
    StartupOutcome outcome;
    std::error_code ignored;
    // A failed change of folder is ignored; the read below then looks in the current folder as it
    // stands, and a failure there reports programFolder.
    std::filesystem::current_path(programFolder, ignored);

    const auto parsed = readSettings(settingsFileName);
    if (!parsed) {
        outcome.status = StartupOutcome::Status::NoSettingsFile;
        outcome.message = "The settings file " + std::string(settingsFileName) +
                          " could not be read in " + programFolder.string() +
                          ". Run BrontaloSetup to write it.";
        return outcome;
    }
    const SettingsFile &settings = parsed->settings;
    // These are filled before the problem check, so BadSettings and ConnectionFailed outcomes
    // still carry the settings and company id.
    outcome.settings = settings;
    outcome.companyId = companyIdOf(settings);

    // A setting the program does not understand may be one the user relies on (an SSL
    // mode misspelt), so the program does not start without it.
    if (!parsed->problems.empty()) {
        outcome.status = StartupOutcome::Status::BadSettings;
        outcome.message = "The settings file " + (programFolder / settingsFileName).string() +
                          " holds " + (parsed->problems.size() == 1 ? "a line" : "lines") +
                          " that Brontalo cannot use:\n";
        for (const std::string &problem : parsed->problems)
            outcome.message += "\n" + problem;
        outcome.message += "\n\nCorrect or remove " +
                           std::string(parsed->problems.size() == 1 ? "it" : "them") +
                           ", or run BrontaloSetup to write the settings again.";
        return outcome;
    }

    try {
        database.connection.open(connectionString(settings));
    } catch (const Error &error) {
        outcome.status = StartupOutcome::Status::ConnectionFailed;
        // The message names every connection value except the password; the SSL mode appears only
        // when the file sets one.
        outcome.message =
            "The database could not be reached at server \"" + settings.hostname + "\", port " +
            settings.port + " (database \"" + settings.dbname + "\", user \"" + settings.dbuser +
            "\"" + (settings.sslMode.empty() ? "" : ", SSL mode " + settings.sslMode) + ").\n\n" +
            error.what() + "\n\nRun BrontaloSetup to check and write the connection settings.";
        return outcome;
    }
    database.settings = settings;
    outcome.status = StartupOutcome::Status::Connected;
    return outcome;
}

} // namespace dbaccess

#pragma once

#include "data/erp.h"
#include "dbaccess/date.h"
#include "widgets/messages.h"
#include "tools/guide/window_driver.h"

#include <QString>
#include <QStringList>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace dbaccess {
struct Database;
}
class FrmMain;
struct Global;
class MarkedPicture;

// One run of the guide's pictures: the database the windows work on, where the
// settings file lies (the setup dialog shows it) and where the pictures go.
class GuideRun final
{
public:
    GuideRun(dbaccess::Database &database, data::Erp erp, dbaccess::Date today,
             std::filesystem::path settingsFolder, QString pictureFolder);
    ~GuideRun();

    // A new main window on the database, started as the program starts it, in the
    // screen's top left corner; the window before it is closed. Every picture starts
    // from here, so that none depends on where another left the window.
    WindowDriver &startMainWindow();
    // No main window any more (for a picture of another program's window).
    void closeMainWindow();
    // Writes a picture by its name in the guide ("queue" → …/queue.png). A window that
    // said something in a message box since it was started is not what the guide shows:
    // then nothing is written and the step fails with what it said.
    void save(const MarkedPicture &picture, const QString &name);
    // Fails the step with what the window said in message boxes, if it said anything.
    void checkNothingSaid() const;

    const std::filesystem::path &settingsFolder() const { return m_settingsFolder; }

private:
    // What the windows say in message boxes is kept, and questions are answered No.
    class Said final : public Messages
    {
    public:
        void problem(QWidget *, const QString &message) override { said << message; }
        bool confirm(QWidget *, const QString &question) override
        {
            said << question;
            return false;
        }
        void notify(QWidget *, Icon, const QString &message) override { said << message; }
        QStringList said;
    };

    Said m_said;
    dbaccess::Database &m_database;
    data::Erp m_erp;
    dbaccess::Date m_today;
    std::filesystem::path m_settingsFolder;
    QString m_pictureFolder;
    std::unique_ptr<Global> m_global;
    std::unique_ptr<FrmMain> m_window;
    std::unique_ptr<WindowDriver> m_driver;
};

// A picture of the guide: its name (also its file name) and how it is made. A step that
// cannot be made yet says why and makes nothing (returns false).
struct GuideStep
{
    const char *name;
    bool (*make)(GuideRun &run);
};

// Every picture the guide can have, in the order of a planner's day; later ones find the
// database as the earlier ones left it (a line routed, a job started).
const std::vector<GuideStep> &guideSteps();

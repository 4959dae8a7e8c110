// Brontalo: starts up against the database named in brontalo.ini and shows the main window.
#include "dbaccess/startup.h"
#include "mainwindow/frm_main.h"
#include "mainwindow/scaled_main_window.h"
#include "mainwindow/startup_sequence.h"
#include "mainwindow/window_state.h"
#include "platform/fonts.h"
#include "widgets/messages.h"

#include <QApplication>
#include <QMessageBox>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // Message boxes and tool tips in the window's face and size, not the desktop's.
    QApplication::setFont(uiFont(9));
    QApplication::setOverrideCursor(Qt::WaitCursor);

    Global g;
    g.currentDate = dbaccess::Date::today();
    dbaccess::Database database;
    const auto outcome = dbaccess::connectAtStartup(
        QCoreApplication::applicationDirPath().toStdString(), database);
    if (outcome.status == dbaccess::StartupOutcome::Status::NoSettingsFile) {
        std::fprintf(stderr, "Brontalo: %s\n", outcome.message.c_str());
        return 1;
    }
    if (outcome.status == dbaccess::StartupOutcome::Status::BadSettings ||
        outcome.status == dbaccess::StartupOutcome::Status::ConnectionFailed) {
        QApplication::restoreOverrideCursor();
        QApplication::beep();
        QMessageBox::critical(nullptr, QStringLiteral("Brontalo"),
                              QString::fromStdString(outcome.message));
        return outcome.status == dbaccess::StartupOutcome::Status::BadSettings ? 4 : 2;
    }
    g.database = &database;
    g.erp = data::erpOfSettings(outcome.settings);

    auto *window = new FrmMain(g);
    const auto host = hostMainWindow(window);
    if (!prepareMainWindow(g, *window))
        return 3; // not an Odoo database: said once, nothing created in it
    host->showFitted();
    QApplication::restoreOverrideCursor();
    return app.exec();
}

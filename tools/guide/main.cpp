// brontalo_guide_pictures: makes the pictures of docs/guide.md from the real windows.
//   brontalo_guide_pictures SETTINGS_FOLDER PICTURE_FOLDER STEP...
// SETTINGS_FOLDER holds the brontalo.ini of the database to work on (a copy of the demo
// shop: the steps change its data); each STEP is a picture's name (guide_steps.cpp).
// Run under a display (scripts/guide-pictures.sh runs it under Xvfb).
#include "data/erp.h"
#include "dbaccess/startup.h"
#include "tools/guide/guide_steps.h"

#include <QApplication>
#include <QDir>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <unistd.h>

namespace {

// A step that hangs (a dialog that waits for a press nobody makes) ends the run with
// the step's name instead of stalling the script.
std::atomic<const char *> runningStep{"start"};
constexpr auto stepTimeLimit = std::chrono::seconds(60);

void watch()
{
    std::thread([] {
        const char *seen = nullptr;
        for (;;) {
            const char *step = runningStep.load();
            if (step == seen) {
                std::fprintf(stderr, "guide pictures: the step %s did not finish\n", step);
                std::fflush(stderr);
                _exit(3);
            }
            seen = step;
            std::this_thread::sleep_for(stepTimeLimit);
        }
    }).detach();
}

const GuideStep *stepNamed(const QString &name)
{
    for (const GuideStep &step : guideSteps())
        if (name == QLatin1String(step.name))
            return &step;
    return nullptr;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 4) {
        std::fprintf(stderr, "usage: %s SETTINGS_FOLDER PICTURE_FOLDER STEP...\nsteps:",
                     argv[0]);
        for (const GuideStep &step : guideSteps())
            std::fprintf(stderr, " %s", step.name);
        std::fprintf(stderr, "\n");
        return 2;
    }
    for (int i = 3; i < args.size(); ++i) {
        if (!stepNamed(args[i])) {
            std::fprintf(stderr, "guide pictures: there is no step %s\n", qPrintable(args[i]));
            return 2;
        }
    }
    // Before the start makes the settings folder the current one.
    const QString pictures = QDir(args[2]).absolutePath();
    const std::filesystem::path settingsFolder = QDir(args[1]).absolutePath().toStdString();

    dbaccess::Database database;
    const auto outcome = dbaccess::connectAtStartup(settingsFolder, database);
    if (outcome.status != dbaccess::StartupOutcome::Status::Connected) {
        std::fprintf(stderr, "guide pictures: %s\n", outcome.message.c_str());
        return 1;
    }
    watch();

    GuideRun run(database, data::erpOfSettings(outcome.settings), dbaccess::Date::today(),
                 settingsFolder, pictures);
    int failed = 0;
    for (int i = 3; i < args.size(); ++i) {
        const GuideStep *step = stepNamed(args[i]);
        runningStep = step->name;
        try {
            if (step->make(run))
                std::printf("  %s.png\n", step->name);
        } catch (const std::exception &error) {
            std::fprintf(stderr, "guide pictures: %s: %s\n", step->name, error.what());
            failed = 1;
        }
        std::fflush(stdout);
    }
    runningStep = "end";
    return failed;
}

#pragma once

#include "widgets/messages.h"

#include <QApplication>
#include <QString>

#include <cstdio>
#include <exception>
#include <stdexcept>

// Runs a benchmark of the real main window offscreen. Any message the window would
// show means a fault, since the figures would then be wrong: it ends the benchmark with
// the message and a non-zero exit code.
namespace bench {

class FailOnAnyMessage final : public Messages
{
public:
    FailOnAnyMessage() { Messages::install(this); }
    ~FailOnAnyMessage() override { Messages::install(nullptr); }
    void problem(QWidget *, const QString &message) override { fail(message); }
    void notify(QWidget *, Icon, const QString &message) override { fail(message); }
    bool confirm(QWidget *, const QString &) override { return true; }

private:
    [[noreturn]] static void fail(const QString &message)
    {
        throw std::runtime_error("the window reported: " + message.toStdString());
    }
};

template <typename Work> int runOffscreen(int argc, char *argv[], const char *name, Work work)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    FailOnAnyMessage messages;
    try {
        work();
    } catch (const std::exception &error) {
        std::fprintf(stderr, "%s: %s\n", name, error.what());
        return 1;
    }
    return 0;
}

} // namespace bench

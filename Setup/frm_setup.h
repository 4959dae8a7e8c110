#pragma once

#include "dbaccess/settings_file.h"

#include <QDialog>

#include <filesystem>
#include <functional>

class QComboBox;
class QLineEdit;
class QPushButton;
class ResultLabel;

// The dialog of BrontaloSetup: six boxes for the connection values and the ERP company,
// two choices (the open-line rule and the SSL mode), "Test Connection", which tries them
// against the database, and "Save", which writes them to brontalo.ini. It opens with the
// values of an existing brontalo.ini. Test and Save use the same values, each box's text
// with the blanks around it removed, so what the test approved is what the main program
// reads. Enter in a box runs neither button; closing with values that are not saved asks
// first.
class FrmSetup final : public QDialog
{
    Q_OBJECT

public:
    // Reads from and saves into `folder`: the program's own folder, where the main program
    // looks.
    explicit FrmSetup(std::filesystem::path folder = programFolder(), QWidget *parent = nullptr);

    // The folder of the running executable.
    static std::filesystem::path programFolder();

    // The values of the six boxes, trimmed, and of the two choices.
    dbaccess::SettingsFile typedSettings() const;

    // btnSave: writes brontalo.ini and says so in lblResult, or in red why it could not.
    void Save();
    // OKButton: opens a connection of its own, reads the company's name, shows the outcome
    // in lblResult and closes what it opened, however the test ends.
    void TestConnection();

    QLineEdit *txtHostname = nullptr;
    QLineEdit *txtPort = nullptr;
    QLineEdit *txtUsername = nullptr;
    QLineEdit *txtPword = nullptr;
    QLineEdit *txtDbname = nullptr;
    QLineEdit *txtCompany = nullptr;
    QComboBox *cmbOpenLines = nullptr;
    QComboBox *cmbSslMode = nullptr;
    QPushButton *OKButton = nullptr;
    QPushButton *btnSave = nullptr;
    ResultLabel *lblResult = nullptr;

public slots:
    // Esc and the close button: closes, after asking when typed values are not saved.
    void reject() override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QLineEdit *makeBox(const char *name, const QString &accessibleName, const QRect &place,
                       const QString &initialText);
    QComboBox *makeChoice(const char *name, const QString &accessibleName, const QRect &place);
    // Fills the boxes and choices from brontalo.ini when there is one.
    void loadSettingsFile();
    void showSettings(const dbaccess::SettingsFile &settings);
    // Runs one click's work; an error ends it and is shown in red in lblResult. False
    // when the work failed.
    bool guarded(const std::function<void()> &work);

    std::filesystem::path settingsPath() const;

    std::filesystem::path m_folder;
    dbaccess::SettingsFile m_saved; // what the file holds, as typedSettings() gives it
};

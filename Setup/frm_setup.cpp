/*
 * Builds a fixed-size dialog of six text boxes and two drop-down choices for connection settings,
 * fills them from the settings file in the given folder, and lets the user test or save them.
 * typedSettings is the one reader of the controls: test, save and the close check all go through
 * it, so each sees trimmed text and the choices' item data rather than their shown text. Each
 * click's work runs inside guarded, which turns a thrown error into a red message in lblResult.
 * m_saved holds the last loaded or written values, so reject can ask before changes are thrown
 * away.
 */
#include "Setup/frm_setup.h"

#include "Setup/result_label.h"
#include "Setup/setup_layout.h"
#include "data/session.h"
#include "dbaccess/connection.h"
#include "dbaccess/error.h"
#include "dbaccess/leading_number.h"
#include "dbaccess/record_set.h"
#include "pictures/picture_store.h"
#include "platform/fonts.h"
#include "platform/wait_cursor.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>

namespace {

// Surrounding blanks are dropped, so " 5432 " and "5432" give the same value and compare equal
// against m_saved.
std::string trimmed(const QLineEdit *box)
{
    return box->text().trimmed().toStdString();
}

QString qText(std::string_view text)
{
    // Built from pointer and length, since a string_view need not end in a terminator.
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// Names a control, for tests and screen readers, and puts it in its place.
template <typename Control>
Control *placed(Control *control, const char *name, const QString &accessibleName,
                const QRect &place)
{
    control->setObjectName(QLatin1String(name));
    control->setAccessibleName(accessibleName);
    control->setGeometry(place);
    return control;
}

} // namespace

FrmSetup::FrmSetup(std::filesystem::path folder, QWidget *parent)
    : QDialog(parent), m_folder(std::move(folder))
{
    namespace place = setup_layout;
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(setup_text::caption);
    // CustomizeWindowHint keeps only the hints listed, so the title bar carries the caption and
    // the close button; the fixed size matches the painted background.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(place::dialog);
    setFont(uiFont(place::boxPoints));

    txtHostname = makeBox("txtHostname", QStringLiteral("host name"), place::hostname,
                          setup_text::initialHostname);
    txtPort = makeBox("txtPort", QStringLiteral("port"), place::port, setup_text::initialPort);
    txtUsername = makeBox("txtUsername", QStringLiteral("user name"), place::username,
                          setup_text::initialUsername);
    txtPword = makeBox("txtPword", QStringLiteral("password"), place::password,
                       setup_text::initialPassword);
    txtPword->setEchoMode(QLineEdit::Password);
    txtDbname = makeBox("txtDbname", QStringLiteral("database name"), place::dbname,
                        setup_text::initialDbname);
    txtCompany = makeBox("txtCompany", QStringLiteral("company id"), place::company,
                         setup_text::initialCompany);

    // "invoice" is the rule the program follows when the file names none, so choosing it
    // writes no line: a file saved with the first entries stays as it was before the
    // choices existed.
    cmbOpenLines = makeChoice("cmbOpenLines", QStringLiteral("open lines"), place::openLines);
    // The first value gets empty item data, so typedSettings returns an empty string for it; every
    // other entry carries its own text as data.
    for (const std::string_view value : dbaccess::openLinesValues)
        cmbOpenLines->addItem(qText(value),
                              value == dbaccess::openLinesValues.front() ? QString() : qText(value));
    cmbSslMode = makeChoice("cmbSslMode", QStringLiteral("SSL mode"), place::sslMode);
    // The empty-data entry sits at index 0, so showSettings falls back to it for a file with no
    // mode or an unknown one.
    cmbSslMode->addItem(setup_text::driverDefault, QString());
    for (const std::string_view value : dbaccess::sslModeValues)
        cmbSslMode->addItem(qText(value), qText(value));

    OKButton = placed(new QPushButton(setup_text::testButton, this), "OKButton",
                      QStringLiteral("test connection"), place::testButton);
    btnSave = placed(new QPushButton(setup_text::saveButton, this), "btnSave",
                     QStringLiteral("save settings"), place::saveButton);
    // Enter in a box must not run a button: a test is started by a click or Space only.
    for (QPushButton *button : {OKButton, btnSave}) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    connect(OKButton, &QPushButton::clicked, this, &FrmSetup::TestConnection);
    connect(btnSave, &QPushButton::clicked, this, &FrmSetup::Save);

    lblResult = placed(new ResultLabel(this), "lblResult", QStringLiteral("connection test result"),
                       place::result);
    lblResult->setFont(uiFont(place::resultPoints));
    // Starts with an empty text in the success colour, so nothing shows until a load problem, test
    // or save writes here.
    lblResult->showText(QString(), place::success);

    // Must run after every control exists, because showSettings and typedSettings use all of them.
    loadSettingsFile();
}

std::filesystem::path FrmSetup::settingsPath() const
{
    return m_folder / dbaccess::settingsFileName;
}

void FrmSetup::loadSettingsFile()
{
    std::error_code error;
    // The error_code form does not throw; a failed check counts as no file, so only an existing
    // file that cannot be parsed gets the unreadable message.
    const bool exists = std::filesystem::exists(settingsPath(), error);
    const auto parsed = dbaccess::readSettings(settingsPath());
    if (parsed) {
        showSettings(parsed->settings);
        if (!parsed->problems.empty()) {
            QStringList problems;
            for (const std::string &problem : parsed->problems)
                problems << QString::fromStdString(problem);
            // Problems are joined with spaces, and the wording follows their count: one selects
            // thatLine, two or more thoseLines.
            lblResult->showText(setup_text::cannotUse.arg(problems.join(QLatin1Char(' ')),
                                                          problems.size() == 1
                                                              ? setup_text::thatLine
                                                              : setup_text::thoseLines),
                                setup_layout::failure);
        }
    } else if (exists) {
        lblResult->showText(
            setup_text::unreadable.arg(QString::fromStdString(settingsPath().string())),
            setup_layout::failure);
    }
    // Closing without a change asks nothing, whatever blanks the file had around a value.
    m_saved = typedSettings();
}

void FrmSetup::showSettings(const dbaccess::SettingsFile &settings)
{
    // Pairs each box with its field so the six fills share one loop.
    const std::pair<QLineEdit *, const std::string *> boxes[] = {
        {txtHostname, &settings.hostname}, {txtPort, &settings.port},
        {txtUsername, &settings.dbuser},   {txtPword, &settings.pword},
        {txtDbname, &settings.dbname},     {txtCompany, &settings.company}};
    for (const auto &[box, value] : boxes)
        box->setText(QString::fromStdString(*value));
    // Maps the first open-lines value to the empty data its entry carries, so findData can match
    // it.
    const std::string openLines = settings.openLines == dbaccess::openLinesValues.front()
                                      ? std::string()
                                      : settings.openLines;
    // findData gives -1 when no entry carries the value; max turns that into 0, the first entry.
    cmbOpenLines->setCurrentIndex(
        std::max(0, cmbOpenLines->findData(QString::fromStdString(openLines))));
    cmbSslMode->setCurrentIndex(
        std::max(0, cmbSslMode->findData(QString::fromStdString(settings.sslMode))));
}

std::filesystem::path FrmSetup::programFolder()
{
    return QCoreApplication::applicationDirPath().toStdString();
}

QLineEdit *FrmSetup::makeBox(const char *name, const QString &accessibleName, const QRect &place,
                             const QString &initialText)
{
    auto *box = placed(new QLineEdit(initialText, this), name, accessibleName, place);
    // Frameless and without margins, the text sits directly on the background picture.
    box->setFrame(false);
    box->setTextMargins(0, 0, 0, 0);
    return box;
}

QComboBox *FrmSetup::makeChoice(const char *name, const QString &accessibleName, const QRect &place)
{
    return placed(new QComboBox(this), name, accessibleName, place);
}

dbaccess::SettingsFile FrmSetup::typedSettings() const
{
    // Aggregate initialisation, so the order must follow SettingsFile's members; the choices give
    // their item data, not their visible text.
    return {trimmed(txtHostname),
            trimmed(txtPort),
            trimmed(txtUsername),
            trimmed(txtPword),
            trimmed(txtDbname),
            trimmed(txtCompany),
            cmbOpenLines->currentData().toString().toStdString(),
            cmbSslMode->currentData().toString().toStdString()};
}

void FrmSetup::Save()
{
    const dbaccess::SettingsFile settings = typedSettings();
    // The message replaces whatever an earlier test or save said.
    if (guarded([&] { dbaccess::writeSettingsFile(settingsPath(), settings); })) {
        m_saved = settings;
        lblResult->showText(setup_text::saved.arg(QString::fromStdString(settingsPath().string())),
                            setup_layout::success);
    }
}

void FrmSetup::reject()
{
    // Any difference, a choice included, asks first; No is the default, so Enter keeps the dialog
    // open.
    if (typedSettings() != m_saved) {
        QApplication::beep();
        if (QMessageBox::question(this, setup_text::discardTitle, setup_text::discardQuestion,
                                  QMessageBox::Yes | QMessageBox::No,
                                  QMessageBox::No) != QMessageBox::Yes)
            return;
    }
    QDialog::reject();
}

void FrmSetup::TestConnection()
{
    guarded([this] {
        const dbaccess::SettingsFile settings = typedSettings();
        // The company id reaches the statement only as a checked number, never as typed text.
        const auto companyId = dbaccess::wholeInt16(settings.company);
        if (!companyId) {
            lblResult->showText(setup_text::companyNotWhole, setup_layout::failure);
            return;
        }

        // The wait cursor lasts until the lambda returns or throws.
        const WaitCursor wait;
        dbaccess::Connection connection; // closed with its record set however the test ends
        // A failure to open throws out of the lambda and guarded shows it in red.
        connection.open(dbaccess::connectionString(settings));
        dbaccess::RecordSet rs(connection);
        const auto name = data::findCompanyName(rs, *companyId);
        // No name means the connection worked but no company matched that id.
        if (name)
            lblResult->showText(setup_text::success + QString::fromStdString(*name),
                                setup_layout::success);
        else
            lblResult->showText(setup_text::companyNotValid, setup_layout::failure);
    });
}

bool FrmSetup::guarded(const std::function<void()> &work)
{
    // dbaccess::Error is caught first so its text shows without the prefix; exceptions outside
    // std::exception are not caught here.
    try {
        work();
        return true;
    } catch (const dbaccess::Error &error) {
        lblResult->showText(QString::fromStdString(error.what()), setup_layout::failure);
    } catch (const std::exception &error) {
        lblResult->showText(QStringLiteral("The action could not be completed: ") +
                                QString::fromStdString(error.what()),
                            setup_layout::failure);
    }
    return false;
}

void FrmSetup::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Drawn at the origin with no scaling; the dialog's fixed size is the picture's size.
    painter.drawPixmap(0, 0, PictureStore::instance().setupBackground());
}

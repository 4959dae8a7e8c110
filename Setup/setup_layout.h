#pragma once

#include "pictures/picture_store.h"

#include <QColor>
#include <QRect>
#include <QString>

// Places, colours and texts of the setup dialog, in pixels of the dialog.
namespace setup_layout {

// The background picture carries the captions, so the dialog has its size.
inline constexpr QSize dialog = PictureStore::setupDialogSize;

inline constexpr QRect hostname{126, 79, 217, 17};
inline constexpr QRect port{126, 110, 217, 17};
inline constexpr QRect username{126, 140, 217, 17};
inline constexpr QRect password{126, 169, 217, 17};
inline constexpr QRect dbname{126, 200, 217, 17};
inline constexpr QRect company{126, 230, 39, 17};
// The two choices below the six boxes, as drop-down lists that draw their own field.
inline constexpr QRect openLines{122, 257, 130, 23};
inline constexpr QRect sslMode{122, 287, 130, 23};
inline constexpr QRect testButton{122, 333, 111, 25};
inline constexpr QRect saveButton{263, 333, 81, 25};
inline constexpr QRect result{22, 364, 400, 15};

inline constexpr double boxPoints = 8.25;
inline constexpr double resultPoints = 9;

inline constexpr QColor success{0, 128, 0};
inline constexpr QColor failure{192, 0, 0};

} // namespace setup_layout

// What the setup dialog says.
namespace setup_text {

inline const QString caption = QStringLiteral("Brontalo setup");
inline const QString testButton = QStringLiteral("Test Connection");
inline const QString saveButton = QStringLiteral("Save");

// The boxes start with these when there is no settings file yet.
inline const QString initialHostname = QStringLiteral("localhost");
inline const QString initialPort = QStringLiteral("5432");
inline const QString initialUsername = QStringLiteral("openpg");
inline const QString initialPassword = QStringLiteral("quelmarsh");
inline const QString initialDbname = QStringLiteral("odoo");
inline const QString initialCompany = QStringLiteral("1");

// The SSL mode list's entry for a file without an SSLmode line.
inline const QString driverDefault = QStringLiteral("driver default");

inline const QString success = QStringLiteral("Success!  Company name = ");
inline const QString companyNotValid = QStringLiteral("Company ID not valid, database is ok");
inline const QString companyNotWhole = QStringLiteral("Company ID must be a whole number");
inline const QString saved = QStringLiteral("Saved in %1");
inline const QString unreadable =
    QStringLiteral("%1 could not be read; the boxes show the values a new file starts with.");
// The line's number comes first: the result line cuts a long text in its middle.
inline const QString cannotUse = QStringLiteral("brontalo.ini: %1 Save leaves %2 out.");
inline const QString thatLine = QStringLiteral("that line");
inline const QString thoseLines = QStringLiteral("those lines");

inline const QString discardTitle = QStringLiteral("Brontalo setup");
inline const QString discardQuestion =
    QStringLiteral("The values you typed are not saved. Close without saving them?");

} // namespace setup_text

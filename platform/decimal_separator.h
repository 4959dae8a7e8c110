#pragma once

#include <QLocale>

#include <string>

// The decimal separator of the user's locale (the default locale, which the user's
// settings give), as UTF-8: what the typed-number check takes beside ".".
inline std::string localeDecimalSeparator()
{
    return QLocale().decimalPoint().toStdString();
}

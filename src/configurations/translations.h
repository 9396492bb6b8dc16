#pragma once

#include <QLocale>

class QCoreApplication;

// The app's own texts in the user's language. English is the source and the default; another
// language is used when the app carries a translation for it (the .qm files built from
// translations/*.ts into the resources under :/i18n).
namespace Translations {

// Installs the translations of locale's language on app, replacing any installed before, and
// says whether there were any. A language without translations (English, C) leaves the
// English source texts. main() calls it with QLocale::system() before the QML engine loads.
bool install(QCoreApplication &app, const QLocale &locale);

} // namespace Translations

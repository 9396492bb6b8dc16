/*
 * Installs the app's translators for a locale's language from the :/i18n resources. It first
 * removes the ones it installed before, finding them by their shared object name.
 */
#include "translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QTranslator>

namespace {

const QString kTranslatorName = QStringLiteral("kovaloTranslator");
const QString kFolder = QStringLiteral(":/i18n");

} // namespace

bool Translations::install(QCoreApplication &app, const QLocale &locale)
{
    // Each earlier translator is taken out of the application before it is freed.
    const auto installed = app.findChildren<QTranslator *>(kTranslatorName);
    for (QTranslator *translator : installed) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }

    // These languages keep the source texts. The old translators are already gone at this point,
    // so the call returns false.
    if (locale.language() == QLocale::C || locale.language() == QLocale::English)
        return false;

    // The language's file, and any further ones a part of the app may bring (kovalo_sw_*.qm).
    const QString language = QLocale::languageToCode(locale.language());
    const QStringList files =
        QDir(kFolder).entryList({QStringLiteral("kovalo_%1.qm").arg(language),
                                 QStringLiteral("kovalo_%1_*.qm").arg(language)},
                                QDir::Files, QDir::Name);
    bool any = false;
    for (const QString &file : files) {
        auto *translator = new QTranslator(&app);
        translator->setObjectName(kTranslatorName);
        // A file that fails to load or install is freed at once. any becomes true when at least
        // one file was installed.
        if (translator->load(file, kFolder) && QCoreApplication::installTranslator(translator)) {
            any = true;
            continue;
        }
        delete translator;
    }
    return any;
}

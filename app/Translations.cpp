/*
 * Picks between the source texts and English, then loads the matching catalogue into the
 * application. The environment is tested for a C locale first; only past that test does the system
 * locale's language list decide.
 */
#include "app/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

InterfaceLanguage LanguageFor(const QLocale& locale) {
    const QStringList languages = locale.uiLanguages();
    // Only the first preference counts: a list of French, then Japanese gives English. An empty
    // list is read as C and so gives the source texts.
    const QLocale first(languages.isEmpty() ? QStringLiteral("C") : languages.first());
    if (first.language() == QLocale::C || first.language() == QLocale::Japanese)
        return InterfaceLanguage::Source;
    return InterfaceLanguage::English;
}

InterfaceLanguage LanguageFromEnvironment() {
    QByteArray messages;
    // A variable set to nothing counts as unset, so the next one is asked.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        messages = qgetenv(variable);
        if (!messages.isEmpty()) break;
    }
    if (messages.isEmpty() || messages == "C" || messages.startsWith("C.") || messages == "POSIX")
        return InterfaceLanguage::Source;
    return LanguageFor(QLocale::system());
}

void InstallTranslations(QCoreApplication& app, InterfaceLanguage language) {
    // The application owns both translators, including one that is never installed, so neither
    // needs deleting here.
    auto* own = new QTranslator(&app);
    auto* qt = new QTranslator(&app);
    if (language == InterfaceLanguage::English) {
        if (own->load(QStringLiteral(":/i18n/maze_en.qm"))) app.installTranslator(own);
        return;  // Qt's own texts are English already
    }
    if (qt->load(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(qt);
}

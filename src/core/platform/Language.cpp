/*
 * Picks, installs and swaps the program's translation catalogue and Qt's qtbase catalogue.
 * choose() matches the desktop's language list against the finished codes from the build
 * configuration. use() removes the previous pair and installs the new one. The code and
 * translators in use live in one function-local Installed record, which current() reads.
 */
#include "core/platform/Language.h"

#include "core/platform/BuildConfig.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>

namespace
{

// Splits on spaces and drops empty pieces, so doubled or trailing spaces give no empty codes.
QStringList codes(const char *list)
{
    return QString::fromLatin1(list).split(u' ', Qt::SkipEmptyParts);
}

// Owns the installed translators so they outlive their installation. For English, both are null
// and the code is empty.
struct Installed {
    QString code;
    std::unique_ptr<QTranslator> program;
    std::unique_ptr<QTranslator> qt;
};

Installed &installed()
{
    static Installed i;
    return i;
}

// Each translator is removed from the application before it is destroyed.
void uninstall()
{
    Installed &i = installed();
    if (i.program)
        QCoreApplication::removeTranslator(i.program.get());
    if (i.qt)
        QCoreApplication::removeTranslator(i.qt.get());
    i.program.reset();
    i.qt.reset();
    i.code.clear();
}

} // namespace

QStringList Language::finished()
{
    return codes(BuildConfig::finishedTranslations);
}

QStringList Language::started()
{
    return codes(BuildConfig::startedTranslations);
}

QStringList Language::all()
{
    return finished() + started();
}

QString Language::choose(const QStringList &uiLanguages)
{
    const QStringList offered = finished();
    for (const QString &asked : uiLanguages) {
        const QLocale wanted(asked);
        // English or C ahead of any translated language ends the search in English, even when
        // later entries have translations.
        if (wanted.language() == QLocale::English || wanted.language() == QLocale::C)
            return QString();
        // A translation for the language as spoken in that country, else for the language.
        for (const QString &code : offered) {
            const QLocale l(code);
            // Exact pass: only codes with a territory, e.g. "pt-BR" gives "pt_BR".
            if (code.contains(u'_') && l.language() == wanted.language() &&
                l.territory() == wanted.territory())
                return code;
        }
        // Language-only pass: the first finished code of that language, whatever its territory, so
        // "pt-PT" gives "pt_BR".
        for (const QString &code : offered)
            if (QLocale(code).language() == wanted.language())
                return code;
    }
    return QString();
}

bool Language::use(const QString &code, const QString &folder)
{
    // A non-empty code counts as in use only while its catalogue is installed.
    if (code == installed().code && (code.isEmpty() || installed().program))
        return true;
    // The old translation goes first, so a failed load below leaves English in use rather than the
    // previous language.
    uninstall();
    if (code.isEmpty())
        return true;
    auto program = std::make_unique<QTranslator>();
    if (!program->load(QStringLiteral("zorvadi_") + code, folder))
        return false;
    Installed &i = installed();
    i.code = code;
    // Qt's own texts (the print dialog, the buttons of a message box) in the same language, from
    // Debian's Qt translations; without them they stay in English.
    auto qt = std::make_unique<QTranslator>();
    // A missing Qt catalogue is not a failure; only Qt's own texts stay English.
    if (qt->load(QStringLiteral("qtbase_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt.get());
        i.qt = std::move(qt);
    }
    // The program's catalogue is asked first.
    QCoreApplication::installTranslator(program.get());
    i.program = std::move(program);
    return true;
}

QString Language::current()
{
    return installed().code;
}

QString Language::translated(const char *context, const QString &source)
{
    // An untranslated text comes back unchanged.
    return QCoreApplication::translate(context, source.toUtf8().constData());
}

QString Language::catalogueFolder()
{
    QDir dir(QCoreApplication::applicationDirPath());
    // For a program in /x/bin this gives /x/Resources/translations.
    return dir.cdUp() ? dir.filePath(QStringLiteral("Resources/translations")) : QString();
}

QString Language::useSystemLanguage(const std::function<QString()> &folder)
{
    const QString code = choose(QLocale::system().uiLanguages());
    // Any failure from use() is not checked here; current() then reports English.
    use(code, code.isEmpty() ? QString() : folder());
    return current();
}

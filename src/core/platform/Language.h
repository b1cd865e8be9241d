#pragma once

#include <QString>
#include <QStringList>
#include <functional>

// The language of what Zorvadi and tallibox show and say. Both are written in English; a
// translation is a catalogue, zorvadi_CODE.qm in the Resources folder's "translations" folder,
// made at build time from translations/zorvadi_CODE.ts. The language follows the desktop's
// (QLocale::system().uiLanguages(): LANGUAGE, LC_ALL, LC_MESSAGES, LANG), else English. Only the
// catalogue of the language in use is loaded, with Qt's own for its print dialog and message
// boxes, and nothing at all for English.
//
// What goes to other programs never changes with the language: the score report, the round
// detail and tallibox's lines of reports stay in English words, and numbers are always written
// with the digits 0 to 9.
namespace Language
{

// The codes of the translations ("de", "pt_BR"), as translations/languages.txt lists them: the
// finished ones, which a desktop may choose, and those only started.
QStringList finished();
QStringList started();
// Both, finished first.
QStringList all();

// The language for a desktop that asks for these, best first (in the form of
// QLocale::uiLanguages(): "de-DE", "de-Latn-DE", "de"): the first that is English (or "C"), or
// a finished translation, matched exactly ("pt-BR") or by the language alone ("de-AT" is "de",
// "pt-PT" is "pt_BR"). An empty code means English.
QString choose(const QStringList &uiLanguages);

// Puts a translation into use, in place of the one before: the program's catalogue from folder,
// and Qt's own for the same language where Debian's Qt translations are installed. An empty code
// goes back to English. False when the program's catalogue cannot be read; English is then in
// use.
bool use(const QString &code, const QString &folder);

// The translation in use: its code, or an empty code for English.
QString current();

// The translation, in the language in use, of an English text kept as a value (a constant marked
// with QT_TRANSLATE_NOOP(context, ...) where it is written).
QString translated(const char *context, const QString &source);

// The folder of the catalogues beside a program in bin/: Resources/translations beside bin/.
QString catalogueFolder();

// The desktop's choice (choose() on the system's languages), put into use from the folder that
// folder() names, which is asked only when a translation is chosen. Returns the code in use.
QString useSystemLanguage(const std::function<QString()> &folder);

} // namespace Language

#include "core/platform/Clock.h"
#include "core/platform/Language.h"
#include "core/round/ResultTexts.h"
#include "core/state/Globals.h"
#include "gui/kit/Resources.h"
#include "gui/kit/TextFit.h"
#include "gui/kit/Windows.h"
#include "gui/kit/ZWindow.h"
#include "gui/results/EndGame.h"
#include "shell/App.h"
#include "support/Play.h"
#include "support/TestSupport.h"
#include "support/WindowTour.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <climits>

// The program in every language it ships, and in the pseudo-translation (every text 40 % longer,
// with accented letters): each text fits its control, measured with the control's own font
// against its rectangle; the language follows the desktop; what goes to other programs stays in
// English; a help text missing in a language shows in English.
//
// ZORVADI_SCREENS_DIR=FOLDER keeps every window of every language there as a PNG file, to look at.

namespace
{

QString catalogues()
{
    return Resources::folder() + QStringLiteral("/translations");
}

// Why a control's text does not fit it, or nothing when it does.
QString clipped(const QWidget *control)
{
    const QFontMetrics fm(control->font());
    if (auto *label = qobject_cast<const QLabel *>(control)) {
        if (label->text().isEmpty())
            return {};
        const QRect room = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(),
                                                          -label->margin());
        QSize needed;
        if (label->textFormat() == Qt::RichText ||
            (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()))) {
            QTextDocument doc;
            doc.setDefaultFont(label->font());
            doc.setDocumentMargin(0);
            doc.setHtml(label->text());
            if (label->wordWrap())
                doc.setTextWidth(room.width());
            needed = QSize(int(doc.idealWidth()), int(doc.size().height()));
        } else {
            const int flags = Qt::TextExpandTabs | (label->wordWrap() ? Qt::TextWordWrap : 0);
            needed = fm.boundingRect(QRect(0, 0, room.width(), INT_MAX / 4), flags, label->text()).size();
        }
        // One line may be as tall as its box or a little taller (a box is as tall as its face's
        // size); a text of several lines must fit the box.
        const int oneLine =
            fm.boundingRect(QRect(0, 0, INT_MAX / 4, INT_MAX / 4), 0, QStringLiteral("Xg")).height();
        if (needed.width() > room.width() || needed.height() > qMax(room.height(), oneLine))
            return QStringLiteral("needs %1 x %2, has %3 x %4")
                .arg(needed.width())
                .arg(needed.height())
                .arg(room.width())
                .arg(room.height());
        return {};
    }
    if (auto *button = qobject_cast<const QAbstractButton *>(control)) {
        if (button->text().isEmpty())
            return {};
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        QStyle::SubElement contents = QStyle::SE_PushButtonContents;
        if (qobject_cast<const QRadioButton *>(button))
            contents = QStyle::SE_RadioButtonContents;
        else if (qobject_cast<const QCheckBox *>(button))
            contents = QStyle::SE_CheckBoxContents;
        const QRect room = button->style()->subElementRect(contents, &option, button);
        const int needed = fm.size(Qt::TextShowMnemonic, button->text()).width();
        if (needed > room.width())
            return QStringLiteral("needs %1, has %2").arg(needed).arg(room.width());
        return {};
    }
    if (auto *group = qobject_cast<const QGroupBox *>(control)) {
        QStyleOptionGroupBox option;
        option.initFrom(group);
        option.text = group->title();
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        const QRect title =
            group->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
        if (!group->rect().contains(title))
            return QStringLiteral("title needs %1").arg(title.width());
    }
    return {};
}

QString textOf(const QWidget *control)
{
    if (auto *label = qobject_cast<const QLabel *>(control))
        return label->text();
    if (auto *button = qobject_cast<const QAbstractButton *>(control))
        return button->text();
    if (auto *group = qobject_cast<const QGroupBox *>(control))
        return group->title();
    return {};
}

// Runs a program of the build with the environment's language variables set as given (and the
// others removed), and returns what it printed.
QString runWithLanguage(const QString &program, const QStringList &arguments, const QString &language,
                        const QString &lang)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        env.remove(QString::fromLatin1(name));
    if (!language.isEmpty())
        env.insert(QStringLiteral("LANGUAGE"), language);
    env.insert(QStringLiteral("LANG"), lang);
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(QCoreApplication::applicationDirPath() + u'/' + program, arguments);
    if (!p.waitForFinished(30000)) {
        p.kill();
        p.waitForFinished();
        return QStringLiteral("(did not end)");
    }
    return QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError());
}

} // namespace

class tst_languages : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void everyTextFits_data();
    void everyTextFits();
    void desktopChooses_data();
    void desktopChooses();
    void environmentChooses_data();
    void environmentChooses();
    void reportRecordStaysEnglish();
    void missingHelpTextInEnglish();
};

void tst_languages::initTestCase()
{
    QApplication::setCursorFlashTime(0);
    QVERIFY2(QFile::exists(catalogues() + QStringLiteral("/zorvadi_de.qm")), qPrintable(catalogues()));
    QVERIFY2(QFile::exists(QStringLiteral(ZORVADI_PSEUDO_DIR "/zorvadi_pseudo.qm")), ZORVADI_PSEUDO_DIR);
}

void tst_languages::init()
{
    TestSupport::resetProgram();
}

void tst_languages::cleanup()
{
    TestSupport::resetProgram();
    Language::use(QString(), QString());
}

void tst_languages::everyTextFits_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("folder");
    for (const QString &code : Language::all())
        QTest::newRow(qPrintable(code)) << code << catalogues();
    QTest::newRow("pseudo") << QStringLiteral("pseudo") << QStringLiteral(ZORVADI_PSEUDO_DIR);
}

// Every stop of the window tour in the language: each visible text control's text fits it, in a
// font never below the floor of its design size; and the texts are the language's, not English.
void tst_languages::everyTextFits()
{
    QFETCH(QString, code);
    QFETCH(QString, folder);

    // The English texts of each stop, to tell that the language is in use.
    QHash<QString, QStringList> english;
    WindowTour::run([&](const QString &stop, ZWindow *window) {
        for (const QWidget *c : window->findChildren<QWidget *>())
            if (c->isVisibleTo(window) && !textOf(c).isEmpty())
                english[stop] << textOf(c);
    });

    QVERIFY(Language::use(code, folder));
    QCOMPARE(Language::current(), code);
    const QString keep = qEnvironmentVariable("ZORVADI_SCREENS_DIR");
    QStringList faults;
    int checked = 0;
    int translated = 0;
    WindowTour::run([&](const QString &stop, ZWindow *window) {
        // Painting fits the texts, as it does on a screen.
        const QImage shot = window->grab().toImage();
        if (!keep.isEmpty())
            shot.save(
                QDir(keep).filePath(QString(code + u'-' + stop)
                                        .replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_]+")), "-") +
                                    ".png"));
        const QStringList before = english.value(stop);
        for (const QWidget *c : window->findChildren<QWidget *>()) {
            // A control out of the window's sight (the feedback below a drill before it grows) is
            // never painted, nor seen.
            if (!c->isVisibleTo(window) || c->visibleRegion().isEmpty() ||
                qobject_cast<const QLineEdit *>(c) || textOf(c).isEmpty())
                continue;
            ++checked;
            if (!before.contains(textOf(c)))
                ++translated;
            const QString why = clipped(c);
            if (!why.isEmpty())
                faults << QStringLiteral("%1: %2 \"%3\" %4 (%5 px)")
                              .arg(stop, c->objectName(), textOf(c), why)
                              .arg(c->font().pixelSize());
            const int design = TextFit::designFont(c).pixelSize();
            if (design > 0 && c->font().pixelSize() < TextFit::floorPixelSize(design))
                faults << QStringLiteral("%1: %2 shrunk to %3 px from %4")
                              .arg(stop, c->objectName())
                              .arg(c->font().pixelSize())
                              .arg(design);
        }
    });
    QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("\n  ") + faults.join(QStringLiteral("\n  "))));
    QVERIFY(checked > 200);
    // Most texts are the language's own (numbers, names and a few words are the same).
    QVERIFY2(translated * 2 > checked, qPrintable(QStringLiteral("%1 of %2").arg(translated).arg(checked)));
}

void tst_languages::desktopChooses_data()
{
    QTest::addColumn<QStringList>("asked");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("German") << QStringList{"de-DE", "de-Latn-DE", "de"} << "de";
    QTest::newRow("Austrian German") << QStringList{"de-AT", "de"} << "de";
    QTest::newRow("Canadian French") << QStringList{"fr-CA"} << "fr";
    QTest::newRow("Mexican Spanish") << QStringList{"es-MX"} << "es";
    QTest::newRow("Brazilian Portuguese") << QStringList{"pt-BR"} << "pt_BR";
    QTest::newRow("Portuguese") << QStringList{"pt-PT"} << "pt_BR";
    QTest::newRow("Flemish") << QStringList{"nl-BE"} << "nl";
    QTest::newRow("English first") << QStringList{"en-GB", "de-DE"} << "";
    QTest::newRow("none offered, then French") << QStringList{"it-IT", "fr-FR"} << "fr";
    QTest::newRow("none offered") << QStringList{"it-IT", "ja-JP"} << "";
    QTest::newRow("C") << QStringList{"C"} << "";
    QTest::newRow("nothing") << QStringList{} << "";
}

void tst_languages::desktopChooses()
{
    QFETCH(QStringList, asked);
    QFETCH(QString, chosen);
    QCOMPARE(Language::choose(asked), chosen);
}

void tst_languages::environmentChooses_data()
{
    QTest::addColumn<QString>("language"); // LANGUAGE
    QTest::addColumn<QString>("lang");     // LANG
    QTest::addColumn<QString>("sameAs");   // the LANGUAGE whose output it must equal ("" English)
    QTest::newRow("LANGUAGE=de") << "de"
                                 << "C.UTF-8"
                                 << "de";
    QTest::newRow("LANG=de_DE") << ""
                                << "de_DE.UTF-8"
                                << "de";
    QTest::newRow("LANGUAGE=fr:de") << "fr:de"
                                    << "C.UTF-8"
                                    << "fr";
    QTest::newRow("LANGUAGE=it:nl") << "it:nl"
                                    << "C.UTF-8"
                                    << "nl";
    QTest::newRow("LANGUAGE=pt_BR") << "pt_BR"
                                    << "C.UTF-8"
                                    << "pt_BR";
    QTest::newRow("LANGUAGE=en:de") << "en:de"
                                    << "de_DE.UTF-8"
                                    << "";
    QTest::newRow("LANG=C") << ""
                            << "C.UTF-8"
                            << "";
}

// The collector's help, in a process of its own started with the desktop's language variables:
// each says it in the language they choose.
void tst_languages::environmentChooses()
{
    QFETCH(QString, language);
    QFETCH(QString, lang);
    QFETCH(QString, sameAs);
    const QString english = runWithLanguage("tallibox", {"--help"}, QString(), "C.UTF-8");
    QVERIFY2(english.contains("tallibox"), qPrintable(english));
    const QString expected =
        sameAs.isEmpty() ? english : runWithLanguage("tallibox", {"--help"}, sameAs, "C.UTF-8");
    if (!sameAs.isEmpty())
        QVERIFY2(expected != english, qPrintable(sameAs + " says it in English"));
    QCOMPARE(runWithLanguage("tallibox", {"--help"}, language, lang), expected);
}

// A round played and reported in German carries byte for byte the record the same round carries
// in English, though the results window shows it in German.
void tst_languages::reportRecordStaysEnglish()
{
    Clock::now.replace([] { return QDateTime(QDate(2026, 5, 5), QTime(10, 30)); });
    QStringList records;
    QStringList shown;
    for (const QString code : {"de", ""}) {
        TestSupport::resetProgram();
        Clock::now.replace([] { return QDateTime(QDate(2026, 5, 5), QTime(10, 30)); });
        QVERIFY(Language::use(code, catalogues()));
        mGlobals.bTalliboxActive = true;
        mGlobals.sTalliboxProgID = "room12";
        Play::drawIndexes({7, 8, 9}, 201);
        Play::begin("simple", 3);
        Play::simple(true);
        Play::simple(false);
        Play::simple(true);
        EndGame *results = Windows::find<EndGame>();
        QVERIFY(results);
        shown << results->StaticText1->text() + u' ' + results->StaticText2->text();
        QTest::keyClicks(results->EditField1, "Ann");
        QTest::mouseClick(results->BevelButton2, Qt::LeftButton); // Again
        TestSupport::settle();
        QCOMPARE(TestSupport::reportsSent().size(), 1);
        records << TestSupport::reportsSent().first();
    }
    QVERIFY2(shown[0] != shown[1], qPrintable(shown.join(" | ")));
    QCOMPARE(records[0].toUtf8(), records[1].toUtf8());
    QVERIFY2(records[1].contains("You scored 2 out of 3 questions practicing simple division."),
             qPrintable(records[1]));
}

// A language's help text is its own where there is one, else the English one.
void tst_languages::missingHelpTextInEnglish()
{
    const QString real = Resources::folder();
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QDir folder(dir.path());
    QVERIFY(folder.mkpath("de"));
    const auto write = [](const QString &path, const QByteArray &text) {
        QFile f(path);
        return f.open(QIODevice::WriteOnly) && f.write(text) == text.size();
    };
    QVERIFY(write(folder.filePath("ReadMeFirst6.txt"), "English six"));
    QVERIFY(write(folder.filePath("ReadMeFirst7.txt"), "English seven"));
    QVERIFY(write(folder.filePath("de/ReadMeFirst6.txt"), "Deutsch sechs"));
    QVERIFY(Language::use("de", real + QStringLiteral("/translations")));
    Resources::setFolder(dir.path());
    const QString six = Resources::ReadMeFirst6();
    const QString seven = Resources::ReadMeFirst7();
    Language::use(QString(), QString());
    const QString englishSix = Resources::ReadMeFirst6();
    Resources::setFolder(real);
    QCOMPARE(six, QString("Deutsch sechs"));
    QCOMPARE(seven, QString("English seven"));
    QCOMPARE(englishSix, QString("English six"));
}

int main(int argc, char **argv)
{
    App app(argc, argv);
    tst_languages test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_languages.moc"

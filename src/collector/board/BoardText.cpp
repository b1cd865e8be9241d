#include "collector/board/BoardText.h"

#include "collector/ReportFormat.h"
#include "core/platform/Language.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <limits>

namespace
{
struct Words {
    Q_DECLARE_TR_FUNCTIONS(BoardText)
};
} // namespace

namespace BoardText
{

QString shown(const QString &text, int maxShown)
{
    // Cut before escaping as well, so that a name of 100,000 characters costs nothing to show.
    QString safe = ReportFormat::screenSafe(text.left(maxShown + 1));
    if (safe.size() > maxShown || text.size() > maxShown) {
        qsizetype cut = qMin<qsizetype>(maxShown, safe.size());
        if (cut > 0 && safe.at(cut - 1).isHighSurrogate())
            --cut; // never half a character
        safe.truncate(cut);
        safe += u'…';
    }
    return safe;
}

QString toolTip(const QString &text)
{
    constexpr qsizetype longest = 4096;
    QString safe = ReportFormat::screenSafe(text.left(longest));
    if (text.size() > longest)
        //: After a tooltip's text cut at 4096 characters: how long the whole text is.
        safe += counted("BoardText", QT_TRANSLATE_N_NOOP("BoardText", "… (%n characters in all)"),
                        text.size(), "… (1 character in all)");
    return QStringLiteral("<p style='white-space:pre-wrap'>%1</p>").arg(safe.toHtmlEscaped());
}

QString kindName(const QString &kind)
{
    if (kind == QLatin1String("simple"))
        //: The kind of problems a round asked, in a table cell or a sentence.
        return Words::tr("simple division");
    if (kind == QLatin1String("long"))
        return Words::tr("long division");
    if (kind == QLatin1String("longwremainders"))
        return Words::tr("long division with remainders");
    //: The kind of problems of a round whose report named none.
    return Words::tr("unknown");
}

QString stepName(const QString &step)
{
    //: The steps of long division a wrong answer first went wrong in; they follow "at the" in
    //: "The 3 problems first wrong at the quotient digit:".
    if (step == QLatin1String("quotient"))
        return Words::tr("quotient digit");
    if (step == QLatin1String("product"))
        return Words::tr("product");
    if (step == QLatin1String("difference"))
        return Words::tr("difference");
    if (step == QLatin1String("remainder"))
        return Words::tr("remainder");
    if (step == QLatin1String("answer"))
        return Words::tr("answer");
    return shown(step, 24);
}

QString percent(double value)
{
    //: A share in percent, %1 a whole number ("83 %").
    return Words::tr("%1 %").arg(QString::number(qRound(value)));
}

QString secondsPerProblem(double seconds)
{
    if (seconds < 0)
        return QStringLiteral("–");
    //: Seconds per problem, %1 with one decimal ("4.2 s").
    return Words::tr("%1 s").arg(QString::number(seconds, 'f', 1));
}

QString counted(const char *context, const char *many, qint64 n, const char *one)
{
    const int count =
        int(std::clamp<qint64>(n, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    const QString said = QCoreApplication::translate(context, many, nullptr, count);
    // Qt gives the source itself, %n filled, where no catalogue has the text.
    if (n == 1 && said == QString::fromUtf8(many).replace(QLatin1String("%n"), QLatin1String("1")))
        return QString::fromUtf8(one);
    return said;
}

QLocale dateLocale()
{
    const QString code = Language::current();
    if (code.isEmpty())
        return QLocale::c();
    // English as well for a language whose own digits are not 0 to 9.
    const QLocale locale(code);
    return locale.zeroDigit() == QLatin1String("0") ? locale : QLocale::c();
}

} // namespace BoardText

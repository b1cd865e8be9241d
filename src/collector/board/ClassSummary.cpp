#include "collector/board/ClassSummary.h"

#include "collector/board/BoardText.h"
#include "core/modules/Module.h"
#include "core/modules/PrintDialog.h"

#include <QCoreApplication>
#include <QFile>
#include <QFontMetricsF>
#include <QLocale>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>

namespace
{
// The printed summary's words.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(ClassSummary)
};

const char *const kinds[] = {"simple", "long", "longwremainders"};
constexpr int lastRoundsShown = 20;
constexpr int mostMissedShown = 8;

std::unique_ptr<QPagedPaintDevice> printDialog()
{
    static PrintDialog *const dialog = loadModule<PrintDialog>(QStringLiteral("zorvadi_print"));
    return std::unique_ptr<QPagedPaintDevice>(dialog ? dialog->openPrinter() : nullptr);
}

QString kindScore(const ClassSummary::KindTotals &k)
{
    if (k.rounds == 0)
        return QStringLiteral("–");
    return QStringLiteral("%1 (%2)").arg(BoardText::percent(k.total > 0 ? 100.0 * k.score / k.total : 0),
                                         QString::number(k.rounds));
}

QString factLine(const ClassQueries::Fact &f)
{
    //: A fact of simple division (%1 ÷ %2 = %3), missed %4 of the %5 times it was asked. The class
    //: table shows what comes before the colon.
    return Words::tr("%1 ÷ %2 = %3: missed %4 of %5")
        .arg(QString::number(qint64(f.divisor) * f.quotient), QString::number(f.divisor),
             QString::number(f.quotient), QString::number(f.missed), QString::number(f.asked));
}

// Draws on a page in points (1/72 inch) from the top left of its printable area, and turns the
// page when the next line would not fit.
class Pages
{
public:
    explicit Pages(QPagedPaintDevice &device) : mDevice(device), mPainter(&device)
    {
        if (!mPainter.isActive())
            return;
        mPainter.scale(device.logicalDpiX() / 72.0, device.logicalDpiY() / 72.0);
        mWidth = device.width() * 72.0 / device.logicalDpiX();
        mHeight = device.height() * 72.0 / device.logicalDpiY();
        setSize(10);
    }
    bool isActive() const { return mPainter.isActive(); }
    qreal width() const { return mWidth; }
    int pages() const { return mPages; }

    void setSize(qreal points, bool bold = false)
    {
        // A pixel size of N on a page drawn in points is an N-point face, as on the certificate.
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setStyleHint(QFont::SansSerif);
        font.setPixelSize(qRound(points));
        font.setBold(bold);
        mPainter.setFont(font);
        mLine = QFontMetricsF(font, &mDevice).lineSpacing();
    }

    void newPage()
    {
        if (mY == 0)
            return;
        mDevice.newPage();
        ++mPages;
        mY = 0;
    }

    // One line of cells at the given left edges, each cut to its width; the last reaches to the
    // right edge.
    void row(const QStringList &cells, const QList<qreal> &lefts)
    {
        if (mY + mLine > mHeight)
            newPage();
        const QFontMetricsF metrics(mPainter.font(), &mDevice);
        for (qsizetype i = 0; i < cells.size() && i < lefts.size(); ++i) {
            const qreal right = i + 1 < lefts.size() ? lefts.at(i + 1) - 6 : mWidth;
            const QString text = metrics.elidedText(cells.at(i), Qt::ElideRight, right - lefts.at(i));
            mPainter.drawText(QPointF(lefts.at(i), mY + metrics.ascent()), text);
        }
        mY += mLine;
    }
    void line(const QString &text) { row({text}, {0}); }
    void gap(qreal points = 6) { mY += points; }
    void rule()
    {
        mPainter.drawLine(QPointF(0, mY + 1), QPointF(mWidth, mY + 1));
        mY += 4;
    }

private:
    QPagedPaintDevice &mDevice;
    QPainter mPainter;
    qreal mWidth = 0;
    qreal mHeight = 0;
    qreal mY = 0;
    qreal mLine = 12;
    int mPages = 1;
};

void heading(Pages &pages, const ClassSummary::Data &data, const QString &title)
{
    pages.setSize(16, true);
    pages.line(title);
    pages.setSize(10);
    const QLocale days = BoardText::dateLocale();
    //: Under a printed page's title: %1 is the class's group, %2 and %3 the first and last day.
    pages.line(Words::tr("Group %1, %2 to %3")
                   .arg(BoardText::shown(data.group, 60),
                        days.toString(data.from, QStringLiteral("d MMMM yyyy")),
                        days.toString(data.to, QStringLiteral("d MMMM yyyy"))));
    pages.gap(8);
}

void classTable(Pages &pages, const ClassSummary::Data &data)
{
    //: The title of the printed class summary.
    heading(pages, data, Words::tr("Class summary"));
    const qreal w = pages.width();
    const QList<qreal> lefts = {0, w * 0.22, w * 0.31, w * 0.43, w * 0.55, w * 0.69, w * 0.80};
    pages.setSize(9, true);
    //: The columns of the printed class table, narrow: the pupil, the rounds, the right answers of
    //: simple division, long division and long division with remainders, seconds per problem, and
    //: the fact missed most.
    pages.row({Words::tr("Pupil"), Words::tr("Rounds"), Words::tr("Simple"), Words::tr("Long"),
               Words::tr("Remainders"), Words::tr("s/problem"), Words::tr("Missed most")},
              lefts);
    pages.rule();
    pages.setSize(9);
    for (const ClassSummary::Pupil &p : data.pupils) {
        const QString missed =
            p.mostMissed.isEmpty() ? QStringLiteral("–") : factLine(p.mostMissed.first()).section(u':', 0, 0);
        pages.row({BoardText::shown(p.name, 200), QString::number(p.rounds), kindScore(p.kinds[0]),
                   kindScore(p.kinds[1]), kindScore(p.kinds[2]),
                   BoardText::secondsPerProblem(p.secondsPerProblem), missed},
                  lefts);
    }
    if (data.pupils.isEmpty())
        pages.line(Words::tr("No rounds in these days."));
    pages.gap(8);
    pages.setSize(8);
    //: The note under the printed class table; the three names are its column names.
    pages.line(Words::tr("Simple, Long, Remainders: right answers in percent (rounds)."));
}

void pupilPage(Pages &pages, const ClassSummary::Data &data, const ClassSummary::Pupil &p)
{
    pages.newPage();
    heading(pages, data, BoardText::shown(p.name, 200));
    const qreal w = pages.width();
    pages.setSize(10, true);
    //: The columns of a pupil's printed page: the kind of problems, its rounds, the right answers.
    pages.row({Words::tr("Kind"), Words::tr("Rounds"), Words::tr("Right")}, {0, w * 0.45, w * 0.6});
    pages.rule();
    pages.setSize(10);
    for (int k = 0; k < 3; ++k) {
        const ClassSummary::KindTotals &t = p.kinds[k];
        pages.row({BoardText::kindName(QLatin1String(kinds[k])), QString::number(t.rounds),
                   t.rounds ? BoardText::percent(t.total > 0 ? 100.0 * t.score / t.total : 0)
                            : QStringLiteral("–")},
                  {0, w * 0.45, w * 0.6});
    }
    pages.line(Words::tr("Seconds per problem: %1").arg(BoardText::secondsPerProblem(p.secondsPerProblem)));
    pages.gap();
    pages.setSize(11, true);
    pages.line(Words::tr("Simple division facts missed most"));
    pages.setSize(10);
    if (p.mostMissed.isEmpty())
        pages.line(Words::tr("None missed."));
    for (const ClassQueries::Fact &f : p.mostMissed)
        pages.line(factLine(f));
    pages.gap();
    pages.setSize(11, true);
    pages.line(Words::tr("Long division: first wrong step"));
    pages.setSize(10);
    if (p.steps.isEmpty())
        pages.line(Words::tr("No long division answered wrong."));
    for (const ClassQueries::Step &s : p.steps)
        //: A step of long division (%1, "quotient digit") and the %n problems first wrong at it.
        pages.line(BoardText::counted("ClassSummary", QT_TRANSLATE_N_NOOP("ClassSummary", "%1: %n problems"),
                                      s.count, "%1: 1 problem")
                       .arg(BoardText::stepName(s.step)));
    pages.gap();
    pages.setSize(11, true);
    pages.line(Words::tr("The last rounds"));
    pages.setSize(9);
    const QLocale days = BoardText::dateLocale();
    for (const ClassQueries::Entry &e : p.lastRounds)
        //: A round's score: %1 right of %2 problems.
        pages.row({days.toString(e.received.toLocalTime(), QStringLiteral("d MMM yyyy HH:mm")),
                   BoardText::kindName(e.kind),
                   Words::tr("%1 of %2").arg(QString::number(e.score), QString::number(e.total)),
                   BoardText::percent(e.percent())},
                  {0, w * 0.3, w * 0.65, w * 0.8});
}
} // namespace

namespace ClassSummary
{

Seam<std::unique_ptr<QPagedPaintDevice>()> printer{&printDialog};

std::optional<Data> gather(ClassQueries &queries, const QDate &from, const QDate &to, QString *problem)
{
    Data data;
    data.group = queries.group();
    data.from = from;
    data.to = to;
    const ClassQueries::Range range{from.startOfDay(), to.addDays(1).startOfDay()};
    const auto totals = queries.totals(range, problem);
    if (!totals)
        return std::nullopt;
    for (const ClassQueries::Totals &t : *totals) {
        Pupil p;
        p.name = t.pupil;
        const auto entries = queries.entries(range, t.pupil, problem);
        const auto facts = entries ? queries.facts(range, t.pupil, problem) : std::nullopt;
        const auto steps = facts ? queries.firstWrongSteps(range, t.pupil, problem) : std::nullopt;
        if (!steps)
            return std::nullopt;
        double seconds = 0;
        int timed = 0;
        for (const ClassQueries::Entry &e : *entries) {
            ++p.rounds;
            for (int k = 0; k < 3; ++k) {
                if (e.kind != QLatin1String(kinds[k]))
                    continue;
                p.kinds[k].rounds += 1;
                p.kinds[k].score += e.score;
                p.kinds[k].total += e.ended && e.answered > 0 ? e.answered : e.total;
            }
            if (const double s = e.secondsPerProblem(); s >= 0) {
                seconds += s;
                ++timed;
            }
        }
        if (p.rounds == 0)
            continue;
        p.secondsPerProblem = timed > 0 ? seconds / timed : -1;
        for (qsizetype i = entries->size() - 1; i >= 0 && p.lastRounds.size() < lastRoundsShown; --i)
            p.lastRounds << entries->at(i);
        for (const ClassQueries::Fact &f : *facts)
            if (f.missed > 0)
                p.mostMissed << f;
        std::sort(p.mostMissed.begin(), p.mostMissed.end(),
                  [](const ClassQueries::Fact &a, const ClassQueries::Fact &b) {
                      return a.missed != b.missed ? a.missed > b.missed : a.asked < b.asked;
                  });
        if (p.mostMissed.size() > mostMissedShown)
            p.mostMissed.resize(mostMissedShown);
        for (const ClassQueries::Step &s : *steps)
            if (!s.step.isEmpty() && s.count > 0)
                p.steps << s;
        std::sort(p.steps.begin(), p.steps.end(),
                  [](const ClassQueries::Step &a, const ClassQueries::Step &b) { return a.count > b.count; });
        data.pupils << p;
    }
    return data;
}

int paint(QPagedPaintDevice &device, const Data &data, Layout layout)
{
    Pages pages(device);
    if (!pages.isActive())
        return 0;
    if (layout == Layout::ClassTable) {
        classTable(pages, data);
    } else {
        if (data.pupils.isEmpty())
            heading(pages, data, Words::tr("Class summary: no rounds in these days"));
        for (const Pupil &p : data.pupils)
            pupilPage(pages, data, p);
    }
    return pages.pages();
}

bool print(const Data &data, Layout layout)
{
    std::unique_ptr<QPagedPaintDevice> device = printer();
    if (!device)
        return false;
    paint(*device, data, layout);
    device.reset(); // releasing the printer sends the pages
    return true;
}

bool savePdf(const Data &data, Layout layout, const QString &file, QString *problem)
{
    {
        QFile probe(file);
        if (!probe.open(QIODevice::WriteOnly)) {
            //: %1 is a file, %2 why it cannot be written (from the system).
            *problem = Words::tr("cannot write %1: %2").arg(file, probe.errorString());
            return false;
        }
    }
    QPdfWriter writer(file);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    writer.setResolution(300);
    //: The PDF file's title and the program that made it, in its properties.
    writer.setTitle(Words::tr("Class summary"));
    writer.setCreator(Words::tr("Tallibox Class Board"));
    if (paint(writer, data, layout) == 0) {
        *problem = Words::tr("cannot write %1.").arg(file);
        return false;
    }
    return true;
}

} // namespace ClassSummary

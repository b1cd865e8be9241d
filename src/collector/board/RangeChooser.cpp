/*
 * Keeps a period list and two date edits in step: picking a period fills in the dates through
 * applyPeriod, and editing either date by hand switches the period to "Chosen dates". The mQuiet
 * flag breaks the loop between the two handlers, because setting a date from a period would
 * otherwise make the period "Chosen". It also keeps construction and setToday from emitting
 * changed. range, from and to order the two dates, so a first day after the last day still gives a
 * forward range.
 */
#include "collector/board/RangeChooser.h"

#include "collector/board/BoardText.h"

#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>

RangeChooser::RangeChooser(const QString &prefix, const QString &what, QWidget *parent)
    : QWidget(parent), mPeriod(new QComboBox(this)), mFrom(new QDateEdit(this)), mTo(new QDateEdit(this)),
      mToday(QDate::currentDate())
{
    mPeriod->setObjectName(prefix + QStringLiteral("Period"));
    //: The periods a view counts; the last is the dates chosen by hand.
    mPeriod->addItems({tr("Last 7 days"), tr("Last 4 weeks"), tr("Last 3 months"), tr("This school year"),
                       tr("Everything"), tr("Chosen dates")});
    //: An accessible name: %1 says what the period counts ("the summary").
    mPeriod->setAccessibleName(tr("Period of %1").arg(what));
    for (QDateEdit *edit : {mFrom, mTo}) {
        // The months in the language in use, the digits 0 to 9.
        edit->setLocale(BoardText::dateLocale());
        edit->setCalendarPopup(true);
        edit->setDisplayFormat(QStringLiteral("d MMM yyyy"));
        // Everything uses this minimum as its first day.
        edit->setMinimumDate(QDate(2000, 1, 1));
    }
    mFrom->setObjectName(prefix + QStringLiteral("From"));
    mTo->setObjectName(prefix + QStringLiteral("To"));
    //: Accessible names: %1 says what the dates count ("the summary").
    mFrom->setAccessibleName(tr("First day of %1").arg(what));
    mTo->setAccessibleName(tr("Last day of %1").arg(what));

    auto *periodLabel = new QLabel(tr("&Period:"), this);
    periodLabel->setBuddy(mPeriod);
    //: The first and last day a view counts.
    auto *fromLabel = new QLabel(tr("&From:"), this);
    fromLabel->setBuddy(mFrom);
    auto *toLabel = new QLabel(tr("&To:"), this);
    toLabel->setBuddy(mTo);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(periodLabel);
    layout->addWidget(mPeriod);
    layout->addSpacing(12);
    layout->addWidget(fromLabel);
    layout->addWidget(mFrom);
    layout->addWidget(toLabel);
    layout->addWidget(mTo);
    layout->addStretch(1);

    // The dates are filled in before changed goes out, so a listener reading range() sees the new
    // period's days.
    connect(mPeriod, &QComboBox::currentIndexChanged, this, [this] {
        applyPeriod();
        if (!mQuiet)
            emit changed();
    });
    for (QDateEdit *edit : {mFrom, mTo})
        connect(edit, &QDateEdit::dateChanged, this, [this] {
            if (mQuiet)
                return;
            // A date chosen by hand makes the period "Chosen dates".
            mQuiet = true;
            mPeriod->setCurrentIndex(Chosen);
            mQuiet = false;
            emit changed();
        });
    // Construction emits nothing, since no view has read a range yet.
    mQuiet = true;
    mPeriod->setCurrentIndex(LastFourWeeks);
    applyPeriod();
    mQuiet = false;
}

void RangeChooser::applyPeriod()
{
    QDate from;
    switch (Period(mPeriod->currentIndex())) {
    case LastWeek:
        // Counts today in, so LastWeek is seven days: today the 10th gives the 4th to the 10th.
        // LastFourWeeks likewise gives 28 days.
        from = mToday.addDays(-6);
        break;
    case LastFourWeeks:
        from = mToday.addDays(-27);
        break;
    case LastThreeMonths:
        // Today the 10th of May gives the 10th of February plus one, so the period starts on the
        // 11th of February.
        from = mToday.addMonths(-3).addDays(1);
        break;
    case SchoolYear:
        // A school year starts in August.
        from = QDate(mToday.month() >= 8 ? mToday.year() : mToday.year() - 1, 8, 1);
        break;
    case Everything:
        from = mFrom->minimumDate();
        break;
    case Chosen:
        return;
    }
    // The caller's quiet state is restored, not cleared, because the constructor and setToday call
    // this while already quiet.
    const bool quiet = mQuiet;
    mQuiet = true;
    mFrom->setDate(from);
    mTo->setDate(mToday);
    mQuiet = quiet;
}

ClassQueries::Range RangeChooser::range() const
{
    // A half-open range from the start of the first day to the start of the day after the last.
    // From the 3rd to the 5th gives the 3rd at 00:00 up to the 6th at 00:00.
    const QDate last = qMax(mFrom->date(), mTo->date());
    return {qMin(mFrom->date(), mTo->date()).startOfDay(), last.addDays(1).startOfDay()};
}

QDate RangeChooser::from() const
{
    return qMin(mFrom->date(), mTo->date());
}

QDate RangeChooser::to() const
{
    return qMax(mFrom->date(), mTo->date());
}

void RangeChooser::setPeriod(Period period)
{
    // QComboBox signals only when the index changes, so choosing the period already shown neither
    // refills the dates nor emits changed.
    mPeriod->setCurrentIndex(period);
}

void RangeChooser::setDates(const QDate &from, const QDate &to)
{
    // One changed at the end, for both dates and the period together.
    mQuiet = true;
    mPeriod->setCurrentIndex(Chosen);
    mFrom->setDate(from);
    mTo->setDate(to);
    mQuiet = false;
    emit changed();
}

void RangeChooser::setToday(const QDate &today)
{
    // Moves a period's dates to the new day without emitting changed, so the owner must refresh
    // itself. With "Chosen dates", applyPeriod keeps the dates.
    if (today == mToday)
        return;
    mToday = today;
    mQuiet = true;
    applyPeriod();
    mQuiet = false;
}

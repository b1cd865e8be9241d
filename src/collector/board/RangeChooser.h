#pragma once

#include "collector/ClassQueries.h"

#include <QDate>
#include <QWidget>

class QComboBox;
class QDateEdit;

// A range of days to look at: a choice of the usual ones (the last four weeks, the school year
// ...) or two dates. Its controls are named after the view it serves ("PupilPeriod",
// "PupilFrom", "PupilTo").
class RangeChooser : public QWidget
{
    Q_OBJECT
public:
    enum Period { LastWeek, LastFourWeeks, LastThreeMonths, SchoolYear, Everything, Chosen };

    RangeChooser(const QString &prefix, const QString &what, QWidget *parent = nullptr);

    // From the first day's start to the end of the last day, on this computer's clock.
    ClassQueries::Range range() const;
    QDate from() const;
    QDate to() const;
    void setPeriod(Period period);
    void setDates(const QDate &from, const QDate &to);
    // The day it counts back from: a period follows it from one day to the next.
    void setToday(const QDate &today);

signals:
    void changed();

private:
    void applyPeriod();

    QComboBox *mPeriod;
    QDateEdit *mFrom;
    QDateEdit *mTo;
    QDate mToday;
    bool mQuiet = false;
};

#pragma once

#include "collector/ClassQueries.h"

#include <QColor>
#include <QWidget>

class QComboBox;
class QLabel;
class QTableView;
class FactModel;
class OtherFactsModel;
class StepsModel;
class MissedModel;
class RangeChooser;

// What to practise: for simple division, the facts of divisors 1 to 12 and quotients 0 to 12 in a
// grid, each cell coloured by how often that fact was missed and showing the count as text; for
// long division, how often each step was the first wrong one, and the problems behind a count.
// For the whole class or one pupil, over a range of days.
class PractiseView : public QWidget
{
    Q_OBJECT
public:
    explicit PractiseView(QWidget *parent = nullptr);

    // The bands of the grid's colours: missed in at most "upTo" percent of the times asked.
    struct Band {
        double upTo; // percent
        QColor colour;
        QColor text;
        const char *name; // in English, marked for translation
    };
    static const QList<Band> &bands();
    static constexpr int lowestDivisor = 1, highestDivisor = 12, highestQuotient = 12;
    // Problems listed behind a step's count, at most.
    static constexpr int missedShown = 200;

    void setPupils(const QStringList &pupils);
    // "" for the whole class.
    QString pupil() const;
    void choose(const QString &pupil);
    RangeChooser *rangeChooser() const { return mRange; }
    bool refresh(ClassQueries &queries, QString *problem);

    QTableView *grid() const { return mGrid; }
    QTableView *steps() const { return mSteps; }
    QTableView *missed() const { return mMissed; }
    QTableView *otherFacts() const { return mOther; }

signals:
    void changed();

private:
    bool refreshMissed(QString *problem);

    QComboBox *mWho;
    RangeChooser *mRange;
    QLabel *mSimpleHeading;
    FactModel *mFacts;
    QTableView *mGrid;
    OtherFactsModel *mOtherModel;
    QTableView *mOther;
    QLabel *mLongHeading;
    StepsModel *mStepsModel;
    QTableView *mSteps;
    QLabel *mMissedHeading;
    MissedModel *mMissedModel;
    QTableView *mMissed;
    ClassQueries *mQueries = nullptr; // the last one refreshed from, for the problems of a step
};

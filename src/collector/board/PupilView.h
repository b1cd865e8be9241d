#pragma once

#include "collector/ClassQueries.h"

#include <QWidget>

class QChart;
class QChartView;
class QComboBox;
class QLabel;
class QLineSeries;
class QScatterSeries;
class QPushButton;
class QTableView;
class QValueAxis;
class QDateTimeAxis;
class PupilRoundsModel;
class RangeChooser;

// One pupil over time: the rounds of a range of days as a table and as a chart (right answers in
// percent by kind, and seconds per problem), and the pupil's names.
class PupilView : public QWidget
{
    Q_OBJECT
public:
    explicit PupilView(QWidget *parent = nullptr);

    // The pupils to choose from; the chosen one stays chosen while it is among them.
    void setPupils(const QStringList &pupils);
    QString pupil() const;
    void choose(const QString &pupil);
    RangeChooser *rangeChooser() const { return mRange; }
    bool refresh(ClassQueries &queries, QString *problem);
    QTableView *table() const { return mTable; }

signals:
    void changed();
    void renameRequested();
    void mergeRequested();
    void keepApartRequested();

private:
    QComboBox *mPupil;
    RangeChooser *mRange;
    QLabel *mHeading;
    PupilRoundsModel *mModel;
    QTableView *mTable;
    QChart *mChart;
    QChartView *mChartView;
    QList<QLineSeries *> mKinds; // simple, long, long with remainders
    QScatterSeries *mSeconds;
    QDateTimeAxis *mTime;
    QValueAxis *mPercentAxis;
    QValueAxis *mSecondsAxis;
    QPushButton *mRename;
    QPushButton *mMerge;
    QPushButton *mKeepApart;
};

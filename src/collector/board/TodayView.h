#pragma once

#include "collector/ClassQueries.h"

#include <QWidget>

class QTableView;
class QLabel;
class TodayModel;

// Today: one row for each pupil seen today, with the last round and how today compares with
// the four weeks before. A row whose pupil has just finished a round is marked for a few
// seconds; the columns sort.
class TodayView : public QWidget
{
    Q_OBJECT
public:
    explicit TodayView(QWidget *parent = nullptr);

    // How long a row stays marked after its round arrived.
    static constexpr int markMs = 5000;

    // Reads today's rounds again (today being the day of "now"). Pupils with a round that was not
    // there at the last reading are marked, unless this is the first reading.
    bool refresh(ClassQueries &queries, const QDateTime &now, QString *problem);
    int roundsToday() const;
    QTableView *table() const { return mTable; }

signals:
    // Pupils whose round has just arrived, for the status and for screen readers.
    void arrived(const QStringList &lines);

private:
    TodayModel *mModel;
    QTableView *mTable;
    QLabel *mEmpty;
};

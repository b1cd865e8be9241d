#pragma once

#include "collector/ClassQueries.h"

#include <QMainWindow>

#include <optional>

class QLabel;
class QTabWidget;
class QTimer;
class BoardListener;
class TodayView;
class PupilView;
class PractiseView;
class SummaryView;

// The teacher's class board: today's pupils, one pupil over time, what the class should practise
// and the class summary, each a tab, read from the store. It refreshes the moment the listener
// has stored a round, and besides looks at the store every few seconds (cheaply), so that rounds
// another collector stores into the same store appear as well. A status line says the group,
// its address, whether the board listens, and today's counts.
class BoardWindow : public QMainWindow
{
    Q_OBJECT
public:
    enum View { Today, Pupil, Practise, Summary };
    static constexpr int pollMs = 2000;

    // listener may be null (nothing heard: the board only reads); listening says why not when
    // it does not listen.
    BoardWindow(Store &store, const QString &group, BoardListener *listener, const QString &notListening,
                QWidget *parent = nullptr);
    ~BoardWindow() override;

    void showView(View view);
    View currentView() const;
    // Reads what the views show again, the current one at once and the others when shown.
    void refresh();
    // Looks whether the store changed (cheaply) and refreshes if it did.
    void poll();
    QString statusText() const;
    ClassQueries &queries() { return mQueries; }

    // The menu commands.
    void exportCsv();
    void printSummary();
    void saveSummaryPdf();
    void renamePupil();
    void mergePupil();
    void keepSpellingApart();
    void chooseKeyFile();

signals:
    // The teacher chose another key file (saved for the next start).
    void keyFileChosen(const QString &path);

private:
    void buildMenus();
    bool refreshView(View view, QString *problem);
    void refreshPupils();
    void updateStatus();
    void failed(const QString &problem);
    void arrived(const QStringList &lines);
    // The views, each made when first needed.
    QWidget *viewWidget(View view);
    PupilView *pupilView();
    PractiseView *practiseView();
    SummaryView *summaryView();
    void viewChanged(View view);

    Store &mStore;
    ClassQueries mQueries;
    BoardListener *mListener;
    QString mNotListening;
    QTabWidget *mTabs;
    TodayView *mToday;
    QWidget *mPages[3] = {}; // the tabs of the views made later
    PupilView *mPupil = nullptr;
    PractiseView *mPractise = nullptr;
    SummaryView *mSummary = nullptr;
    QStringList mPupils;
    QLabel *mStatus;
    QTimer *mPoll;
    std::optional<ClassQueries::Marker> mMarker;
    bool mStale[4] = {true, true, true, true};
    bool mPupilsStale = true;
    QString mProblem;    // the last failure, shown until a reading works again
    QString mLastStored; // the last arrival, for the status line
};

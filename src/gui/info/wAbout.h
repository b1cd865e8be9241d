#pragma once

#include "gui/kit/ZWindow.h"

class Canvas;
class LinkLabel;
class QLabel;
class QWidget;

// The about window: name and version, copyright, the product's web page and support address,
// and a line about the score collector.
class wAbout : public ZWindow
{
    Q_OBJECT
public:
    wAbout();

    void Event_Open() override;
    void mAppearanceUpdate();

    void StaticText5_Action();
    void StaticText7_Action();
    void stTalliboxInfo_Action();

    // The collector's web address as it is shown to the user.
    static QString collectorAddressShown();
    // "Zorvadi version 3.3".
    static QString versionText(const QString &version);

    Canvas *Canvas1;
    QLabel *StaticText1;
    QLabel *StaticText3;
    QLabel *StaticText4;
    LinkLabel *StaticText5;
    QLabel *StaticText6;
    LinkLabel *StaticText7;
    QWidget *Rectangle1;
    LinkLabel *stTalliboxInfo;
};

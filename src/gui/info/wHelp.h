#pragma once

#include "gui/kit/ZWindow.h"

#include <array>

class LinkLabel;
class QPlainTextEdit;

// The help reader: a column of section links on the left, the chosen section's text on the
// right, and a link to the product's web page below it.
class wHelp : public ZWindow
{
    Q_OBJECT
public:
    wHelp();

    void Event_Open() override;
    void mAppearanceUpdate();

    void StaticText1_Action();
    // Shows the text of section `index` (0 = "General Information" ... 6 = "Other Titles").
    void showSection(int index);

    static constexpr int sectionCount = 7;
    static QString sectionCaption(int index);

    QPlainTextEdit *EditField1;
    LinkLabel *StaticText1;
    // The section links, top to bottom (objectNames "SectionLabel1" .. "SectionLabel7").
    std::array<LinkLabel *, sectionCount> sectionLabels;
};

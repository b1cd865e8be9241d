#pragma once

#include "gui/kit/ZWindow.h"

#include <QColor>
#include <QRect>
#include <QString>

class QLabel;

// A white panel with rounded corners, the backing of a tip text.
class RoundRectangle : public QWidget
{
    Q_OBJECT
public:
    explicit RoundRectangle(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

// A small window of advice: one block of text on a white rounded panel on a grey window.
class TipWindow : public ZWindow
{
    Q_OBJECT
public:
    RoundRectangle *RoundRectangle1 = nullptr;
    QLabel *StaticText1 = nullptr;

protected:
    struct Look {
        QString title;
        QSize size;
        QColor background;
        QRect panel;
        QRect text; // in window coordinates
    };
    TipWindow(const Look &look, const QString &text);
};

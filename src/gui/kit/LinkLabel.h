#pragma once

#include <QLabel>

// A plain label used as a link. The pointer turns into the pointing finger while it is over
// the label; a press on the label is taken, and the release that follows performs the link,
// wherever the pointer is by then. From the keyboard, Tab reaches the label and Space or
// Return performs the link.
class LinkLabel : public QLabel
{
    Q_OBJECT
public:
    explicit LinkLabel(const QString &text = QString(), QWidget *parent = nullptr);

    // Gives the label the link look: the colour, underlined.
    void setLinkColour(const QColor &colour);

signals:
    // The link was performed: a release after a press on the label.
    void activated();

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_pressed = false;
};

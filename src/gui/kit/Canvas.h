#pragma once

#include <QWidget>

class QPixmap;

// A plain area that shows a backdrop picture drawn from its top-left corner.
class Canvas : public QWidget
{
    Q_OBJECT
public:
    explicit Canvas(QWidget *parent = nullptr);
    void setBackdrop(const QPixmap *picture);
    const QPixmap *backdrop() const { return m_backdrop; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    const QPixmap *m_backdrop = nullptr;
};

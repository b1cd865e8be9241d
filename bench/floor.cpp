// The floor of the start-up benchmark: a bare Qt Widgets window with the same controls as the
// round set-up window (group boxes, radio buttons, the version label and the "Begin" button) at
// the same places, in the same faces and colours, and nothing else: no menu bar, no picture, no
// program state. What Zorvadi spends beyond this window is what the benchmark shows.
#include <QApplication>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

namespace
{
QFont face(int pixelSize)
{
    QFont f(QStringLiteral("Geneva"));
    f.setPixelSize(pixelSize);
    f.setStyleHint(QFont::SansSerif);
    return f;
}

QGroupBox *group(QWidget *parent, const QString &caption, int left, int top, int width, int height)
{
    auto *g = new QGroupBox(caption, parent);
    g->setGeometry(left, top, width, height);
    g->setFont(face(18));
    return g;
}

QRadioButton *radio(QGroupBox *box, const QString &caption, int left, int top, int width)
{
    auto *b = new QRadioButton(caption, box);
    b->setGeometry(left - box->x(), top - box->y(), width, 20);
    b->setFont(face(18));
    return b;
}
} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QFont::insertSubstitutions("Geneva",
                               {"DejaVu Sans", "Liberation Sans", "Noto Sans", "FreeSans", "Sans Serif"});

    QWidget window;
    window.setFixedSize(616, 265);
    window.setAutoFillBackground(true);
    QPalette pal = window.palette();
    pal.setColor(QPalette::Window, QColor(0x8f, 0xc3, 0xc3));
    window.setPalette(pal);

    auto *version = new QLabel("v3.3", &window);
    version->setGeometry(5, 207, 39, 20);
    version->setAlignment(Qt::AlignCenter);
    version->setFont(face(10));

    QGroupBox *numbers = group(&window, "Number of Problems", 76, 4, 521, 103);
    const int lefts[6] = {97, 180, 258, 334, 419, 497};
    const char *counts[12] = {"10", "20", "25", "30", "40", "50", "60", "70", "75", "80", "90", "100"};
    for (int i = 0; i < 12; ++i) {
        QRadioButton *b = radio(numbers, counts[i], lefts[i % 6], i < 6 ? 39 : 76, i == 11 ? 76 : 54);
        b->setChecked(i == 0);
    }

    QGroupBox *kind = group(&window, "Type of Problems", 76, 119, 302, 134);
    radio(kind, "Simple Division", 94, 155, 247)->setChecked(true);
    radio(kind, "Long Division", 94, 187, 249);
    radio(kind, "Long with Remainders", 94, 220, 249);

    QGroupBox *timer = group(&window, "Timer", 408, 119, 189, 79);
    radio(timer, "On", 425, 159, 66)->setChecked(true);
    radio(timer, "Off", 505, 159, 75);

    auto *begin = new QPushButton("Begin", &window);
    begin->setGeometry(419, 212, 167, 31);
    begin->setFont(face(18));
    begin->setDefault(true);

    window.show();
    return app.exec();
}

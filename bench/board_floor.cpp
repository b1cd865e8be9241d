// The floor of the class board's start-up benchmark: a bare Qt Widgets window of the board's size
// with an empty table of Today's columns in it, and nothing else: no store, no network, no menus.
// What the board spends beyond this window (opening the store, reading today's rounds, listening)
// is what the benchmark shows.
#include <QApplication>
#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Floor"));
    QStandardItemModel model(0, 7);
    model.setHorizontalHeaderLabels({QStringLiteral("Pupil"), QStringLiteral("Computer"),
                                     QStringLiteral("Rounds"), QStringLiteral("Last kind"),
                                     QStringLiteral("Last score"), QStringLiteral("Time"),
                                     QStringLiteral("Trend")});
    auto *table = new QTableView(&window);
    table->setModel(&model);
    table->horizontalHeader()->setStretchLastSection(true);
    auto *layout = new QVBoxLayout(&window);
    layout->addWidget(table);
    window.resize(1180, 760);
    window.show();
    return QApplication::exec();
}

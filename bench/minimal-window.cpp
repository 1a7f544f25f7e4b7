// The start-up benchmark's reference: the least a Qt Widgets program does to
// show one empty window of the dictionary's size. With the argument "text" it
// also shows one line of text, which tells what drawing any text at all costs
// (the font database, a font, shaping) apart from the rest.
#include "vcl/qt/benchmark/FirstFrameReport.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>
#include <cstring>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    vcl::qt::FirstFrameReport::installIfAsked(application);
    QWidget window;
    window.setFixedSize(592, 485);
    if (argc > 1 && std::strcmp(argv[1], "text") == 0)
        (new QLabel(QString::fromUtf8("Словарь компьютерного сленга"), &window))->move(16, 16);
    window.show();
    return QApplication::exec();
}

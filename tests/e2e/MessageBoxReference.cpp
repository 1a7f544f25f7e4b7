// Shows the error box that the dictionary should show for a failure, so the
// end-to-end tests can compare the two pixel by pixel: the same text, icon and
// single OK button give the same picture. Arguments: title, text.
#include <QApplication>
#include <QMessageBox>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    if (argc != 3) return 2;
    QMessageBox box(QMessageBox::Critical, QString::fromUtf8(argv[1]), QString::fromUtf8(argv[2]), QMessageBox::Ok);
    return box.exec() == QMessageBox::Ok ? 0 : 1;
}

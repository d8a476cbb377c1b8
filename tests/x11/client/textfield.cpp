// A Qt text field for the typing tests: a window with the given title whose text is written
// to the given file, as UTF-8, each time it changes:
//   quorvin-test-textfield <title> <file>
#include <QApplication>
#include <QFile>
#include <QPlainTextEdit>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 3) return 2;
    const QString path = QString::fromLocal8Bit(argv[2]);
    QPlainTextEdit field;
    field.setWindowTitle(QString::fromLocal8Bit(argv[1]));
    field.resize(600, 300);
    QObject::connect(&field, &QPlainTextEdit::textChanged, [&] {
        QFile out(path);
        if (out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            out.write(field.toPlainText().toUtf8());
    });
    field.show();
    return QApplication::exec();
}

#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <QString>
#include <string>

namespace quorvin::controls {

/// The program's texts (UTF-8 bytes) as Qt shows them.
inline QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

/// A text with the program's CR LF line breaks as a label shows them.
inline QString displayText(const std::string& text) {
    return qs(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

/// One step of a panel's slide: the events run for a few milliseconds, so that the step
/// shows and the user's input is handled meanwhile.
inline void slideStep() {
    QElapsedTimer t;
    t.start();
    do {
        QApplication::processEvents();
    } while (t.elapsed() < 8);
}

}  // namespace quorvin::controls

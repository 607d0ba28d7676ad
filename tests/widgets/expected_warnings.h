#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace brevola::test {

// Collects the warnings a test provokes on purpose, so the runner does not count them as
// faults; restores the runner's handler when it goes.
class ExpectedWarnings {
public:
    ExpectedWarnings() : previous_(qInstallMessageHandler(&ExpectedWarnings::collect)) {
        messages.clear();
    }
    ~ExpectedWarnings() { qInstallMessageHandler(previous_); }
    static inline QStringList messages;

private:
    static void collect(QtMsgType, const QMessageLogContext&, const QString& message) {
        messages.append(message);
    }
    QtMessageHandler previous_;
};

} // namespace brevola::test

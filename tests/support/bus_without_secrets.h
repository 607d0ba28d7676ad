#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace brevola::test {

// A private session bus on which no service can be started, so no secret store answers
// there, as on a desktop without one. It becomes this process's session bus; make it
// before anything talks to the session bus.
class BusWithoutSecrets {
public:
    BusWithoutSecrets();
    ~BusWithoutSecrets();

    bool isRunning() const { return !address_.isEmpty(); }

private:
    QTemporaryDir dir_;
    QProcess daemon_;
    QString address_;
};

} // namespace brevola::test

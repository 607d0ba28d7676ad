#include "support/captured_log.h"

#include <QMutex>
#include <QStringList>

namespace brevola::test {

namespace {

QMutex linesMutex;
QStringList lines;
QtMessageHandler previous = nullptr;

void collect(QtMsgType, const QMessageLogContext& context, const QString& message) {
    QMutexLocker lock(&linesMutex);
    lines.append(QStringLiteral("%1: %2").arg(QString::fromUtf8(context.category), message));
}

} // namespace

CapturedLog::CapturedLog() {
    lines.clear();
    previous = qInstallMessageHandler(collect);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=true"));
}

CapturedLog::~CapturedLog() {
    QLoggingCategory::setFilterRules(QString());
    qInstallMessageHandler(previous);
}

QString CapturedLog::text() const {
    QMutexLocker lock(&linesMutex);
    return lines.join(u'\n');
}

} // namespace brevola::test

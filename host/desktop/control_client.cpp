#include "host/desktop/control_client.h"

#include "channel/desktop_ids.h"
#include "host/desktop/status_report.h"

#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusMessage>

namespace brevola::host {
namespace {

const QString kNoBus = QStringLiteral("brevola: Brevola is not running (no session bus: %1).");
const QString kNotRunning =
    QStringLiteral("brevola: Brevola is not running. Start it with \"brevola\".");

const QString kNoAnswer =
    QStringLiteral("brevola: Brevola did not answer within %1 seconds. It has the command and may "
                   "still carry it out when it answers; \"brevola status\" shows what holds.");

bool isUnanswered(const QDBusMessage& reply) {
    return reply.errorName() == QLatin1String("org.freedesktop.DBus.Error.NoReply");
}

bool isGoneWhileQuitting(const QDBusMessage& reply) {
    const QString name = reply.errorName();
    return name == QLatin1String("org.freedesktop.DBus.Error.NoReply") ||
           name == QLatin1String("org.freedesktop.DBus.Error.Disconnected") ||
           name == QLatin1String("org.freedesktop.DBus.Error.ServiceUnknown");
}

} // namespace

ControlClient::ControlClient(QDBusConnection bus, QTextStream& out, QTextStream& err)
    : bus_(std::move(bus)), out_(out), err_(err) {}

bool ControlClient::reachRunningCopy() {
    if (!bus_.isConnected()) {
        err_ << kNoBus.arg(bus_.lastError().message()) << Qt::endl;
        return false;
    }
    if (!bus_.interface()->isServiceRegistered(desktop::kApplicationId)) {
        err_ << kNotRunning << Qt::endl;
        return false;
    }
    return true;
}

std::optional<QDBusMessage> ControlClient::call(const QString& interface, const QString& method,
                                                const QVariantList& arguments) {
    QDBusMessage message = QDBusMessage::createMethodCall(desktop::kApplicationId,
                                                          desktop::kObjectPath, interface, method);
    message.setArguments(arguments);
    // A command must not start Brevola behind the user's back.
    message.setAutoStartService(false);
    const QDBusMessage reply = bus_.call(message, QDBus::Block, kCallTimeoutMs);
    if (reply.type() == QDBusMessage::ErrorMessage) {
        if (method == QLatin1String("Quit") && isGoneWhileQuitting(reply))
            return reply;
        // The message is queued at the program: a stopped or busy copy acts on it later.
        if (isUnanswered(reply) && interface != desktop::kPropertiesInterface)
            err_ << kNoAnswer.arg(kCallTimeoutMs / 1000) << Qt::endl;
        else
            err_ << QStringLiteral("brevola: %1").arg(reply.errorMessage()) << Qt::endl;
        return std::nullopt;
    }
    return reply;
}

int ControlClient::run(const CommandLine& command) {
    if (!reachRunningCopy())
        return kFailure;
    using Action = CommandLine::Action;
    bool done = false;
    switch (command.action) {
    case Action::pause:
        done =
            command.pauseUntilTomorrow
                ? call(desktop::kControlInterface, QStringLiteral("PauseUntilTomorrow")).has_value()
                : call(desktop::kControlInterface, QStringLiteral("Pause"),
                       {command.pauseMinutes.value_or(0)})
                      .has_value();
        return done ? printStatus(false) : kFailure;
    case Action::resume:
        done = call(desktop::kControlInterface, QStringLiteral("Resume")).has_value();
        return done ? printStatus(false) : kFailure;
    case Action::status:
        return printStatus(command.json);
    case Action::show:
        done = call(desktop::kApplicationInterface, QStringLiteral("Activate"), {QVariantMap()})
                   .has_value();
        break;
    case Action::settings:
        done = call(desktop::kApplicationInterface, QStringLiteral("ActivateAction"),
                    {desktop::action::kOpenSettings, QVariantList(), QVariantMap()})
                   .has_value();
        break;
    case Action::quit:
        done = call(desktop::kControlInterface, QStringLiteral("Quit")).has_value();
        break;
    case Action::start:
    case Action::help:
    case Action::version:
    case Action::invalid:
        break;
    }
    return done ? 0 : kFailure;
}

int ControlClient::printStatus(bool json) {
    const std::optional<QDBusMessage> reply =
        call(desktop::kPropertiesInterface, QStringLiteral("GetAll"), {desktop::kControlInterface});
    if (!reply)
        return kFailure;
    const QVariantMap properties =
        qdbus_cast<QVariantMap>(reply->arguments().value(0).value<QDBusArgument>());
    out_ << (json ? QString::fromUtf8(statusJson(properties)) : statusText(properties)) << Qt::endl;
    return 0;
}

bool ControlClient::activateRunningCopy() {
    if (!bus_.isConnected() || !bus_.interface()->isServiceRegistered(desktop::kApplicationId))
        return false;
    QDBusMessage message =
        QDBusMessage::createMethodCall(desktop::kApplicationId, desktop::kObjectPath,
                                       desktop::kApplicationInterface, QStringLiteral("Activate"));
    message << QVariantMap();
    message.setAutoStartService(false);
    const QDBusMessage reply = bus_.call(message, QDBus::Block, kActivateTimeoutMs);
    if (reply.type() == QDBusMessage::ErrorMessage) {
        err_ << QStringLiteral("brevola: the running Brevola did not answer on the session bus: %1")
                    .arg(reply.errorMessage())
             << Qt::endl;
        return false;
    }
    return true;
}

} // namespace brevola::host

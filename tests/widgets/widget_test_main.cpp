#include <QApplication>
#include <QByteArray>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include "l10n/app_localizations_delegate.h"
#include "support/private_sound_server.h"
#include "widgets/accessible_controls.h"

namespace {

QtMessageHandler previousHandler = nullptr;

// A Qt warning during a widget test is a fault of the code under test (a bad style sheet
// rule, a missing resource), so it fails the running test.
void failOnWarning(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    previousHandler(type, context, message);
    if (type != QtWarningMsg && type != QtCriticalMsg && type != QtFatalMsg)
        return;
    // The offscreen platform's notes on what it cannot do (size hints of every window it
    // shows, raising and keyboard grabs of popup menus) are not faults of the code.
    if (message.startsWith(QLatin1String("This plugin does not support ")))
        return;
    // The offscreen platform has no tray; Qt says so when a tray icon is created.
    if (message.contains(QLatin1String("systemTrayWindowChanged")))
        return;
    // Build machines have no sound server; Qt Multimedia says so when speech plays.
    if (message.startsWith(QLatin1String("PulseAudioService:")) ||
        (QLatin1String(context.category).startsWith(QLatin1String("qt.multimedia")) &&
         message.contains(QLatin1String("Failed to connect"))))
        return;
    if (::testing::UnitTest::GetInstance()->current_test_info() != nullptr)
        ADD_FAILURE() << "Qt warning: " << message.toStdString();
}

} // namespace

// GoogleTest inside a widget application on the offscreen platform.
int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    // Screens that follow the system language speak English here, whatever the machine's.
    qputenv("LANGUAGE", QByteArrayLiteral("en_US"));
    qputenv("LC_ALL", QByteArrayLiteral("en_US.UTF-8"));
    // Qt's own file panels, whatever the desktop offers, so tests can fill them in.
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    QApplication app(argc, argv);
    // A sound server from the start: Qt Multimedia looks for sound devices once, so one
    // started later by a test that listens would go unheard.
    if (!QStandardPaths::findExecutable(QStringLiteral("pulseaudio")).isEmpty())
        brevola::test::PrivateSoundServer::shared();
    previousHandler = qInstallMessageHandler(failOnWarning);
    // As the program does: checkable controls answer assistive tools as a click would.
    brevola::installAccessibleControls();
    // Tests read the interface texts in English unless they switch the language.
    brevola::AppLocalizationsDelegate::load(QLocale(QLocale::English));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

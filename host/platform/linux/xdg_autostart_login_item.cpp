#include "host/platform/linux/xdg_autostart_login_item.h"

#include "core/logging.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace brevola::host {
namespace {

const QString kAutostartFolder = QStringLiteral("autostart");
const QString kFileName = QStringLiteral("com.brevola.Brevola.desktop");

bool hasLineBreakOrControl(const QString& text) {
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x20; });
}

// Reads the [Desktop Entry] group's keys, enough to tell whether the entry is switched off.
QMap<QString, QString> desktopEntryKeys(QFile& file) {
    QMap<QString, QString> keys;
    bool inEntry = false;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            inEntry = line == QLatin1String("[Desktop Entry]");
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (inEntry && equals > 0 && !line.startsWith(QLatin1Char('#')))
            keys.insert(line.left(equals).trimmed(), line.mid(equals + 1).trimmed());
    }
    return keys;
}

} // namespace

XdgAutostartLoginItem::XdgAutostartLoginItem(QString configDir, QString appPath)
    : configDir_(std::move(configDir)), appPath_(std::move(appPath)) {}

std::unique_ptr<XdgAutostartLoginItem> XdgAutostartLoginItem::forCurrentUser() {
    const QString appImage = qEnvironmentVariable("APPIMAGE");
    return std::make_unique<XdgAutostartLoginItem>(
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation),
        appImage.isEmpty() ? QCoreApplication::applicationFilePath() : appImage);
}

QString XdgAutostartLoginItem::desktopFilePath() const {
    return QDir(configDir_).filePath(kAutostartFolder + QLatin1Char('/') + kFileName);
}

QString XdgAutostartLoginItem::execValue(const QString& path) {
    // Inside double quotes the Exec rules escape " ` $ and \ with a backslash; the value
    // as a whole is a desktop-file string, where a backslash is written twice; and a
    // percent sign starts a field code unless doubled.
    QString quoted;
    for (QChar c : path) {
        if (c == u'"' || c == u'`' || c == u'$')
            quoted += QStringLiteral("\\\\") + c;
        else if (c == u'\\')
            quoted += QStringLiteral("\\\\\\\\");
        else if (c == u'%')
            quoted += QStringLiteral("%%");
        else
            quoted += c;
    }
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString XdgAutostartLoginItem::tryExecValue(const QString& path) {
    // An absolute path without control characters needs only its backslashes doubled.
    QString value = path;
    return value.replace(u'\\', QStringLiteral("\\\\"));
}

bool XdgAutostartLoginItem::apply(bool enabled) {
    return enabled ? enable() : disable();
}

bool XdgAutostartLoginItem::enable() {
    if (configDir_.isEmpty())
        return fail(QStringLiteral("no configuration folder is known for this user"));
    if (hasLineBreakOrControl(appPath_))
        return fail(QStringLiteral("the program's path holds a control character"));
    const QString folder = QFileInfo(desktopFilePath()).path();
    if (!QDir().mkpath(folder))
        return fail(QStringLiteral("cannot create the folder %1").arg(folder));
    QSaveFile file(desktopFilePath());
    if (!file.open(QIODevice::WriteOnly))
        return fail(file.errorString());
    const QString entry = QStringLiteral("[Desktop Entry]\n"
                                         "Type=Application\n"
                                         "Name=Brevola\n"
                                         "Comment=Short affirmations while you work\n"
                                         "Exec=%1\n"
                                         "TryExec=%2\n"
                                         "Terminal=false\n"
                                         "X-GNOME-Autostart-enabled=true\n")
                              .arg(execValue(appPath_), tryExecValue(appPath_));
    file.write(entry.toUtf8());
    if (!file.commit())
        return fail(file.errorString());
    return true;
}

bool XdgAutostartLoginItem::disable() {
    QFile file(desktopFilePath());
    if (!file.exists() || file.remove())
        return true;
    return fail(file.errorString());
}

bool XdgAutostartLoginItem::isEnabled() const {
    QFile file(desktopFilePath());
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // Desktops switch an entry off in place rather than deleting it.
    const QMap<QString, QString> keys = desktopEntryKeys(file);
    return !keys.isEmpty() && keys.value(QStringLiteral("Hidden")) != QLatin1String("true") &&
           keys.value(QStringLiteral("X-GNOME-Autostart-enabled")) != QLatin1String("false");
}

LoginItemSupport XdgAutostartLoginItem::support() const {
    LoginItemSupport support;
    support.appPath = appPath_;
    support.supported = !configDir_.isEmpty();
    // A program run from a temporary folder would be gone by the next login.
    support.requiresMove = appPath_.startsWith(QDir::tempPath() + QLatin1Char('/'));
    support.canSet = support.supported && !support.requiresMove && folderIsWritable();
    return support;
}

bool XdgAutostartLoginItem::folderIsWritable() const {
    // The nearest folder that exists decides whether the rest can be created.
    QFileInfo folder(QFileInfo(desktopFilePath()).path());
    while (!folder.exists() && !folder.isRoot())
        folder = QFileInfo(folder.path());
    return folder.isDir() && folder.isWritable();
}

bool XdgAutostartLoginItem::fail(const QString& reason) const {
    qCWarning(lcHost).noquote() << "Failed to set launch at login: " + reason;
    return false;
}

} // namespace brevola::host

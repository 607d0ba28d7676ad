/*
 * Tests XdgAutostartLoginItem as it writes, reads and removes an autostart desktop entry under a
 * given config folder. The helpers read the written file back the way a desktop would: entryOf
 * splits keys, stringOf undoes string escapes, and programOf also undoes the Exec quoting. With
 * these, paths full of special characters must round-trip exactly. Warnings are captured by
 * temporarily installing collectWarnings as the Qt message handler. Each test gets a fresh
 * temporary config folder, and the default item points at the running test binary.
 */
#include "host/platform/linux/xdg_autostart_login_item.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using brevola::host::XdgAutostartLoginItem;

namespace {

// The Exec value back to the program path: first the desktop file's string escapes,
// then the Exec quoting, as a desktop launcher reads it.
QString programOf(const QString& exec) {
    // First pass: each doubled backslash of the file text becomes one, and every other character
    // is kept. The file text a\\\\b (four backslashes) becomes a\\b (two), which the Exec pass
    // then reads as one escaped backslash.
    QString unescaped;
    for (qsizetype i = 0; i < exec.size(); ++i) {
        if (exec[i] == u'\\' && i + 1 < exec.size() && exec[i + 1] == u'\\')
            ++i;
        unescaped += exec[i];
    }
    // The program must be a single quoted argument; anything else yields an empty string, which
    // cannot equal a real path.
    if (!unescaped.startsWith(u'"') || !unescaped.endsWith(u'"'))
        return {};
    QString program;
    const QString quoted = unescaped.mid(1, unescaped.size() - 2);
    // Inside the quotes, a backslash takes the next character literally and "%%" stands for one
    // "%". For example, \"quoted\" gives "quoted" and 100%% gives 100%. A lone trailing backslash
    // is kept as it is.
    for (qsizetype i = 0; i < quoted.size(); ++i) {
        if (quoted[i] == u'\\' && i + 1 < quoted.size())
            ++i;
        else if (quoted[i] == u'%' && i + 1 < quoted.size() && quoted[i + 1] == u'%')
            ++i;
        program += quoted[i];
    }
    return program;
}

// A desktop-file string value as a desktop reads it (paths hold no other escapes).
QString stringOf(const QString& value) {
    QString unescaped = value;
    // Only doubled backslashes are collapsed; this is enough for TryExec because the tested paths
    // need no other string escape.
    return unescaped.replace(QStringLiteral("\\\\"), QStringLiteral("\\"));
}

// Splits each line at its first '='. Lines without one, or starting with one, are skipped, so
// group headers drop out. Keys of all groups share one map, and a later duplicate replaces an
// earlier one.
QMap<QString, QString> entryOf(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QMap<QString, QString> keys;
    for (const QByteArray& line : file.readAll().split('\n')) {
        const qsizetype equals = line.indexOf('=');
        if (equals > 0)
            keys.insert(QString::fromUtf8(line.left(equals)),
                        QString::fromUtf8(line.mid(equals + 1)));
    }
    return keys;
}

void writeFile(const QString& path, const QByteArray& content) {
    // Parent folders are created first; the unwritable-folder test relies on this to put a plain
    // file where the autostart folder belongs.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// Shared by all tests and cleared by whoever relies on its count; collectWarnings keeps only
// QtWarningMsg and swallows every other message.
QStringList warnings;
void collectWarnings(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtWarningMsg)
        warnings.append(message);
}

struct AutostartTest : ::testing::Test {
    QTemporaryDir config;
    // config is declared before item, so its path exists when item is initialised from it.
    XdgAutostartLoginItem item{config.path(), QCoreApplication::applicationFilePath()};
};

TEST_F(AutostartTest, EnablingWritesAValidEntryThatLaunchesTheProgram) {
    // The third path carries double quotes, $, backticks, a backslash and %, each of which has a
    // meaning in Exec quoting or desktop-file escaping.
    const QString paths[] = {
        QCoreApplication::applicationFilePath(),
        QStringLiteral("/opt/My Apps/brevola"),
        QStringLiteral("/home/ann/odd \"quoted\" $HOME `cmd` back\\slash 100%/brevola"),
    };
    for (const QString& path : paths) {
        SCOPED_TRACE(path.toStdString());
        XdgAutostartLoginItem odd(config.path(), path);
        ASSERT_TRUE(odd.apply(true));
        EXPECT_EQ(odd.desktopFilePath(),
                  config.filePath(QStringLiteral("autostart/com.brevola.Brevola.desktop")));
        const QMap<QString, QString> entry = entryOf(odd.desktopFilePath());
        EXPECT_EQ(entry.value(QStringLiteral("Type")), QStringLiteral("Application"));
        EXPECT_EQ(programOf(entry.value(QStringLiteral("Exec"))), path);
        // Once the program is uninstalled, desktops skip the entry instead of failing.
        EXPECT_EQ(stringOf(entry.value(QStringLiteral("TryExec"))), path);
        // desktop-file-validate runs only when it is installed, and must then exit with 0.
        if (!QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate")).isEmpty()) {
            EXPECT_EQ(
                QProcess::execute(QStringLiteral("desktop-file-validate"), {odd.desktopFilePath()}),
                0);
        }
    }
}

// isEnabled reads the file's content, not just its existence. Each row overwrites the same file:
// Hidden=true or X-GNOME-Autostart-enabled=false disables it, keys under another group are
// ignored, and text without [Desktop Entry] or an empty file counts as off.
TEST_F(AutostartTest, StatusReadsTheEntryBack) {
    EXPECT_FALSE(item.isEnabled());
    ASSERT_TRUE(item.apply(true));
    EXPECT_TRUE(item.isEnabled());

    const struct {
        const char* name;
        QByteArray content;
        bool enabled;
    } rows[] = {
        {"hidden by the desktop", "[Desktop Entry]\nType=Application\nExec=brevola\nHidden=true\n",
         false},
        {"switched off in GNOME",
         "[Desktop Entry]\nType=Application\nExec=brevola\nX-GNOME-Autostart-enabled=false\n",
         false},
        {"keys of another group do not count",
         "[Desktop Entry]\nExec=brevola\n[Desktop Action x]\nHidden=true\n", true},
        {"not a desktop entry", "just some text\n", false},
        {"empty", "", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        writeFile(item.desktopFilePath(), row.content);
        EXPECT_EQ(item.isEnabled(), row.enabled);
    }
}

TEST_F(AutostartTest, DisablingRemovesTheEntry) {
    // Disabling when no entry exists returns true.
    EXPECT_TRUE(item.apply(false)) << "nothing to remove is no failure";
    ASSERT_TRUE(item.apply(true));
    EXPECT_TRUE(item.apply(false));
    EXPECT_FALSE(QFile::exists(item.desktopFilePath()));
    EXPECT_FALSE(item.isEnabled());
}

TEST_F(AutostartTest, AnUnwritableFolderAnswersFalseAndLogsWhy) {
    // A file where the autostart folder belongs stops even root from writing there.
    writeFile(config.filePath(QStringLiteral("autostart")), "in the way");
    warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(collectWarnings);
    const bool applied = item.apply(true);
    qInstallMessageHandler(previous);
    EXPECT_FALSE(applied);
    // Exactly one warning must be logged, and it must carry a reason after the fixed prefix
    // (checked by its length).
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_TRUE(warnings.first().startsWith(QStringLiteral("Failed to set launch at login: ")))
        << warnings.first().toStdString();
    EXPECT_GT(warnings.first().size(), QStringLiteral("Failed to set launch at login: ").size());
    // After the failed write, support() also reports that the entry cannot be set.
    EXPECT_FALSE(item.support().canSet);
}

TEST_F(AutostartTest, PathsWithControlCharactersAreRefused) {
    // The newline would put a second key line, Hidden=true, into the entry; apply must refuse and
    // leave no file. The handler keeps any warning out of the test output.
    XdgAutostartLoginItem broken(config.path(), QStringLiteral("/opt/brevola\nHidden=true"));
    const QtMessageHandler previous = qInstallMessageHandler(collectWarnings);
    EXPECT_FALSE(broken.apply(true));
    qInstallMessageHandler(previous);
    EXPECT_FALSE(QFile::exists(broken.desktopFilePath()));
}

TEST_F(AutostartTest, SupportTellsWhetherTheEntryCanBeWritten) {
    XdgAutostartLoginItem installed(config.path(), QStringLiteral("/opt/brevola/brevola"));
    const auto support = installed.support();
    EXPECT_TRUE(support.supported);
    EXPECT_TRUE(support.canSet);
    EXPECT_FALSE(support.requiresMove);
    EXPECT_EQ(support.appPath, QStringLiteral("/opt/brevola/brevola"));

    // A program under the temporary folder needs moving first, so canSet is false; an empty config
    // path makes the item unsupported.
    XdgAutostartLoginItem temporary(config.path(),
                                    QDir::tempPath() + QStringLiteral("/unpacked/brevola"));
    EXPECT_TRUE(temporary.support().requiresMove);
    EXPECT_FALSE(temporary.support().canSet);

    XdgAutostartLoginItem nowhere(QString(), QCoreApplication::applicationFilePath());
    EXPECT_FALSE(nowhere.support().supported);
    EXPECT_FALSE(nowhere.support().canSet);
}

TEST_F(AutostartTest, TheUsersEntryLivesUnderXdgConfigHome) {
    // The variable is saved and restored, or unset again if it was absent (isNull tells absent
    // from empty), so later tests see the original environment. The path is read before restoring.
    const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    const QString path = XdgAutostartLoginItem::forCurrentUser()->desktopFilePath();
    if (saved.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", saved);
    EXPECT_EQ(path, config.filePath(QStringLiteral("autostart/com.brevola.Brevola.desktop")));
}

} // namespace

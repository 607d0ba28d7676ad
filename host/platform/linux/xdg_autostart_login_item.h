#pragma once

#include "host/platform/login_item.h"

#include <QString>

#include <memory>

namespace brevola::host {

// Starts the program at login through an XDG autostart entry,
// $XDG_CONFIG_HOME/autostart/com.brevola.Brevola.desktop (named after the application
// id, like the installed entry), which every common desktop reads.
class XdgAutostartLoginItem : public LoginItem {
public:
    XdgAutostartLoginItem(QString configDir, QString appPath);

    // The user's config folder and this program (the AppImage file when run from one).
    static std::unique_ptr<XdgAutostartLoginItem> forCurrentUser();

    bool apply(bool enabled) override;
    bool isEnabled() const override;
    LoginItemSupport support() const override;

    QString desktopFilePath() const;

    // The Exec value that runs the program at path, quoted and escaped so that any
    // path survives the desktop file's two levels of escaping.
    static QString execValue(const QString& path);
    // The TryExec value for the program at path: a plain desktop-file string, so that a
    // desktop skips the entry once the program is gone.
    static QString tryExecValue(const QString& path);

private:
    bool enable();
    bool disable();
    bool folderIsWritable() const;
    bool fail(const QString& reason) const;

    QString configDir_;
    QString appPath_;
};

} // namespace brevola::host

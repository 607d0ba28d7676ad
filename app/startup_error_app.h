#pragma once

#include <QWidget>

namespace brevola {

// Shown instead of the application when the data cannot be loaded: what went wrong,
// in English, with the details selectable so the user can send them to support.
class StartupErrorApp : public QWidget {
    Q_OBJECT
public:
    StartupErrorApp(const QString& error, const QString& stackTrace, QWidget* parent = nullptr);

    // The address named in the message; a build setting.
    static QString supportEmail();
};

} // namespace brevola

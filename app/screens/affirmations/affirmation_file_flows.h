#pragma once

#include <QCoroTask>
#include <QObject>
#include <QPointer>

class QWidget;

namespace brevola {

class AffirmationService;
class NoticeBar;

// Export to JSON, import from JSON, and import from a JSON, CSV or text file. Files are
// read off the window thread, with a progress window when that takes a while; every
// outcome is a notice, shown only while the screen is still there.
class AffirmationFileFlows : public QObject {
    Q_OBJECT

public:
    static constexpr const char* kExportName = "brevola-affirmations.json";

    AffirmationFileFlows(AffirmationService& affirmations, NoticeBar& notices, QWidget* screen);

    QCoro::Task<void> exportAffirmations();
    QCoro::Task<void> importAffirmations();
    QCoro::Task<void> importFromFile();

signals:
    // Around an import that announces many changes, so the list can refresh once.
    void bulkChangeStarted();
    void bulkChangeFinished();

private:
    void notice(const QString& text, bool success);
    // The service's JSON import, announced as one bulk change.
    int importJson(const QString& json);
    // "Found N affirmations. Import all?"; true only for "Import".
    bool confirmImport(int count);

    AffirmationService& affirmations_;
    NoticeBar& notices_;
    QPointer<QWidget> screen_;
};

} // namespace brevola

#pragma once

#include "services/affirmations/affirmation_import.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>

#include <optional>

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
    // The import once a file is chosen: checked and counted off the window's thread, the
    // question asked for CSV and plain text, then written in batches as the file is read
    // again, under a progress window. jsonEnding ends the notice of a JSON import.
    QCoro::Task<void> importChosenFile(QString path, ImportFormat format, QString jsonEnding);

signals:
    // Around an import that announces many changes, so the list can refresh once.
    void bulkChangeStarted();
    void bulkChangeFinished();

private:
    void notice(const QString& text, bool success);
    // The file's entries written batch by batch, announced as one bulk change: how many
    // were added (JSON) or handed over (CSV, plain text), none when the screen went away.
    QCoro::Task<std::optional<int>> addFromFile(QString path, ImportFormat format,
                                                qsizetype entries);
    // What the notice adds when lines were skipped for their length.
    static QString tooLongNote(qsizetype skipped);
    // "Found N affirmations. Import all?"; true only for "Import".
    bool confirmImport(int count);

    AffirmationService& affirmations_;
    NoticeBar& notices_;
    QPointer<QWidget> screen_;
};

} // namespace brevola

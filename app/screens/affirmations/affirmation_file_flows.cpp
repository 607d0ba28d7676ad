/*
 * Runs the affirmation screen's export to JSON and its imports from files. Export writes the
 * service's JSON through QSaveFile and reports the outcome as a notice. An import reads the chosen
 * file twice through ImportPass. The first pass counts entries and overlong lines; the second
 * hands batches to AffirmationService. Each pass runs under its own ProgressWindow. The coroutines
 * may resume after the screen or this object is gone, so each resumption checks a QPointer before
 * it touches either.
 */
#include "screens/affirmations/affirmation_file_flows.h"

#include "core/logging.h"
#include "l10n/strings.h"
#include "services/affirmation_service.h"
#include "services/affirmations/affirmation_import.h"
#include "services/affirmations/affirmation_json.h"
#include "services/affirmations/import_pass.h"
#include "services/storage/background_checkpoint.h"
#include "widgets/file_panels.h"
#include "widgets/notice_bar.h"

#include <QCoroTimer>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QSaveFile>
#include <QScopeGuard>
#include <QWidget>

#include <optional>
#include <variant>

namespace brevola {

namespace {

const QString kTag = QStringLiteral("[AffirmationFileFlows]");
// Work that finishes within this many milliseconds never shows a progress window.
constexpr int kProgressDelayMs = 400;

// A progress window that shows itself when the work takes a while and goes with its scope
// (or earlier, with the screen that owns it).
class ProgressWindow {
public:
    // With steps at 0 the range is 0 to 0, which Qt draws as a busy bar until follow() sets a
    // maximum.
    ProgressWindow(QWidget* parent, const QString& label, qsizetype steps = 0)
        : dialog_(new QProgressDialog(label, QString(), 0, int(steps), parent)) {
        dialog_->setWindowTitle(QStringLiteral("Import Affirmations"));
        dialog_->setWindowModality(Qt::WindowModal);
        dialog_->setMinimumDuration(kProgressDelayMs);
        // With neither auto close nor auto reset, reaching the maximum leaves the window as it is
        // until its scope ends.
        dialog_->setAutoClose(false);
        dialog_->setAutoReset(false);
        // Setting a value starts the timing that the minimum duration is measured from.
        dialog_->setValue(0);
    }
    // Later rather than at once: a modal progress dialog runs the event loop inside
    // setValue(), and the import's coroutine may end from there.
    ~ProgressWindow() {
        // dialog_ is a QPointer, so a dialog already destroyed along with its parent screen is
        // skipped.
        if (dialog_) {
            dialog_->hide();
            dialog_->deleteLater();
        }
    }
    ProgressWindow(const ProgressWindow&) = delete;
    ProgressWindow& operator=(const ProgressWindow&) = delete;

    void setValue(qsizetype value) {
        if (dialog_)
            dialog_->setValue(int(value));
    }
    // Follows the bytes the pass has read.
    void follow(const ImportPass& pass) {
        // The dialog is the connection's context, so updates stop when the dialog is deleted; with
        // no dialog, nothing is followed.
        if (dialog_)
            QObject::connect(&pass, &ImportPass::progressed, dialog_.data(),
                             [dialog = dialog_.data()](qint64 done, qint64 total) {
                                 // The maximum is reset on every report, because the pass sends
                                 // the total with each step.
                                 dialog->setMaximum(int(total));
                                 dialog->setValue(int(done));
                             });
    }

private:
    QPointer<QProgressDialog> dialog_;
};

} // namespace

AffirmationFileFlows::AffirmationFileFlows(AffirmationService& affirmations, NoticeBar& notices,
                                           QWidget* screen)
    : QObject(screen), affirmations_(affirmations), notices_(notices), screen_(screen) {}

void AffirmationFileFlows::notice(const QString& text, bool success) {
    // Notices are dropped once the screen has been destroyed.
    if (screen_)
        notices_.showNotice(text, success ? NoticeBar::Kind::Success : NoticeBar::Kind::Error);
}

QCoro::Task<void> AffirmationFileFlows::exportAffirmations() {
    // Built before the panel opens, so the export holds the list as it was when export was asked
    // for.
    const QString json = affirmations_.exportToJson();
    const auto path = FilePanels::saveFile(screen_, QStringLiteral("Export Affirmations"),
                                           QString::fromLatin1(kExportName));
    // A cancelled panel ends quietly, with no notice.
    if (!path)
        co_return;
    // QSaveFile writes to a temporary file, and commit() moves it into place. Without a commit,
    // the target file keeps its old contents.
    QSaveFile file(*path);
    // A failed write must not pass for a success.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(json.toUtf8()) < 0 ||
        !file.commit()) {
        qCWarning(lcUi).noquote() << kTag << "Cannot write" << *path << file.errorString();
        notice(QStringLiteral("Failed to export: ") + file.errorString(), false);
        co_return;
    }
    notice(QStringLiteral("Affirmations exported successfully!"), true);
}

QCoro::Task<void> AffirmationFileFlows::importAffirmations() {
    qCDebug(lcUi).noquote() << kTag << "Requesting the open panel for a JSON import";
    const auto path = FilePanels::openFile(screen_, QStringLiteral("Import from JSON"),
                                           QStringLiteral("JSON (*.json)"));
    qCDebug(lcUi).noquote() << kTag << "Chosen path:" << path.value_or(QStringLiteral("null"));
    // A JSON import ends its notice with "!". A file import takes its format from the path and
    // adds no ending.
    if (path)
        co_await importChosenFile(*path, ImportFormat::json, QStringLiteral("!"));
}

QCoro::Task<void> AffirmationFileFlows::importFromFile() {
    qCDebug(lcUi).noquote() << kTag << "Requesting the open panel for a file import";
    const auto path =
        FilePanels::openFile(screen_, QStringLiteral("Import from File"),
                             QStringLiteral("Affirmation files (*.txt *.csv *.json)"));
    qCDebug(lcUi).noquote() << kTag << "Chosen path:" << path.value_or(QStringLiteral("null"));
    if (path)
        co_await importChosenFile(*path, AffirmationImport::formatOf(*path), QString());
}

QCoro::Task<void> AffirmationFileFlows::importChosenFile(QString path, ImportFormat format,
                                                         QString jsonEnding) {
    // Checked after each co_await, because the screen and this object may be destroyed while the
    // file is read.
    QPointer<AffirmationFileFlows> self(this);
    try {
        // A first pass checks the whole file and counts its entries before anything is
        // written: a fault near its end must not leave half of it imported.
        AffirmationImport::Tally found;
        {
            // Scoped, so the counting pass and its window are gone before the question is asked or
            // the second pass starts.
            ImportPass scan(path, format, ImportPass::Purpose::count);
            ProgressWindow reading(screen_, QStringLiteral("Reading the file..."));
            reading.follow(scan);
            found = co_await scan.finish();
        }
        if (!self)
            co_return;
        const bool json = format == ImportFormat::json;
        // Only CSV and plain text ask first. Once the screen is gone there is nowhere to ask, so
        // the import stops.
        if (!json && (!screen_ || !confirmImport(int(found.entries))))
            co_return;
        // None means the screen went away during the import, and then no notice is shown.
        const std::optional<int> count = co_await addFromFile(path, format, found.entries);
        if (!self || !count)
            co_return;
        // Only the JSON notice says "new", since that count is of entries added rather than handed
        // over.
        const QString imported = json ? QStringLiteral("Imported %1 new affirmation%2")
                                            .arg(*count)
                                            .arg(Strings::pluralEnding(*count))
                                      : QStringLiteral("Imported %1 affirmation%2")
                                            .arg(*count)
                                            .arg(Strings::pluralEnding(*count));
        notice(imported + tooLongNote(found.tooLong) + jsonEnding, true);
    } catch (const ImportNotice& empty) {
        notice(QString::fromUtf8(empty.what()), false);
    } catch (const std::exception& error) {
        notice(QStringLiteral("Failed to import: ") + QString::fromUtf8(error.what()), false);
    }
}

QCoro::Task<std::optional<int>> AffirmationFileFlows::addFromFile(QString path, ImportFormat format,
                                                                  qsizetype entries) {
    QPointer<AffirmationFileFlows> self(this);
    // Range 0 to entries, matched by handed, the number of entries given to the service so far.
    ProgressWindow progress(screen_,
                            QStringLiteral("Importing %1 affirmation%2...")
                                .arg(entries)
                                .arg(Strings::pluralEnding(entries)),
                            entries);
    // The guard sends the finish on every exit, including an early return or an exception, but
    // only while this object still lives.
    emit bulkChangeStarted();
    const auto finished = qScopeGuard([self] {
        if (self)
            emit self->bulkChangeFinished();
    });
    // The count from the first pass lets the service make room before any entry arrives.
    affirmations_.reserveFor(entries);
    const auto checkpoints = affirmations_.checkpointInBackground();
    ImportPass pass(path, format, ImportPass::Purpose::deliver);
    int count = 0;
    qsizetype handed = 0;
    while (true) {
        // Not in the loop's condition: GCC 12 mishandles a co_await there.
        std::optional<ImportBatch> batch = co_await pass.next();
        // No batch means the pass has reached the end of the file.
        if (!batch)
            break;
        if (!self)
            co_return std::nullopt;
        // JSON batches hold parsed entries and other formats hold lines. count adds up whatever
        // each service call returns, while handed counts what was passed in.
        if (auto* elements = std::get_if<std::vector<AffirmationJson::Entry>>(&*batch)) {
            handed += qsizetype(elements->size());
            count += affirmations_.importJsonEntries(*elements);
        } else {
            const auto& lines = std::get<std::vector<ImportedAffirmation>>(*batch);
            handed += qsizetype(lines.size());
            count += affirmations_.importEntries(lines);
        }
        progress.setValue(handed);
        // Lets the window draw and take input between two batches, longer while the log
        // is copied back.
        co_await checkpoints->afterCommit();
        // A zero sleep still returns to the event loop once, so the window can repaint and take
        // input.
        co_await QCoro::sleepFor(std::chrono::milliseconds(0));
        // Checked again after both waits, because the screen may have closed during them.
        if (!self)
            co_return std::nullopt;
    }
    co_return count;
}

// Example: 2 skipped gives "; 2 skipped for being longer than N characters", where N is
// Affirmation::kMaxLength; none skipped adds nothing.
QString AffirmationFileFlows::tooLongNote(qsizetype skipped) {
    if (skipped == 0)
        return {};
    return QStringLiteral("; %1 skipped for being longer than %2 characters")
        .arg(skipped)
        .arg(Affirmation::kMaxLength);
}

bool AffirmationFileFlows::confirmImport(int count) {
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Import Affirmations"),
                    QStringLiteral("Found %1 affirmation%2. Import all?")
                        .arg(count)
                        .arg(Strings::pluralEnding(count)),
                    QMessageBox::NoButton, screen_);
    box.addButton(QStringLiteral("Cancel"), QMessageBox::RejectRole);
    QPushButton* import = box.addButton(QStringLiteral("Import"), QMessageBox::AcceptRole);
    // Import is the default button, so Enter accepts.
    box.setDefaultButton(import);
    box.exec();
    // Closing the box any other way leaves clickedButton different from Import, so it counts as a
    // refusal.
    return box.clickedButton() == import;
}

} // namespace brevola

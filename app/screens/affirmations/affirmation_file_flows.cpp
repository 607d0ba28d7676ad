#include "screens/affirmations/affirmation_file_flows.h"

#include "core/logging.h"
#include "services/affirmation_service.h"
#include "services/affirmations/affirmation_import.h"
#include "services/affirmations/affirmation_json.h"
#include "widgets/file_panels.h"
#include "widgets/notice_bar.h"

#include <QCoroTimer>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QSaveFile>
#include <QScopeGuard>
#include <QThread>
#include <QWidget>
#include <qcorothread.h>

#include <exception>
#include <memory>
#include <variant>
#include <vector>

namespace brevola {

namespace {

const QString kTag = QStringLiteral("[AffirmationFileFlows]");
// How many lines are added between two looks at the event loop, so the window stays alive.
constexpr int kAddBatch = 200;
constexpr int kProgressDelayMs = 400;

QString plural(qsizetype count) {
    return count == 1 ? QString() : QStringLiteral("s");
}

// What a file became once read: a JSON text for the service, or the entries of a CSV or
// plain-text file.
using ReadFile = std::variant<QString, std::vector<ImportedAffirmation>>;

// Reads and parses the file on a worker thread; the caller's coroutine resumes on the
// window thread once it is done. Rethrows what the reading threw.
QCoro::Task<ReadFile> readOffThread(QString path, bool jsonOnly) {
    auto result = std::make_shared<ReadFile>();
    auto failure = std::make_shared<std::exception_ptr>();
    std::unique_ptr<QThread> worker(QThread::create([path, jsonOnly, result, failure] {
        try {
            QString text = AffirmationImport::readText(path);
            const ImportFormat format =
                jsonOnly ? ImportFormat::json : AffirmationImport::formatOf(path);
            if (format == ImportFormat::json)
                *result = std::move(text);
            else
                *result = AffirmationImport::parseEntries(text, format);
        } catch (...) {
            *failure = std::current_exception();
        }
    }));
    worker->start();
    co_await qCoro(worker.get()).waitForFinished();
    if (*failure)
        std::rethrow_exception(*failure);
    co_return std::move(*result);
}

// A progress window that shows itself when the work takes a while and goes with its scope
// (or earlier, with the screen that owns it).
class ProgressWindow {
public:
    ProgressWindow(QWidget* parent, const QString& label, int steps = 0)
        : dialog_(new QProgressDialog(label, QString(), 0, steps, parent)) {
        dialog_->setWindowTitle(QStringLiteral("Import Affirmations"));
        dialog_->setWindowModality(Qt::WindowModal);
        dialog_->setMinimumDuration(kProgressDelayMs);
        dialog_->setAutoClose(false);
        dialog_->setAutoReset(false);
        dialog_->setValue(0);
    }
    ~ProgressWindow() { delete dialog_.data(); }
    ProgressWindow(const ProgressWindow&) = delete;
    ProgressWindow& operator=(const ProgressWindow&) = delete;

    void setValue(int value) {
        if (dialog_)
            dialog_->setValue(value);
    }

private:
    QPointer<QProgressDialog> dialog_;
};

} // namespace

AffirmationFileFlows::AffirmationFileFlows(AffirmationService& affirmations, NoticeBar& notices,
                                           QWidget* screen)
    : QObject(screen), affirmations_(affirmations), notices_(notices), screen_(screen) {}

void AffirmationFileFlows::notice(const QString& text, bool success) {
    if (screen_)
        notices_.showNotice(text, success ? NoticeBar::Kind::Success : NoticeBar::Kind::Error);
}

QCoro::Task<void> AffirmationFileFlows::exportAffirmations() {
    const QString json = affirmations_.exportToJson();
    const auto path = FilePanels::saveFile(screen_, QStringLiteral("Export Affirmations"),
                                           QString::fromLatin1(kExportName));
    if (!path)
        co_return;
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
    if (!path)
        co_return;
    try {
        QPointer<AffirmationFileFlows> self(this);
        const ProgressWindow progress(screen_, QStringLiteral("Reading the file..."));
        const ReadFile read = co_await readOffThread(*path, true);
        if (!self)
            co_return;
        const int count = importJson(std::get<QString>(read));
        notice(QStringLiteral("Imported %1 new affirmation%2!").arg(count).arg(plural(count)),
               true);
    } catch (const std::exception& error) {
        notice(QStringLiteral("Failed to import: ") + QString::fromUtf8(error.what()), false);
    }
}

QCoro::Task<void> AffirmationFileFlows::importFromFile() {
    qCDebug(lcUi).noquote() << kTag << "Requesting the open panel for a file import";
    const auto path =
        FilePanels::openFile(screen_, QStringLiteral("Import from File"),
                             QStringLiteral("Affirmation files (*.txt *.csv *.json)"));
    qCDebug(lcUi).noquote() << kTag << "Chosen path:" << path.value_or(QStringLiteral("null"));
    if (!path)
        co_return;
    try {
        QPointer<AffirmationFileFlows> self(this);
        auto reading =
            std::make_unique<ProgressWindow>(screen_, QStringLiteral("Reading the file..."));
        ReadFile read = co_await readOffThread(*path, false);
        if (!self)
            co_return;
        if (const QString* json = std::get_if<QString>(&read)) {
            const int count = importJson(*json);
            notice(QStringLiteral("Imported %1 new affirmation%2").arg(count).arg(plural(count)),
                   true);
            co_return;
        }
        reading.reset();
        const auto entries = std::get<std::vector<ImportedAffirmation>>(std::move(read));
        const auto count = static_cast<int>(entries.size());
        if (!screen_ || !confirmImport(count))
            co_return;

        ProgressWindow progress(
            screen_, QStringLiteral("Importing %1 affirmation%2...").arg(count).arg(plural(count)),
            count);
        {
            emit bulkChangeStarted();
            const auto finished = qScopeGuard([self] {
                if (self)
                    emit self->bulkChangeFinished();
            });
            for (int i = 0; i < count; ++i) {
                const ImportedAffirmation& entry = entries.at(static_cast<std::size_t>(i));
                affirmations_.addAffirmation(
                    entry.text, {.category = entry.category,
                                 .implementationIntention = entry.implementationIntention,
                                 .isCustom = true});
                if ((i + 1) % kAddBatch == 0) {
                    progress.setValue(i + 1);
                    co_await QCoro::sleepFor(std::chrono::milliseconds(0));
                    if (!self)
                        co_return;
                }
            }
        }
        notice(QStringLiteral("Imported %1 affirmation%2").arg(count).arg(plural(count)), true);
    } catch (const ImportNotice& empty) {
        notice(QString::fromUtf8(empty.what()), false);
    } catch (const std::exception& error) {
        notice(QStringLiteral("Failed to import: ") + QString::fromUtf8(error.what()), false);
    }
}

int AffirmationFileFlows::importJson(const QString& json) {
    emit bulkChangeStarted();
    const auto finished = qScopeGuard([this] { emit bulkChangeFinished(); });
    return affirmations_.importFromJson(json);
}

bool AffirmationFileFlows::confirmImport(int count) {
    QMessageBox box(
        QMessageBox::NoIcon, QStringLiteral("Import Affirmations"),
        QStringLiteral("Found %1 affirmation%2. Import all?").arg(count).arg(plural(count)),
        QMessageBox::NoButton, screen_);
    box.addButton(QStringLiteral("Cancel"), QMessageBox::RejectRole);
    QPushButton* import = box.addButton(QStringLiteral("Import"), QMessageBox::AcceptRole);
    box.setDefaultButton(import);
    box.exec();
    return box.clickedButton() == import;
}

} // namespace brevola

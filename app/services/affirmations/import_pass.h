#pragma once

#include "services/affirmations/affirmation_import.h"
#include "services/affirmations/affirmation_json.h"

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QThread>

#include <condition_variable>
#include <coroutine>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <variant>
#include <vector>

namespace brevola {

// A batch of entries from an import file: JSON elements, or CSV and plain-text entries.
using ImportBatch =
    std::variant<std::vector<AffirmationJson::Entry>, std::vector<ImportedAffirmation>>;

// One pass over an import file on a worker thread, its entries handed to the object's own
// thread in batches. The worker stays at most kQueuedBatches ahead of the taker, so memory
// does not grow with the file; a pass that only counts keeps nothing. Deleting the pass
// stops the worker.
class ImportPass : public QObject {
    Q_OBJECT
public:
    enum class Purpose { count, deliver };

    // Small enough that writing one batch on the window's thread stays well under a tenth of
    // a second on a busy machine; large enough that the commits stay few.
    static constexpr std::size_t kBatchSize = 400;
    static constexpr std::size_t kQueuedBatches = 4;

    ImportPass(const QString& path, ImportFormat format, Purpose purpose,
               QObject* parent = nullptr);
    ~ImportPass() override;
    ImportPass(const ImportPass&) = delete;
    ImportPass& operator=(const ImportPass&) = delete;

    // The next batch, none once the file is done. Throws what reading threw
    // (AffirmationImport::streamEntries, AffirmationJson::streamEntries).
    QCoro::Task<std::optional<ImportBatch>> next();
    // Waits for the end of a counting pass and returns what it found; throws as next().
    QCoro::Task<AffirmationImport::Tally> finish();
    // Once next() returned none.
    AffirmationImport::Tally tally() const;

signals:
    // Bytes read and the file's size.
    void progressed(qint64 done, qint64 total);

private:
    // Thrown inside the worker to stop it early.
    struct Stopped {};
    // Suspends the taker until a batch is queued or the worker ended.
    class Arrival;

    void read(const QString& path, ImportFormat format, Purpose purpose);
    void hand(ImportBatch&& batch);
    void tellTaker();

    mutable std::mutex mutex_;
    std::condition_variable room_;
    std::deque<ImportBatch> queue_;
    bool ended_ = false;
    bool stopping_ = false;
    std::exception_ptr failure_;
    std::coroutine_handle<> waiting_;
    AffirmationImport::Tally tally_;
    std::unique_ptr<QThread> worker_;
};

} // namespace brevola

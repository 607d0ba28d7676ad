/*
 * Runs the whole read and parse of an import file on a new QThread and awaits it as a coroutine,
 * so the caller's thread keeps running meanwhile. The worker fills a shared Outcome with either
 * the parsed contents or the exception it hit, and the coroutine rethrows or returns it once the
 * thread has finished. Progress from the worker is posted back to the context object's thread.
 */
#include "services/affirmations/import_file_reader.h"

#include <QCoroThread>
#include <QPointer>
#include <QThread>

#include <exception>
#include <memory>

namespace brevola::AffirmationImport {
namespace {

// The extension picks the parser: JSON goes to AffirmationJson::readEntries, anything else to
// parseEntries.
ImportFileContents readAndParse(const QString& path, const ReadProgress& progress) {
    ImportFileContents contents;
    contents.format = formatOf(path);
    const QString text = readText(path, progress);
    if (contents.format == ImportFormat::json)
        contents.jsonEntries = AffirmationJson::readEntries(text);
    else
        contents.entries = parseEntries(text, contents.format);
    return contents;
}

} // namespace

QCoro::Task<ImportFileContents> readFile(QString path, QObject* context, ReadProgress progress) {
    struct Outcome {
        ImportFileContents contents;
        std::exception_ptr failure;
    };
    // Shared so the worker's function and the coroutine both keep it alive.
    auto outcome = std::make_shared<Outcome>();
    // Becomes null when the context is destroyed, so later reports are dropped.
    QPointer<QObject> receiver(context);
    ReadProgress reportOnContextThread;
    if (progress)
        reportOnContextThread = [receiver, progress](qint64 done, qint64 total) {
            if (QObject* target = receiver.data())
                QMetaObject::invokeMethod(
                    target, [progress, done, total] { progress(done, total); },
                    Qt::QueuedConnection);
        };
    // The thread object is deleted when the coroutine ends, which is after waitForFinished.
    const std::unique_ptr<QThread> worker(QThread::create([outcome, path, reportOnContextThread] {
        try {
            outcome->contents = readAndParse(path, reportOnContextThread);
        } catch (...) {
            // An exception cannot leave the worker thread, so it is caught here and rethrown by
            // the awaiting coroutine.
            outcome->failure = std::current_exception();
        }
    }));
    worker->start();
    co_await qCoro(worker.get()).waitForFinished();
    if (outcome->failure)
        std::rethrow_exception(outcome->failure);
    co_return std::move(outcome->contents);
}

} // namespace brevola::AffirmationImport

/*
 * Keeps named secrets in the system keychain through QtKeychain, under the service name Brevola.
 * read, write and remove each create a job and hand it to run. run starts the job from the event
 * loop, awaits finished, reports unexpected errors and returns the error code. outcomeOf maps that
 * code to done, notFound or unavailable.
 */
#include "modules/secrets/keychain_secret_store.h"

#include <QCoroSignal>
#include <QPointer>
#include <QTimer>

#include <qt6keychain/keychain.h>

namespace brevola {

namespace {

const QString kService = QStringLiteral("Brevola");

// Runs the job to its end; the job deletes itself afterwards.
QCoro::Task<QKeychain::Error> run(QKeychain::Job* job, ReportSecretStoreFailure* reportFailure) {
    job->setAutoDelete(true);
    // With no plain-text fallback, a missing keychain makes the job fail, and the result reads as
    // unavailable.
    job->setInsecureFallback(false);
    // The job deletes itself after finished, so the QPointer shows whether it still exists; if it
    // is gone, the error is taken as OtherError.
    QPointer<QKeychain::Job> watched(job);
    // A store that is missing may report at once, inside start(); starting from the event
    // loop makes sure the wait below is already listening.
    QTimer::singleShot(0, job, [job] { job->start(); });
    co_await qCoro(job, &QKeychain::Job::finished);
    const QKeychain::Error error = watched ? watched->error() : QKeychain::OtherError;
    // A missing entry is an ordinary outcome and is not reported.
    if (error != QKeychain::NoError && error != QKeychain::EntryNotFound && watched)
        reportFailure(watched->errorString());
    co_return error;
}

SecretStore::Outcome outcomeOf(QKeychain::Error error) {
    switch (error) {
    case QKeychain::NoError:
        return SecretStore::Outcome::done;
    case QKeychain::EntryNotFound:
        return SecretStore::Outcome::notFound;
    default:
        return SecretStore::Outcome::unavailable;
    }
}

} // namespace

QCoro::Task<SecretStore::Read> KeychainSecretStore::read(QString name) {
    auto* job = new QKeychain::ReadPasswordJob(kService);
    job->setKey(name);
    QString secret;
    // Connected before run, so this handler fires first on finished and copies the text while the
    // job still exists.
    QObject::connect(job, &QKeychain::Job::finished, job,
                     [job, &secret] { secret = job->textData(); });
    Read found;
    found.outcome = outcomeOf(co_await run(job, reportFailure_));
    if (found.outcome == Outcome::done)
        found.secret = secret;
    co_return found;
}

QCoro::Task<SecretStore::Outcome> KeychainSecretStore::write(QString name, QString secret) {
    auto* job = new QKeychain::WritePasswordJob(kService);
    job->setKey(name);
    job->setTextData(secret);
    co_return outcomeOf(co_await run(job, reportFailure_));
}

QCoro::Task<SecretStore::Outcome> KeychainSecretStore::remove(QString name) {
    auto* job = new QKeychain::DeletePasswordJob(kService);
    job->setKey(name);
    const Outcome outcome = outcomeOf(co_await run(job, reportFailure_));
    // Removing a secret that does not exist counts as done.
    co_return outcome == Outcome::notFound ? Outcome::done : outcome;
}

} // namespace brevola

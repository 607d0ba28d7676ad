#include "services/network/http_exchange.h"

#include "services/network/network_failure_text.h"

#include <QNetworkAccessManager>
#include <QPointer>
#include <QTimer>

#include <coroutine>
#include <memory>
#include <utility>

namespace brevola {

namespace {

// Aborts the reply when the timer runs out and remembers that it did.
void limit(QTimer& timer, QNetworkReply* reply, bool& timedOut,
           std::optional<std::chrono::milliseconds> time) {
    if (!time)
        return;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, reply, [&timedOut, reply] {
        timedOut = true;
        reply->abort();
    });
    timer.start(*time);
}

// Waits until the reply has finished or has been deleted unfinished, which happens when its
// network manager goes away with the request still open. Either way the waiting coroutine
// goes on, exactly once, so no request is left suspended for ever.
class ReplyEnd {
public:
    explicit ReplyEnd(QNetworkReply* reply) : reply_(reply) {}

    bool await_ready() const noexcept { return reply_->isFinished(); }
    void await_suspend(std::coroutine_handle<> waiting) const {
        auto resumed = std::make_shared<bool>(false);
        auto resumeOnce = [resumed, waiting] {
            if (!std::exchange(*resumed, true))
                waiting.resume();
        };
        QObject::connect(reply_, &QNetworkReply::finished, reply_, resumeOnce);
        QObject::connect(reply_, &QObject::destroyed, resumeOnce);
    }
    void await_resume() const noexcept {}

private:
    QNetworkReply* reply_;
};

} // namespace

QCoro::Task<HttpOutcome> exchange(QNetworkAccessManager& network, QNetworkRequest request,
                                  std::optional<QByteArray> postBody, HttpTimeouts timeouts) {
    // HTTP/1.1 tells reliably when the request has been sent, which ends the connect time.
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);

    QPointer<QNetworkReply> reply =
        postBody ? network.post(request, *postBody) : network.get(request);
    bool timedOut = false;
    QTimer connectTimer;
    QTimer answerTimer;
    limit(connectTimer, reply, timedOut, timeouts.connect);
    QObject::connect(reply, &QNetworkReply::requestSent, &connectTimer, &QTimer::stop);
    if (timeouts.answer)
        QObject::connect(reply, &QNetworkReply::requestSent, &answerTimer,
                         [&answerTimer, &timedOut, reply, time = timeouts.answer] {
                             limit(answerTimer, reply, timedOut, time);
                         });
    co_await ReplyEnd(reply);

    HttpOutcome outcome;
    if (!reply) {
        outcome.dropped = true;
        outcome.error = QNetworkReply::OperationCanceledError;
        outcome.failure = QStringLiteral("the request was dropped");
        co_return outcome;
    }
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (status.isValid())
        outcome.status = status.toInt();
    if (reply->isOpen())
        outcome.body = reply->readAll();
    outcome.timedOut = timedOut || reply->error() == QNetworkReply::TimeoutError;
    if (!outcome.status) {
        outcome.error = reply->error();
        outcome.failure = networkFailureText(outcome.error, request.url());
    }
    reply->deleteLater();
    co_return outcome;
}

} // namespace brevola

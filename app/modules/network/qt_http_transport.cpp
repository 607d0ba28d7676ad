/*
 * Carries out one HTTP exchange through Qt's network manager as a coroutine. exchange builds the
 * request with requestFor and sends it with send. It then watches redirects and arms a connect
 * timer that stops once the request is sent, plus an answer timer that starts at that moment.
 * Finally it awaits ReplyEnd and turns the reply into an HttpOutcome. The locals timedOut and
 * refusedRedirect are captured by reference in signal handlers, which rely on the coroutine frame
 * staying alive until ReplyEnd resumes it.
 */
#include "modules/network/qt_http_transport.h"

#include "build_settings.h"
#include "modules/network/network_failure_text.h"
#include "modules/network/one_shot_body.h"

#include <QNetworkReply>
#include <QNetworkRequest>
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
    // Without a time, that phase has no limit.
    if (!time)
        return;
    timer.setSingleShot(true);
    // With the reply as context object, the connection goes away if the reply is deleted first.
    QObject::connect(&timer, &QTimer::timeout, reply, [&timedOut, reply] {
        timedOut = true;
        // abort finishes the reply, so ReplyEnd resumes. The error it leaves is
        // OperationCanceledError, which is why a timeout is remembered in timedOut.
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

    // An already finished reply does not suspend, because finished would not be emitted again.
    bool await_ready() const noexcept { return reply_->isFinished(); }
    void await_suspend(std::coroutine_handle<> waiting) const {
        // A reply that finishes and is then deleted emits both signals, and the shared flag lets
        // only the first one resume the coroutine.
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

int portOf(const QUrl& url) {
    // An address without a port counts as 443 for https and 80 otherwise, so a plain http address
    // and the same host with :80 are one origin.
    return url.port(url.scheme() == QLatin1String("https") ? 443 : 80);
}

bool sameOrigin(const QUrl& from, const QUrl& to) {
    return from.scheme() == to.scheme() &&
           from.host().compare(to.host(), Qt::CaseInsensitive) == 0 && portOf(from) == portOf(to);
}

// Only what HTTP needs and who is asking: Qt would add "Mozilla/5.0" and the system's
// languages otherwise.
QNetworkRequest requestFor(const HttpRequest& wanted) {
    QNetworkRequest request(wanted.url);
    request.setHeader(QNetworkRequest::UserAgentHeader,
                      QByteArrayLiteral("Brevola/" BREVOLA_VERSION));
    request.setRawHeader(QByteArrayLiteral("Accept-Language"), QByteArrayLiteral("*"));
    // Caller headers are set after the defaults, so a caller's Accept-Language replaces the "*".
    for (const auto& [name, value] : wanted.headers)
        request.setRawHeader(name, value);
    // HTTP/1.1 tells reliably when the request has been sent, which ends the connect time.
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    // UserVerifiedRedirectPolicy makes Qt wait for redirectAllowed before following a redirect.
    // ManualRedirectPolicy leaves the 3xx answer itself as the result.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         wanted.followsRedirects ? QNetworkRequest::UserVerifiedRedirectPolicy
                                                 : QNetworkRequest::ManualRedirectPolicy);
    return request;
}

QNetworkReply* send(QNetworkAccessManager& network, QNetworkRequest& request,
                    std::optional<QByteArray> postBody) {
    if (!postBody)
        return network.get(request);
    // The length is given up front because the unbuffered body is sequential and has no size Qt
    // could measure while sending.
    request.setHeader(QNetworkRequest::ContentLengthHeader, postBody->size());
    request.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
    auto* body = new OneShotBody(std::move(*postBody));
    QNetworkReply* reply = network.post(request, body);
    // Once reparented, the body is deleted together with the reply.
    body->setParent(reply);
    return reply;
}

} // namespace

QCoro::Task<HttpOutcome> QtHttpTransport::exchange(HttpRequest wanted) {
    QNetworkRequest request = requestFor(wanted);
    // The QPointer turns null if the reply is deleted before the coroutine resumes, and the check
    // after the wait relies on that.
    QPointer<QNetworkReply> reply = send(network_, request, std::move(wanted.postBody));
    std::optional<QUrl> refusedRedirect;
    if (wanted.followsRedirects)
        QObject::connect(reply, &QNetworkReply::redirected, reply,
                         [&refusedRedirect, reply, origin = wanted.url](const QUrl& target) {
                             if (sameOrigin(origin, target)) {
                                 // For the same scheme, host and port, redirectAllowed lets Qt
                                 // follow the redirect.
                                 emit reply->redirectAllowed();
                                 return;
                             }
                             // The target is recorded before abort, since abort finishes the reply
                             // and the outcome is built from this value.
                             refusedRedirect = target;
                             reply->abort();
                         });
    bool timedOut = false;
    QTimer connectTimer;
    QTimer answerTimer;
    limit(connectTimer, reply, timedOut, wanted.timeouts.connect);
    // Once the request is out, the connect limit no longer applies, and the answer limit counts
    // from that moment.
    QObject::connect(reply, &QNetworkReply::requestSent, &connectTimer, &QTimer::stop);
    if (const auto answerTime = wanted.timeouts.answer)
        QObject::connect(reply, &QNetworkReply::requestSent, &answerTimer,
                         [&answerTimer, &timedOut, reply, answerTime] {
                             limit(answerTimer, reply, timedOut, answerTime);
                         });
    co_await ReplyEnd(reply);

    HttpOutcome outcome;
    // The reply was deleted unfinished, for example when the manager went away, so no status or
    // body can be read.
    if (!reply) {
        outcome.dropped = true;
        outcome.failure = QStringLiteral("the request was dropped");
        co_return outcome;
    }
    if (refusedRedirect) {
        // User info, query and fragment are removed before the target is logged or returned.
        const QUrl shown = refusedRedirect->adjusted(QUrl::RemoveUserInfo | QUrl::RemoveQuery |
                                                     QUrl::RemoveFragment);
        outcome.refusedRedirect = shown;
        outcome.failure = QStringLiteral("the server redirected to another server, %1")
                              .arg(shown.toDisplayString());
        reply->deleteLater();
        co_return outcome;
    }
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // Without a status attribute no HTTP answer arrived, and status stays unset.
    if (status.isValid())
        outcome.status = status.toInt();
    // An aborted reply is closed, so reading its body is skipped.
    if (reply->isOpen())
        outcome.body = reply->readAll();
    // timedOut covers this transport's own timers, whose abort reports OperationCanceledError;
    // TimeoutError covers Qt's own timeout.
    outcome.timedOut = timedOut || reply->error() == QNetworkReply::TimeoutError;
    // A failure text is set only when no status came back: an HTTP error answer such as 500 still
    // counts as an answer.
    if (!outcome.status) {
        outcome.refused = reply->error() == QNetworkReply::ConnectionRefusedError;
        outcome.failure = networkFailureText(reply->error(), wanted.url);
    }
    reply->deleteLater();
    co_return outcome;
}

} // namespace brevola

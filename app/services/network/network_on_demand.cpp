#include "services/network/network_on_demand.h"

#include "core/logging.h"
#include "core/own_module.h"

namespace brevola {
namespace {

// Opened once and kept for the rest of the process; none when it cannot be, and why.
MakeHttpTransport* transportMaker(QString& failure) {
    static QString whyNot;
    static MakeHttpTransport* const maker = [] {
        auto* make =
            ownModuleFunction<MakeHttpTransport>(kNetworkModule, kMakeHttpTransport, whyNot);
        if (!make)
            qCWarning(lcNetwork).noquote()
                << "[Network] The network module could not be opened:" << whyNot;
        return make;
    }();
    failure = whyNot;
    return maker;
}

} // namespace

NetworkOnDemand::NetworkOnDemand() = default;

NetworkOnDemand::~NetworkOnDemand() = default;

QCoro::Task<HttpOutcome> NetworkOnDemand::exchange(HttpRequest request) {
    if (!transport_) {
        QString failure;
        MakeHttpTransport* make = transportMaker(failure);
        if (!make)
            co_return HttpOutcome{
                .failure = QStringLiteral("the network module is missing (%1)").arg(failure)};
        transport_.reset(make());
    }
    const QUrl origin = request.url;
    // This object may be gone once the answer is in: nothing below touches it.
    HttpOutcome outcome = co_await transport_->exchange(std::move(request));
    if (outcome.refusedRedirect)
        qCWarning(lcNetwork).noquote()
            << "[Network] Not following a redirect from"
            << origin.toDisplayString(QUrl::RemovePath | QUrl::RemoveQuery)
            << "to another server:" << outcome.refusedRedirect->toDisplayString();
    co_return outcome;
}

} // namespace brevola

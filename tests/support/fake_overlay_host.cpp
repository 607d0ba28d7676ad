#include "support/fake_overlay_host.h"

namespace brevola::test {

FakeOverlayHost::FakeOverlayHost() {
    host_.setMethodCallHandler([this](const channel::MethodCall& call,
                                      std::shared_ptr<channel::MethodResult> result) {
        calls.append(call);
        if (refusals_.contains(call.method))
            result->error(refusals_.value(call.method), QStringLiteral("Refused by the test host"));
        else if (replies_.contains(call.method))
            result->success(replies_.value(call.method));
        else
            result->notImplemented();
    });
}

QCoro::Task<QVariant> FakeOverlayHost::sendToLibrary(const QString& method,
                                                     const QVariant& argument) {
    return host_.invokeMethod(method, argument);
}

void FakeOverlayHost::answer(const QString& method, const QVariant& reply) {
    refusals_.remove(method);
    replies_.insert(method, reply);
}

void FakeOverlayHost::refuse(const QString& method, const QString& code) {
    replies_.remove(method);
    refusals_.insert(method, code);
}

QList<QVariant> FakeOverlayHost::argumentsOf(const QString& method) const {
    QList<QVariant> arguments;
    for (const channel::MethodCall& call : calls) {
        if (call.method == method)
            arguments.append(call.arguments);
    }
    return arguments;
}

} // namespace brevola::test

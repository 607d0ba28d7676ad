#pragma once

#include <QByteArray>
#include <QString>
#include <QVariantMap>

namespace brevola::host {

// The running copy's status properties (Active, Paused, PausedUntil, Reason) as the
// command line prints them: one line for people, or JSON for scripts:
// {"active": false, "paused": true, "paused_until": "2025-03-10T10:15:00.000",
//  "reason": "paused_with_timer"}, with null for an absent end or reason.
QString statusText(const QVariantMap& properties);
QByteArray statusJson(const QVariantMap& properties);

} // namespace brevola::host

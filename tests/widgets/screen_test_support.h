#pragma once

#include "app_services.h"
#include "services/tray_service.h"
#include "support/network_services.h"
#include "support/service_stack.h"
#include "widgets/eventually.h"

#include "models/iso_date_time.h"

#include <QApplication>
#include <QDialog>
#include <QSqlQuery>
#include <QTest>
#include <gtest/gtest.h>

namespace brevola::test {

// The services a tab's screen reaches, on a real database file with the host faked on
// the channel (see ServiceStack for the date and settings it starts with).
struct ScreenServices {
    ServiceStack stack;
    TrayService tray{stack.overlay, stack.settings, stack.clock, [](int) {}};
    NetworkServices network{stack.clock};
    AppServices services{stack.storage, stack.settings, stack.affirmations, network.speech,
                         stack.overlay, tray,           network.api};

    ~ScreenServices() {
        // Dialogs left open by a failed check must not leak into the next test.
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (qobject_cast<QDialog*>(widget))
                delete widget;
    }
};

// One row of the display log, written the way the scheduler writes it; without a text it
// looks like a row from before shown texts were stored.
inline void logFlash(StorageService& storage, const QDateTime& at,
                     const std::optional<QString>& text = QStringLiteral("I am calm"),
                     const QString& affirmationId = QStringLiteral("a1"), int durationMs = 500,
                     const QString& position = QStringLiteral("Center")) {
    QSqlQuery insert(storage.database());
    insert.prepare(QStringLiteral("INSERT INTO display_log (affirmation_id, displayed_at, "
                                  "duration_ms, position, displayed_text) VALUES (?, ?, ?, ?, ?)"));
    insert.addBindValue(affirmationId);
    insert.addBindValue(toLocalIso(at));
    insert.addBindValue(durationMs);
    insert.addBindValue(position);
    insert.addBindValue(text ? QVariant(*text) : QVariant(QMetaType(QMetaType::QString)));
    ASSERT_TRUE(insert.exec());
}

// The one open modal dialog of the given type, once it is there.
template <typename Dialog> Dialog* openDialog() {
    Dialog* found = nullptr;
    const bool opened = QTest::qWaitFor(
        [&found] {
            found = qobject_cast<Dialog*>(QApplication::activeModalWidget());
            return found != nullptr;
        },
        2000);
    return opened ? found : nullptr;
}

} // namespace brevola::test

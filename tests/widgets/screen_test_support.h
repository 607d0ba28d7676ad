#pragma once

#include "widgets/app_service_stack.h"
#include "widgets/eventually.h"

#include "models/iso_date_time.h"

#include <QApplication>
#include <QDialog>
#include <QSqlQuery>
#include <QTest>
#include <gtest/gtest.h>

namespace brevola::test {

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

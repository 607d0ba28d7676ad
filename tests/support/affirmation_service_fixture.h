#pragma once

#include "services/affirmation_service.h"
#include "services/storage_service.h"
#include "support/fake_clock.h"
#include "support/scripted_random_source.h"
#include "support/temp_database.h"

#include <gtest/gtest.h>

namespace brevola::test {

// An affirmation service on a real database file that starts without the starter set,
// on a clock pinned to Friday 14 March 2025, 09:00.
class AffirmationServiceFixture : public ::testing::Test {
protected:
    TempDatabase file;
    FakeClock clock{localTime(2025, 3, 14, 9, 0)};
    StorageService storage{clock};
    ScriptedRandomSource random{20250314};
    AffirmationService service{storage, clock, random};
    int notifications = 0;

    void SetUp() override {
        storage.initialize(file.path());
        file.exec({QStringLiteral("DELETE FROM affirmations")});
        QObject::connect(&service, &AffirmationService::changed, [this] { ++notifications; });
    }

    // A record of the user's, created at the pinned time.
    AffirmationFields fields(const QString& id, const QString& content) const {
        AffirmationFields f;
        f.id = id;
        f.content = content;
        f.isCustom = true;
        f.createdAtMs = clock.now().toMSecsSinceEpoch();
        return f;
    }

    // Stores the records in the given order, loads them and forgets the load's notification.
    void seed(QList<AffirmationFields> records) {
        for (qsizetype i = 0; i < records.size(); ++i) {
            records[i].sortOrder = static_cast<int>(i);
            storage.insertAffirmation(Affirmation(records[i]));
        }
        service.loadAffirmations();
        notifications = 0;
    }

    QStringList ids() const {
        QStringList list;
        for (const Affirmation& a : service.affirmations())
            list.append(a.id());
        return list;
    }

    QStringList storedIds() {
        QStringList list;
        for (const Affirmation& a : storage.getAffirmations())
            list.append(a.id());
        return list;
    }
};

} // namespace brevola::test

// The affirmation service on large lists.
// Targets: a weighted draw among 100,000 active affirmations under 1 ms; adding 10,000
// CSV lines to a list of 10,000 through addAffirmation under 1 s; loading 100,000
// affirmations under 150 ms.
#include "core/local_time_zone.h"
#include "core/random_source.h"
#include "services/affirmation_service.h"
#include "services/affirmations/affirmation_import.h"
#include "services/storage/sql_statement.h"
#include "services/storage_service.h"

#include "support/fake_clock.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

using namespace brevola;

namespace {

const QStringList kCategories = {"confidence",  "leadership",    "focus",         "discipline",
                                 "wealth",      "resilience",    "communication", "mindset",
                                 "health",      "relationships", "creativity",    "purpose",
                                 "ai_generated"};

// A database file of `count` affirmations in every state the choice knows: due, never
// shown, seen and scheduled, across all categories.
struct Library {
    QTemporaryDir dir;
    test::FakeClock clock{test::localTime(2025, 6, 30, 12)};
    StorageService storage{clock};
    DefaultRandomSource random{7};
    AffirmationService service{storage, clock, random};

    QString path() const { return dir.filePath(QStringLiteral("brevola.db")); }

    explicit Library(int count) {
        storage.initialize(path());
        QSqlDatabase db = storage.database();
        db.transaction();
        execute(db, QStringLiteral("DELETE FROM affirmations"));
        const QDateTime now = clock.now();
        for (int i = 0; i < count; ++i) {
            AffirmationFields f;
            f.id = QStringLiteral("row-%1").arg(i);
            f.content = QStringLiteral("I grow a little stronger every day, step %1").arg(i);
            f.category = kCategories.at(i % kCategories.size());
            f.isCustom = true;
            f.createdAtMs = now.addSecs(-i).toMSecsSinceEpoch();
            f.sortOrder = i;
            if (i % 3 != 0)
                f.lastShownAtMs = now.addDays(-1).toMSecsSinceEpoch();
            if (i % 4 != 0) {
                f.nextReviewAtMs = now.addSecs(i % 2 == 0 ? -3600 : 3600 * 24).toMSecsSinceEpoch();
                f.repetitionCount = i % 50;
            }
            storage.insertAffirmation(Affirmation(std::move(f)));
        }
        db.commit();
    }
};

void BM_GetRandomAffirmation(benchmark::State& state) {
    static Library library(100'000);
    library.service.loadAffirmations();
    for (auto _ : state)
        benchmark::DoNotOptimize(library.service.getRandomAffirmation());
}

void BM_LoadAffirmations(benchmark::State& state) {
    static Library library(100'000);
    for (auto _ : state)
        library.service.loadAffirmations();
    state.counters["affirmations"] = double(library.service.affirmations().size());
}

void BM_ReadAffirmationRows(benchmark::State& state) {
    static Library library(100'000);
    for (auto _ : state)
        benchmark::DoNotOptimize(library.storage.getAffirmations());
}

// The entries of a CSV file of new lines, as the import reads them.
std::vector<ImportedAffirmation> csvEntriesOfNewLines(int count) {
    std::vector<ImportedAffirmation> entries;
    for (int i = 0; i < count; ++i)
        entries.push_back({QStringLiteral("I finish what I start, line %1").arg(i),
                           kCategories.at(i % kCategories.size()),
                           QStringLiteral("If I stall then I take one step")});
    return entries;
}

void BM_AddCsvLinesToAList(benchmark::State& state) {
    const std::vector<ImportedAffirmation> entries = csvEntriesOfNewLines(10'000);
    for (auto _ : state) {
        state.PauseTiming();
        auto library = std::make_unique<Library>(10'000);
        library->service.loadAffirmations();
        state.ResumeTiming();

        for (const ImportedAffirmation& entry : entries)
            library->service.addAffirmation(
                entry.text, {.category = entry.category,
                             .implementationIntention = entry.implementationIntention});

        state.PauseTiming();
        if (library->service.affirmations().size() != 20'000)
            state.SkipWithError("not every line was added");
        library.reset();
        state.ResumeTiming();
    }
}

} // namespace

BENCHMARK(BM_GetRandomAffirmation)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadAffirmations)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadAffirmationRows)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AddCsvLinesToAList)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv) {
    brevola::pinLocalTimeZone(); // as the program does
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

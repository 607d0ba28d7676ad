// Statistics queries on a display log of 1,000,000 rows spread over three years.
// Target: each under 20 ms.
#include "models/iso_date_time.h"
#include "services/storage_service.h"

#include "support/fake_clock.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace brevola;

namespace {

constexpr int kRows = 1'000'000;

struct Log {
    QTemporaryDir dir;
    test::FakeClock clock{test::localTime(2025, 6, 30, 20)};
    StorageService storage{clock};

    Log() {
        storage.initialize(dir.filePath(QStringLiteral("brevola.db")));
        QSqlDatabase db = storage.database();
        db.transaction();
        QSqlQuery insert(db);
        insert.prepare(
            QStringLiteral("INSERT INTO display_log (affirmation_id, displayed_at, duration_ms, "
                           "position, displayed_text) VALUES (?, ?, 500, 'Center', ?)"));
        // Evenly spaced flashes ending now: about 900 a day over 3 years.
        const qint64 span = 3LL * 365 * 24 * 3600 * 1000;
        for (int i = 0; i < kRows; ++i) {
            const qint64 at = clock.nowMs() - span + span / kRows * i;
            insert.addBindValue(QStringLiteral("default_%1").arg(i % 1014 + 1));
            insert.addBindValue(toLocalIso(QDateTime::fromMSecsSinceEpoch(at)));
            insert.addBindValue(QStringLiteral("I follow through on my commitments"));
            insert.exec();
        }
        db.commit();
    }
};

Log& log() {
    static Log instance;
    return instance;
}

void BM_CurrentStreak(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(log().storage.getCurrentStreak());
}
void BM_TodayDisplayCount(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(log().storage.getTodayDisplayCount());
}
void BM_DisplayCountForAWeek(benchmark::State& state) {
    const QDateTime end = log().clock.now();
    for (auto _ : state)
        benchmark::DoNotOptimize(log().storage.getDisplayCount(end.addDays(-7), end));
}
void BM_DailyDisplayCounts(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(log().storage.getDailyDisplayCounts());
}
void BM_DisplayHistory(benchmark::State& state) {
    const int offset = static_cast<int>(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(log().storage.getDisplayHistory(offset));
}

BENCHMARK(BM_CurrentStreak)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TodayDisplayCount)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DisplayCountForAWeek)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DailyDisplayCounts)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DisplayHistory)->Arg(0)->Arg(10'000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    log(); // built once, outside the timed runs
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

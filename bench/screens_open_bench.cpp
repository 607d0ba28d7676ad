// Opening the History and Dashboard tabs on a display log of 1,000,000 rows: from creating
// the screen to its first frame painted with the figures and the list (the loading frame
// before it does not count). Target: each under 100 ms.
#include "app_services.h"
#include "models/iso_date_time.h"
#include "screens/dashboard/dashboard_screen.h"
#include "screens/history/history_screen.h"
#include "services/tray_service.h"
#include "support/network_services.h"
#include "support/service_stack.h"
#include "theme/app_theme.h"

#include <QApplication>
#include <QSqlQuery>
#include <benchmark/benchmark.h>

using namespace brevola;

namespace {

constexpr int kRows = 1'000'000;

// About 900 flashes a day over three years, ending now, on the tests' service stack.
struct BigLog {
    test::ServiceStack stack;
    TrayService tray{stack.overlay, stack.settings, stack.clock, [](int) {}};
    test::NetworkServices network{stack.clock};
    AppServices services{stack.storage, stack.settings, stack.affirmations, network.speech,
                         stack.overlay, tray,           network.api};

    BigLog() {
        QSqlDatabase db = stack.storage.database();
        db.transaction();
        QSqlQuery insert(db);
        insert.prepare(
            QStringLiteral("INSERT INTO display_log (affirmation_id, displayed_at, duration_ms, "
                           "position, displayed_text) VALUES (?, ?, 500, 'Center', ?)"));
        const qint64 now = stack.clock.nowMs();
        const qint64 span = 3LL * 365 * 24 * 3600 * 1000;
        for (int i = 0; i < kRows; ++i) {
            insert.addBindValue(QStringLiteral("default_%1").arg(i % 1014 + 1));
            insert.addBindValue(
                toLocalIso(QDateTime::fromMSecsSinceEpoch(now - span + span / kRows * i)));
            insert.addBindValue(QStringLiteral("I follow through on my commitments"));
            insert.exec();
        }
        db.commit();
    }
};

BigLog& bigLog() {
    static BigLog instance;
    return instance;
}

// Creates the screen, lets it load, and paints its first frame with the data.
template <typename Screen> void openScreen(benchmark::State& state) {
    BigLog& log = bigLog();
    for (auto _ : state) {
        auto screen = std::make_unique<Screen>(log.services, log.stack.clock);
        screen->resize(1000, 720);
        screen->show();
        while (screen->isLoading())
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        screen->repaint();
        state.PauseTiming();
        screen.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}

void BM_OpenDashboard(benchmark::State& state) {
    openScreen<DashboardScreen>(state);
}
void BM_OpenHistory(benchmark::State& state) {
    openScreen<HistoryScreen>(state);
}

BENCHMARK(BM_OpenDashboard)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenHistory)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    QApplication app(argc, argv);
    // The real look: style sheet and fonts take their share of the first frame.
    AppTheme::darkTheme().applyTo(app);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

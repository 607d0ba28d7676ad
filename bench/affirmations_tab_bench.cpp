// The affirmations tab on 10,000 affirmations, on the offscreen platform.
// Targets: the tab built and drawn under 150 ms; one keystroke in the search field
// refreshed and drawn under 30 ms; switching one affirmation off and on, drawn, under
// 30 ms; importing a 10,000-line CSV file into the shown list under 2 s; the tab adds
// under 40 MB of resident memory (counter rss_added_mb).
#include "app_services.h"
#include "core/local_time_zone.h"
#include "screens/affirmations/affirmation_file_flows.h"
#include "screens/affirmations/affirmations_screen.h"
#include "services/affirmation_service.h"
#include "services/affirmations/affirmation_import.h"
#include "services/storage/sql_statement.h"
#include "services/tray_service.h"
#include "support/generation_services.h"
#include "support/network_services.h"
#include "support/service_stack.h"
#include "support/wait_for.h"
#include "theme/app_fonts.h"
#include "theme/app_theme.h"
#include "widgets/notice_bar.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QVBoxLayout>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <unistd.h>

using namespace brevola;

namespace {

const QStringList kCategories = {"confidence", "focus", "health", "mindset", "ai_generated"};

double residentMegabytes() {
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.value(1).toDouble() * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// Real services on a database of `count` affirmations, and a main-window-sized host.
struct Tab {
    test::ServiceStack stack;
    TrayService tray{stack.overlay, stack.settings, stack.clock, [](int) {}};
    test::NetworkServices network{stack.clock};
    test::GenerationServices generation{stack.settings, network.api};
    AppServices services{stack.storage, stack.settings, stack.affirmations, network.speech,
                         stack.overlay, tray,           generation.service};
    QWidget window;
    NoticeBar notices{window};
    AffirmationsScreen* screen = nullptr;

    explicit Tab(int count) {
        QSqlDatabase db = stack.storage.database();
        db.transaction();
        const qint64 nowMs = stack.clock.nowMs();
        for (int i = 0; i < count; ++i) {
            AffirmationFields f;
            f.id = QStringLiteral("row-%1").arg(i);
            f.content = QStringLiteral("I grow a little stronger every day, step %1").arg(i);
            f.category = kCategories.at(i % kCategories.size());
            f.isCustom = i % 2 == 0;
            f.isActive = i % 7 != 0;
            f.conditioningLevel = i % 6;
            f.createdAtMs = nowMs;
            f.sortOrder = i;
            stack.storage.insertAffirmation(Affirmation(std::move(f)));
        }
        db.commit();
        stack.affirmations.loadAffirmations();
        window.resize(1280, 800);
        new QVBoxLayout(&window);
        window.show();
        QApplication::processEvents();
    }

    void open() {
        screen = new AffirmationsScreen(services, stack.clock, notices, &window);
        window.layout()->addWidget(screen);
        draw();
    }

    void draw() {
        QApplication::processEvents();
        window.repaint();
    }
};

void BM_OpenTab(benchmark::State& state) {
    Tab tab(10'000);
    const double idle = residentMegabytes();
    double added = 0;
    for (auto _ : state) {
        tab.open();
        state.PauseTiming();
        // The largest figure: later openings may reuse what the first one freed.
        added = std::max(added, residentMegabytes() - idle);
        delete tab.screen;
        QApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["rss_added_mb"] = added;
}

void BM_SearchKeystroke(benchmark::State& state) {
    Tab tab(10'000);
    tab.open();
    QLineEdit& search = tab.screen->searchField();
    search.setText(QStringLiteral("step 1"));
    tab.draw();
    bool longer = true;
    for (auto _ : state) {
        search.setText(longer ? QStringLiteral("step 12") : QStringLiteral("step 1"));
        tab.draw();
        longer = !longer;
    }
}

void BM_ToggleOne(benchmark::State& state) {
    Tab tab(10'000);
    tab.open();
    for (auto _ : state) {
        tab.stack.affirmations.toggleAffirmation(QStringLiteral("row-3"));
        tab.draw();
    }
}

void BM_ImportCsvIntoShownList(benchmark::State& state) {
    QString csv = QStringLiteral("content,category,plan\n");
    for (int i = 0; i < 10'000; ++i)
        csv += QStringLiteral(
                   "\"I finish what I start, line %1\",%2,If I stall then I take one step\n")
                   .arg(i)
                   .arg(kCategories.at(i % kCategories.size()));
    for (auto _ : state) {
        state.PauseTiming();
        auto tab = std::make_unique<Tab>(10'000);
        tab->open();
        state.ResumeTiming();

        // The file import's own steps once the file is chosen and the import confirmed.
        test::waitFor(tab->screen->fileFlows().addEntries(
            AffirmationImport::parseEntries(csv, ImportFormat::csv)));
        tab->draw();

        state.PauseTiming();
        if (tab->screen->displayed().size() != 20'000)
            state.SkipWithError("the list does not show every line");
        tab.reset();
        state.ResumeTiming();
    }
}

} // namespace

BENCHMARK(BM_OpenTab)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_SearchKeystroke)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ToggleOne)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportCsvIntoShownList)->Unit(benchmark::kMillisecond)->Iterations(2);

int main(int argc, char** argv) {
    brevola::pinLocalTimeZone(); // as the program does
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    QApplication app(argc, argv);
    AppFonts::load();
    AppTheme::lightTheme().applyTo(app);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// The affirmations tab on 10,000 affirmations, on the offscreen platform.
// Targets: the tab built and drawn under 150 ms; one keystroke in the search field
// refreshed and drawn under 30 ms; switching one affirmation off and on, drawn, under
// 30 ms; the tab adds under 40 MB of resident memory (counter rss_added_mb of BM_OpenTab).
// File imports into the shown list, from the chosen file to the drawn list: a 10,000-line
// CSV file under 2 s; a JSON file of 50,000 entries and a 60 MB text file each under 20 s,
// with the window thread never away from its event loop more than 100 ms
// (longest_freeze_ms) and under 200 MB of resident memory added at the peak
// (peak_rss_added_mb; rss_added_mb is what stays once the import is done).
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

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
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

// Clicks "Import" in the import's question as soon as it is shown.
void answerImportQuestion(QObject* owner) {
    auto* poll = new QTimer(owner);
    QObject::connect(poll, &QTimer::timeout, poll, [poll] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        for (QAbstractButton* button : box->buttons())
            if (button->text() == QStringLiteral("Import"))
                button->click();
        poll->deleteLater();
    });
    poll->start(5);
}

// The longest stretch the window thread did not get round to its event loop, measured by
// a 1 ms timer while it runs.
class FreezeWatch {
public:
    FreezeWatch() {
        timer_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer_, &QTimer::timeout,
                         [this] { longestMs_ = std::max(longestMs_, sinceLast_.restart()); });
        sinceLast_.start();
        timer_.start(1);
    }
    qint64 longestMs() const { return longestMs_; }

private:
    QTimer timer_;
    QElapsedTimer sinceLast_;
    qint64 longestMs_ = 0;
};

// The largest the database's write-ahead log grows while it lives, sampled as the window's
// thread runs.
class LogWatch {
public:
    explicit LogWatch(const QString& databasePath) : log_(databasePath + QStringLiteral("-wal")) {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            log_.refresh();
            largestBytes_ = std::max(largestBytes_, log_.size());
        });
        timer_.start(20);
    }
    double largestMegabytes() const { return double(largestBytes_) / (1024.0 * 1024.0); }

private:
    QFileInfo log_;
    QTimer timer_;
    qint64 largestBytes_ = 0;
};

// The largest resident memory since the last reset, in MB; resetPeak() starts it afresh.
double peakResidentMegabytes() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    return 0;
}
void resetPeak() {
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

// Imports the file into a shown tab of 10,000 affirmations through the screen's own flow,
// once chosen (the question answered at once), and reports the longest freeze of the window
// thread and the resident memory added at the peak and at the end.
void importIntoShownList(benchmark::State& state, const QString& path, qsizetype expectedAdded) {
    double peakAdded = 0;
    double endAdded = 0;
    double largestLog = 0;
    qint64 longestFreeze = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto tab = std::make_unique<Tab>(10'000);
        tab->open();
        const qsizetype before = tab->stack.affirmations.affirmations().size();
        resetPeak();
        const double idle = residentMegabytes();
        state.ResumeTiming();

        {
            const FreezeWatch watch;
            const LogWatch log(tab->stack.storage.path());
            answerImportQuestion(tab->screen);
            test::waitFor(tab->screen->fileFlows().importChosenFile(
                path, AffirmationImport::formatOf(path), QString()));
            tab->draw();
            longestFreeze = std::max(longestFreeze, watch.longestMs());
            largestLog = std::max(largestLog, log.largestMegabytes());
        }

        state.PauseTiming();
        peakAdded = std::max(peakAdded, peakResidentMegabytes() - idle);
        endAdded = std::max(endAdded, residentMegabytes() - idle);
        if (tab->stack.affirmations.affirmations().size() - before != expectedAdded)
            state.SkipWithError("the list does not hold every imported line");
        tab.reset();
        state.ResumeTiming();
    }
    state.counters["longest_freeze_ms"] = double(longestFreeze);
    state.counters["peak_rss_added_mb"] = peakAdded;
    state.counters["rss_added_mb"] = endAdded;
    state.counters["largest_log_mb"] = largestLog;
}

QString writeBenchFile(const QString& name, const std::function<void(QFile&)>& fill) {
    static QTemporaryDir folder;
    const QString path = folder.filePath(name);
    QFile file(path);
    if (!file.exists()) {
        if (!file.open(QIODevice::WriteOnly))
            qFatal("cannot write %s", qPrintable(path));
        fill(file);
    }
    return path;
}

void BM_ImportCsvIntoShownList(benchmark::State& state) {
    const QString path = writeBenchFile(QStringLiteral("10000.csv"), [](QFile& file) {
        file.write("content,category,plan\n");
        for (int i = 0; i < 10'000; ++i)
            file.write(
                QStringLiteral(
                    "\"I finish what I start, line %1\",%2,If I stall then I take one step\n")
                    .arg(i)
                    .arg(kCategories.at(i % kCategories.size()))
                    .toUtf8());
    });
    importIntoShownList(state, path, 10'000);
}

void BM_ImportJson50000IntoShownList(benchmark::State& state) {
    const QString path = writeBenchFile(QStringLiteral("50000.json"), [](QFile& file) {
        file.write("{\n  \"version\": 1,\n  \"exported_at\": \"2026-12-16T06:00:00.000\",\n"
                   "  \"affirmations\": [\n");
        for (int i = 0; i < 50'000; ++i)
            file.write(QStringLiteral("    {\n      \"content\": \"I finish what I start, entry "
                                      "%1\",\n      \"category\": \"%2\",\n      \"is_active\": "
                                      "true,\n      \"is_custom\": true\n    }%3\n")
                           .arg(i)
                           .arg(kCategories.at(i % kCategories.size()))
                           .arg(QLatin1String(i + 1 < 50'000 ? "," : ""))
                           .toUtf8());
        file.write("  ]\n}\n");
    });
    importIntoShownList(state, path, 50'000);
}

// 60 MB of distinct lines of about 70 bytes: some 900,000 affirmations.
constexpr qint64 kTextFileBytes = 60 * 1000 * 1000;
qsizetype textFileLines = 0;

void BM_ImportText60MBIntoShownList(benchmark::State& state) {
    const QString path = writeBenchFile(QStringLiteral("60mb.txt"), [](QFile& file) {
        for (qint64 written = 0; written < kTextFileBytes; ++textFileLines)
            written += file.write(
                QStringLiteral("I keep going when the work is hard, line %1, and I finish it.\n")
                    .arg(textFileLines)
                    .toUtf8());
    });
    importIntoShownList(state, path, textFileLines);
}

} // namespace

BENCHMARK(BM_OpenTab)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_SearchKeystroke)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ToggleOne)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportCsvIntoShownList)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_ImportJson50000IntoShownList)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ImportText60MBIntoShownList)->Unit(benchmark::kMillisecond)->Iterations(1);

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

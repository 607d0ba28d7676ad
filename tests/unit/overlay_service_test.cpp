#include "native/overlay_channel.h"
#include "services/affirmation_service.h"
#include "services/flash/speech_player.h"
#include "services/overlay_service.h"
#include "services/settings_service.h"
#include "services/storage_service.h"
#include "support/database_lock.h"
#include "support/service_stack.h"
#include "support/wait_for.h"

#include <gtest/gtest.h>

using namespace brevola;
using namespace brevola::test;
using namespace std::chrono_literals;

namespace {

class RecordingSpeaker final : public SpeechPlayer {
public:
    QCoro::Task<void> playAffirmation(QString affirmationId, QString text) override {
        spoken.append({affirmationId, text});
        co_return;
    }
    QList<QPair<QString, QString>> spoken;
};

// The scheduler among real services; each test or table row gets a fresh stack.
class Scheduler : public ::testing::Test {
protected:
    std::unique_ptr<ServiceStack> stack;
    RecordingSpeaker speaker;

    void SetUp() override { stack = std::make_unique<ServiceStack>(); }

    FakeClock& clock() { return stack->clock; }
    FakeTimers& timers() { return stack->timers; }
    FakeOverlayHost& host() { return stack->host; }
    SettingsService& settings() { return stack->settings; }
    AffirmationService& affirmations() { return stack->affirmations; }
    StorageService& storage() { return stack->storage; }
    OverlayService& overlay() { return stack->overlay; }
    void seed(AffirmationFields fields) { stack->seed(std::move(fields)); }

    void startAndRunFirstTick() {
        test::waitFor(overlay().start());
        timers().advance(OverlayService::kFirstTickDelay);
    }

    QList<QVariantMap> shows() {
        QList<QVariantMap> maps;
        for (const QVariant& argument : host().argumentsOf(QStringLiteral("showOverlay")))
            maps.append(argument.toMap());
        return maps;
    }
    // The method names the host received, without the recording poll.
    QStringList flashCalls() {
        QStringList names;
        for (const channel::MethodCall& call : host().calls)
            if (call.method != QLatin1String("isScreenBeingRecorded"))
                names.append(call.method);
        return names;
    }
};

} // namespace

TEST_F(Scheduler, GateDecidesInOrder) {
    const struct {
        const char* name;
        bool asleep;
        bool paused;
        std::optional<qint64> pauseEndsInMs;
        bool recording;
        bool autoPause;
        bool flashes;
        bool stillPausedAfter;
    } cases[] = {
        {"nothing blocks", false, false, {}, false, true, true, false},
        {"display asleep", true, false, {}, false, true, false, false},
        {"sleep is checked before an elapsed pause", true, true, -1, false, true, false, true},
        {"paused indefinitely", false, true, {}, false, true, false, true},
        {"pause still running", false, true, 60'000, false, true, false, true},
        {"elapsed pause resumes and flashes", false, true, -1, false, true, true, false},
        {"recording with auto-pause", false, false, {}, true, true, false, false},
        {"recording without auto-pause", false, false, {}, true, false, true, false},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        SetUp(); // a fresh stack for each row
        seed({.content = QStringLiteral("I act")});
        settings().setAutoPauseRecording(row.autoPause);
        if (row.paused) {
            // A pause given now; an "elapsed" one ended before the first tick.
            settings().pause(row.pauseEndsInMs
                                 ? std::optional(std::chrono::milliseconds(
                                       *row.pauseEndsInMs < 0 ? 1000 : *row.pauseEndsInMs + 4000))
                                 : std::nullopt);
        }
        host().answer(QStringLiteral("isScreenBeingRecorded"), row.recording);
        if (row.recording) {
            test::waitFor(overlay().start());
            timers().advance(OverlayService::kRecordingPollPeriod); // the poll learns of it first
            test::waitFor(overlay().stop());
        }
        if (row.asleep)
            test::waitFor(host().sendToLibrary(QStringLiteral("onScreenSleepStatusChanged"), true));
        host().calls.clear();
        startAndRunFirstTick();
        EXPECT_EQ(shows().size(), row.flashes ? 1 : 0);
        EXPECT_EQ(settings().settings().isPaused, row.stillPausedAfter);
    }
}

TEST_F(Scheduler, DurationShortensWithTheConditioningLevel) {
    const struct {
        int base;
        int level;
        int shown;
    } cases[] = {{1500, 0, 1500}, {1500, 2, 1200},  {1500, 3, 900}, {1500, 4, 600}, {1500, 5, 150},
                 {25, 7, 150},    {1500, -1, 1500}, {333, 2, 266},  {25, 3, 15}};
    for (const auto& row : cases) {
        SCOPED_TRACE(
            QStringLiteral("%1 ms at level %2").arg(row.base).arg(row.level).toStdString());
        SetUp(); // a fresh stack for each row
        settings().setFlashDuration(row.base);
        seed({.content = QStringLiteral("I act"), .conditioningLevel = row.level});
        startAndRunFirstTick();
        ASSERT_EQ(shows().size(), 1);
        EXPECT_EQ(shows()[0]["duration"].toLongLong(), row.shown);
        timers().advance(std::chrono::milliseconds(row.shown)); // saved once the flash is over
        EXPECT_EQ(storage().getDisplayHistory().first().durationMs, row.shown);
    }
}

TEST_F(Scheduler, ImageAndTextShareTheDuration) {
    settings().setFlashDuration(750);
    settings().setAudioChimeEnabled(true);
    settings().setTTSEnabled(true);
    overlay().setSpeechPlayer(&speaker);
    seed({.content = QStringLiteral("I see it"), .imagePath = QStringLiteral("/tmp/goal.png")});

    startAndRunFirstTick();
    ASSERT_EQ(shows().size(), 1);
    EXPECT_EQ(shows()[0]["text"].toString(), QString());
    EXPECT_EQ(shows()[0]["duration"].toLongLong(), 375);
    EXPECT_EQ(shows()[0]["imagePath"].toString(), QStringLiteral("/tmp/goal.png"));
    EXPECT_TRUE(shows()[0]["playChime"].toBool());
    EXPECT_FALSE(shows()[0].contains(QStringLiteral("fontFamily")));
    EXPECT_TRUE(speaker.spoken.isEmpty()) << "nothing is spoken before the text shows";

    timers().advance(375ms);
    ASSERT_EQ(shows().size(), 2);
    EXPECT_EQ(flashCalls(), (QStringList{"showOverlay", "hideOverlay", "showOverlay"}));
    EXPECT_EQ(shows()[1]["text"].toString(), QStringLiteral("I see it"));
    EXPECT_EQ(shows()[1]["duration"].toLongLong(), 375);
    EXPECT_FALSE(shows()[1]["playChime"].toBool()) << "one chime per flash";
    EXPECT_FALSE(shows()[1].contains(QStringLiteral("imagePath")));
    ASSERT_EQ(speaker.spoken.size(), 1);
    EXPECT_EQ(speaker.spoken[0].second, QStringLiteral("I see it"));

    timers().advance(375ms);
    const QList<DisplayHistoryEntry> log = storage().getDisplayHistory();
    ASSERT_EQ(log.size(), 1);
    EXPECT_EQ(log[0].durationMs, 750);
    EXPECT_EQ(log[0].affirmationContent, QStringLiteral("I see it"));
    EXPECT_TRUE(affirmations().affirmations().first().lastShownAt().has_value());
    EXPECT_EQ(affirmations().affirmations().first().repetitionCount(), 1);
}

TEST_F(Scheduler, ImageOnlyFlashIsShownOnceAndNotSpoken) {
    settings().setTTSEnabled(true);
    overlay().setSpeechPlayer(&speaker);
    seed({.content = QString(), .imagePath = QStringLiteral("/tmp/goal.png")});
    startAndRunFirstTick();
    timers().advance(600ms);
    ASSERT_EQ(shows().size(), 1);
    EXPECT_EQ(shows()[0]["duration"].toLongLong(), 500);
    EXPECT_TRUE(speaker.spoken.isEmpty());
    const QList<DisplayHistoryEntry> log = storage().getDisplayHistory();
    ASSERT_EQ(log.size(), 1);
    EXPECT_EQ(log[0].affirmationContent, QString(QLatin1String("")));
}

TEST_F(Scheduler, PlanFollowsTheTextSmallerAndUnchanged) {
    settings().setPerspective(Perspective::secondPerson);
    settings().setUserName(QStringLiteral("Sam"));
    seed({.content = QStringLiteral("I am calm"),
          .implementationIntention = QStringLiteral("If I rush, then I breathe")});
    startAndRunFirstTick();
    timers().advance(500ms); // the text's hold time
    EXPECT_EQ(shows().size(), 1);
    timers().advance(499ms);
    EXPECT_EQ(shows().size(), 1) << "the plan waits 500 ms after the text is hidden";
    timers().advance(1ms);
    ASSERT_EQ(shows().size(), 2);
    const QVariantMap text = shows()[0];
    const QVariantMap plan = shows()[1];
    EXPECT_NE(text["text"].toString(), QStringLiteral("I am calm")) << "the flash is rewritten";
    EXPECT_EQ(plan["text"].toString(), QStringLiteral("If I rush, then I breathe"));
    EXPECT_DOUBLE_EQ(plan["fontSize"].toDouble(), text["fontSize"].toDouble() * 0.85);
    EXPECT_EQ(plan["fontFamily"], text["fontFamily"]);
    EXPECT_EQ(plan["textColor"], text["textColor"]);
    EXPECT_EQ(plan["duration"].toLongLong(), 500);
    EXPECT_FALSE(plan["playChime"].toBool());
    timers().advance(500ms);
    EXPECT_EQ(flashCalls().last(), QStringLiteral("hideOverlay"));
    EXPECT_EQ(storage().getDisplayHistory().size(), 1);
}

TEST_F(Scheduler, RequestFollowsTheLookSettings) {
    settings().setFlashPosition(FlashPosition::random);
    settings().setFontRotationEnabled(false);
    settings().setColourRotationEnabled(false);
    settings().setTextBackgroundEnabled(true);
    settings().setFlashFontSize(40);
    seed({.content = QStringLiteral("I act")});
    stack->lookRandom.forceDouble(0.5);
    startAndRunFirstTick();
    ASSERT_EQ(shows().size(), 1);
    const QVariantMap request = shows()[0];
    EXPECT_FALSE(request.contains(QStringLiteral("fontFamily")));
    EXPECT_FALSE(request.contains(QStringLiteral("textColor")));
    EXPECT_TRUE(request["textBackground"].toBool());
    EXPECT_DOUBLE_EQ(request["fontSize"].toDouble(), 40.0);
    EXPECT_EQ(stack->lookRandom.intDraws, 0);
    // The random position is the one the millisecond clock picks among the nine others.
    const QVariantMap position = request["position"].toMap();
    EXPECT_EQ(FlashLooks::positionOf(FlashPosition::random, clock().nowMs()),
              QPointF(position["x"].toDouble(), position["y"].toDouble()));
    timers().advance(500ms);
    EXPECT_EQ(storage().getDisplayHistory().first().position, QStringLiteral("Random"));
}

TEST_F(Scheduler, RefusedFlashStillCounts) {
    host().refuse(QStringLiteral("showOverlay"));
    seed({.content = QStringLiteral("I act")});
    startAndRunFirstTick();
    EXPECT_EQ(storage().getDisplayHistory().size(), 1);
    EXPECT_TRUE(affirmations().affirmations().first().lastShownAt().has_value());
    EXPECT_TRUE(timers().nextOneShotIn().has_value()) << "the loop goes on";
}

TEST_F(Scheduler, FlashesThatCannotBeSavedWaitInMemoryAndAreSavedOnceLater) {
    settings().setFlashDuration(1500);
    settings().setIntensity(Intensity::minimal); // no second flash within these minutes
    seed({.content = QStringLiteral("I act")});
    auto lock = std::make_unique<DatabaseLock>(stack->file.path());
    startAndRunFirstTick();
    const QDateTime shownAt = clock().now();
    timers().advance(1500ms);
    EXPECT_EQ(flashCalls(), (QStringList{"showOverlay", "hideOverlay"}))
        << "the hide does not wait on the database";
    EXPECT_EQ(overlay().unsavedFlashCount(), 1);
    EXPECT_EQ(storage().historyWriteProblem(), "another program is using the database");
    const Affirmation& shown = affirmations().affirmations().first();
    EXPECT_EQ(shown.lastShownAt(), shownAt) << "the list knows at once";
    EXPECT_EQ(shown.repetitionCount(), 1);

    timers().advance(OverlayService::kSaveRetryPeriod);
    EXPECT_EQ(overlay().unsavedFlashCount(), 1) << "still locked";
    lock.reset();
    timers().advance(OverlayService::kSaveRetryPeriod);
    EXPECT_EQ(overlay().unsavedFlashCount(), 0);
    EXPECT_EQ(storage().historyWriteProblem(), std::nullopt);
    const QList<DisplayHistoryEntry> log = storage().getDisplayHistory();
    ASSERT_EQ(log.size(), 1);
    EXPECT_EQ(log[0].displayedAt, shownAt) << "dated when it was shown, not when saved";
    const Affirmation stored = storage().getAffirmations().first();
    EXPECT_EQ(stored.lastShownAt(), shownAt);
    EXPECT_EQ(stored.repetitionCount(), 1);

    timers().advance(OverlayService::kSaveRetryPeriod);
    EXPECT_EQ(storage().getDisplayHistory().size(), 1) << "nothing is written twice";
}

TEST_F(Scheduler, StoppingSavesWhatIsWaiting) {
    seed({.content = QStringLiteral("I act")});
    auto lock = std::make_unique<DatabaseLock>(stack->file.path());
    startAndRunFirstTick();
    timers().advance(500ms);
    ASSERT_EQ(overlay().unsavedFlashCount(), 1);
    lock.reset();
    test::waitFor(overlay().stop());
    EXPECT_EQ(overlay().unsavedFlashCount(), 0);
    EXPECT_EQ(storage().getDisplayHistory().size(), 1);
}

TEST_F(Scheduler, LoopRunsOnceAndWaitsFromTheEndOfEachFlash) {
    seed({.content = QStringLiteral("I act")});
    test::waitFor(overlay().start());
    test::waitFor(overlay().start());
    EXPECT_EQ(timers().nextOneShotIn(), 4000);
    timers().advance(OverlayService::kFirstTickDelay);
    timers().advance(500ms);
    EXPECT_EQ(shows().size(), 1);
    const std::optional<qint64> next = timers().nextOneShotIn();
    ASSERT_TRUE(next.has_value());
    EXPECT_GE(*next, 60'000);
    EXPECT_LE(*next, 120'000);
    timers().advance(std::chrono::milliseconds(*next));
    EXPECT_EQ(shows().size(), 2);

    // Stopping in the middle of a flash lets it finish, but arms nothing after it.
    test::waitFor(overlay().stop());
    timers().advance(1s);
    EXPECT_EQ(timers().pendingCount(), 0) << "no tick and no poll remain";
    EXPECT_EQ(flashCalls().last(), QStringLiteral("hideOverlay"));
}

TEST_F(Scheduler, DisplaySleepHidesAtOnceAndHoldsFlashes) {
    seed({.content = QStringLiteral("I act")});
    settings().setFlashDuration(2000);
    startAndRunFirstTick();
    host().calls.clear();
    test::waitFor(host().sendToLibrary(QStringLiteral("onScreenSleepStatusChanged"), true));
    FakeTimers::settle();
    EXPECT_EQ(flashCalls(), QStringList{"hideOverlay"});
    timers().advance(10min);
    EXPECT_EQ(host().argumentsOf(QStringLiteral("showOverlay")).size(), 0);

    test::waitFor(host().sendToLibrary(QStringLiteral("onScreenSleepStatusChanged"), false));
    timers().advance(2min);
    EXPECT_GE(host().argumentsOf(QStringLiteral("showOverlay")).size(), 1);
}

TEST_F(Scheduler, HostCallsWithoutABooleanAreRefused) {
    EXPECT_THROW(test::waitFor(host().sendToLibrary(QStringLiteral("onScreenSleepStatusChanged"),
                                                    QStringLiteral("yes"))),
                 channel::PlatformException);
    EXPECT_EQ(test::waitFor(host().sendToLibrary(QStringLiteral("somethingElse"), 1)), QVariant());
    EXPECT_FALSE(overlay().isScreenAsleep());
}

TEST_F(Scheduler, RecordingPollFollowsTheHost) {
    test::waitFor(overlay().start());
    host().answer(QStringLiteral("isScreenBeingRecorded"), true);
    timers().advance(3s);
    EXPECT_TRUE(overlay().isRecording());
    host().refuse(QStringLiteral("isScreenBeingRecorded"));
    timers().advance(3s);
    EXPECT_FALSE(overlay().isRecording()) << "a refusal counts as not recording";
    host().answer(QStringLiteral("isScreenBeingRecorded"), {});
    timers().advance(3s);
    EXPECT_FALSE(overlay().isRecording());
}

TEST_F(Scheduler, RecordingPollSlowsWhilePausedAndAsksAtOnceOnResume) {
    const auto polls = [this] {
        return host().argumentsOf(QStringLiteral("isScreenBeingRecorded")).size();
    };
    settings().pause();
    test::waitFor(overlay().start());
    timers().advance(1min);
    EXPECT_EQ(polls(), 2) << "every 30 s while paused";

    host().answer(QStringLiteral("isScreenBeingRecorded"), true);
    settings().resume();
    FakeTimers::settle();
    EXPECT_EQ(polls(), 3) << "resuming asks at once";
    EXPECT_TRUE(overlay().isRecording());
    timers().advance(1min);
    EXPECT_EQ(polls(), 23) << "every 3 s again";

    settings().pause();
    timers().advance(1min);
    EXPECT_EQ(polls(), 25);
}

TEST_F(Scheduler, PreviewIgnoresTheGateAndRecordsNothing) {
    settings().pause();
    settings().setFlashDuration(400);
    auto preview = overlay().showPreview(QStringLiteral("I lead"), QStringLiteral("/tmp/goal.png"));
    FakeTimers::settle();
    ASSERT_EQ(shows().size(), 1);
    EXPECT_EQ(shows()[0]["imagePath"].toString(), QStringLiteral("/tmp/goal.png"));
    EXPECT_EQ(shows()[0]["duration"].toLongLong(), 400);
    timers().advance(400ms);
    test::waitFor(std::move(preview));
    EXPECT_EQ(flashCalls(), (QStringList{"showOverlay", "hideOverlay"}));
    EXPECT_TRUE(storage().getDisplayHistory().isEmpty());

    host().refuse(QStringLiteral("showOverlay"));
    EXPECT_NO_THROW(test::waitFor(overlay().showPreview(QStringLiteral("I lead"))));
}

/*
 * Tests the system voice path, in which speech is made on this computer instead of being fetched
 * from the API server. It checks how the speech engine is chosen, that the player's volume stays
 * within range, and, with a private sound server, that a spoken affirmation moves
 * SystemVoicePlayer from speaking to ready. Those sound tests also check that no request reaches
 * the API server and no file lands in the speech cache. The last test shows a flash through the
 * overlay and measures the sound captured from it. Sound tests skip themselves when the tools they
 * need are not installed.
 */
#include "services/speech/system_voice_player.h"
#include "support/captured_log.h"
#include "support/fake_clock.h"
#include "support/network_services.h"
#include "support/private_sound_server.h"
#include "support/service_stack.h"
#include "support/sound_capture.h"
#include "support/wait_for.h"

#include <QDir>
#include <QLibraryInfo>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <gtest/gtest.h>

using namespace brevola;
using namespace brevola::test;

TEST(SystemVoice, PrefersSpeechDispatcherElseTheBuiltInFlite) {
    // preferredSpeechEngine returns "speechd" wherever it stands in the list. Otherwise it returns
    // an empty string, even when "flite" is listed, and an empty answer leaves speaking to Flite.
    EXPECT_EQ(preferredSpeechEngine({"flite", "speechd"}), QStringLiteral("speechd"));
    EXPECT_EQ(preferredSpeechEngine({"mock", "flite"}), QString());
    EXPECT_EQ(preferredSpeechEngine({}), QString());
}

// The speech module is opened and asked; without speech-dispatcher's engine it offers no
// voice, so Flite speaks.
TEST(SystemVoice, WithoutSpeechDispatcherTheSpeechModuleOffersNoVoice) {
    // If a speechd engine is present in Qt's texttospeech plugin folder, the module could offer a
    // voice, so the expectation below would not hold and the test is skipped.
    const QDir engines(QLibraryInfo::path(QLibraryInfo::PluginsPath) +
                       QStringLiteral("/texttospeech"));
    if (!engines.entryList({QStringLiteral("*speechd*")}, QDir::Files).isEmpty())
        GTEST_SKIP() << "speech-dispatcher's engine is installed here";
    CapturedLog log;
    EXPECT_EQ(makeDesktopVoice(), nullptr);
    // A null voice alone could also come from a module that failed to load, so the log is searched
    // to show the module opened and simply had no voice.
    EXPECT_FALSE(log.text().contains(QStringLiteral("could not be opened")))
        << log.text().toStdString();
}

TEST(SystemVoice, VolumeStaysWithinRange) {
    SystemVoicePlayer player;
    // setVolume keeps the value within 0 to 1: 1.7 becomes 1.0 and -0.2 becomes 0.0.
    player.setVolume(1.7);
    EXPECT_EQ(player.volume(), 1.0);
    player.setVolume(-0.2);
    EXPECT_EQ(player.volume(), 0.0);
    // NaN leaves the volume at 0.0 here, the value the previous call set.
    player.setVolume(std::nan(""));
    EXPECT_EQ(player.volume(), 0.0);
}

TEST(SystemVoice, FliteSpeaksTheFlashWithoutTheServerOrTheCache) {
    if (QStandardPaths::findExecutable(QStringLiteral("pulseaudio")).isEmpty())
        GTEST_SKIP() << "pulseaudio is not installed, so there is no sound device to speak to";
    // The shared private sound server gives the player a device to speak to, independent of the
    // machine's own audio.
    ASSERT_TRUE(PrivateSoundServer::shared().isRunning());
    FakeClock clock{QDateTime::currentDateTime()};
    NetworkServices network{clock};
    SystemVoicePlayer voice;
    ASSERT_TRUE(voice.isAvailable());
    // With the local player attached and TTSVoice::system chosen, playAffirmation hands the text
    // to the player rather than asking the server.
    network.speech.setSystemVoice(&voice);
    network.speech.setVoice(TTSVoice::system);
    network.speech.setVolume(0.3);
    // Every stateChanged emission is recorded, so the whole sequence can be compared, not only the
    // final state.
    QSignalSpy states(&voice, &SystemVoicePlayer::stateChanged);

    test::waitFor(
        network.speech.playAffirmation(QStringLiteral("a1"), QStringLiteral("I am calm")));

    // Waits up to 20 seconds for the last recorded state to be anything other than speaking,
    // meaning the utterance has ended.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return !states.isEmpty() &&
                   states.last().at(0).value<VoiceState>() != VoiceState::speaking;
        },
        20000));
    QList<VoiceState> seen;
    for (const QList<QVariant>& state : states)
        seen.append(state.at(0).value<VoiceState>());
    // Exactly two transitions are allowed; an extra or error state would fail here.
    EXPECT_EQ(seen, (QList<VoiceState>{VoiceState::speaking, VoiceState::ready}));
    // The 0.3 set on the speech service must have reached the player.
    EXPECT_EQ(voice.volume(), 0.3);
    // No server request, no busy state and an empty cache folder together show the system voice
    // bypasses generation and caching.
    EXPECT_TRUE(network.server.requests().isEmpty());
    EXPECT_FALSE(network.speech.isGenerating());
    const QDir cache(network.cacheRoot.filePath(QStringLiteral("tts_cache")));
    EXPECT_TRUE(cache.entryList(QDir::Files).isEmpty()) << cache.path().toStdString();
}

// A flash text longer than the sound server's buffer: Qt's own Flite engine gave up on
// these with "Audio streaming error." and nothing was heard.
TEST(SystemVoice, SpokenFlashIsHeardThroughTheSoundServer) {
    // Both tools must be found, otherwise the test is skipped rather than failed.
    if (QStandardPaths::findExecutable(QStringLiteral("pulseaudio")).isEmpty() ||
        QStandardPaths::findExecutable(QStringLiteral("parec")).isEmpty())
        GTEST_SKIP() << "pulseaudio and parec are needed to hear the flash";
    ASSERT_TRUE(PrivateSoundServer::shared().isRunning());
    ServiceStack stack;
    NetworkServices network{stack.clock};
    SystemVoicePlayer voice;
    network.speech.setSystemVoice(&voice);
    network.speech.setVoice(TTSVoice::system);
    network.speech.setVolume(0.5);
    // Settings turn speech on with the system voice and a 2000 ms flash, so the overlay speaks the
    // seeded affirmation when it shows it.
    stack.settings.setTTSEnabled(true);
    stack.settings.setTTSVoice(TTSVoice::system);
    stack.settings.setFlashDuration(2000);
    stack.seed({.content = QStringLiteral("I walk into every room knowing I belong there")});
    stack.overlay.setSpeechPlayer(&network.speech);
    QSignalSpy states(&voice, &SystemVoicePlayer::stateChanged);
    // Capture starts before the overlay, so the whole utterance is recorded.
    SoundCapture capture;
    ASSERT_TRUE(capture.isRunning());

    test::waitFor(stack.overlay.start());
    // Advancing the fake timers by the first tick delay shows the flash once, as the single
    // showOverlay call confirms.
    stack.timers.advance(OverlayService::kFirstTickDelay);
    ASSERT_EQ(stack.host.argumentsOf(QStringLiteral("showOverlay")).size(), 1);

    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return !states.isEmpty() &&
                   states.last().at(0).value<VoiceState>() != VoiceState::speaking;
        },
        20000));
    EXPECT_EQ(states.last().at(0).value<VoiceState>(), VoiceState::ready);
    // Real time, not fake time, is waited here because the sound server plays in real time.
    QTest::qWait(300); // what the sound server still holds
    // More than one audible second shows the long sentence was heard rather than cut off;
    // RecordProperty stores the figure in the test report.
    const double audible = SoundCapture::audibleSeconds(capture.stop());
    RecordProperty("audible_seconds", QString::number(audible, 'f', 2).toStdString());
    EXPECT_GT(audible, 1.0);
    EXPECT_TRUE(network.server.requests().isEmpty());
    // Advancing by the 2000 ms flash duration lets the flash end before the overlay is stopped.
    stack.timers.advance(std::chrono::milliseconds(2000));
    test::waitFor(stack.overlay.stop());
}

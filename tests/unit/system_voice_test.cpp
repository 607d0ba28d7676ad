#include "services/speech/system_voice_player.h"
#include "support/fake_clock.h"
#include "support/network_services.h"
#include "support/private_sound_server.h"
#include "support/wait_for.h"

#include <QDir>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <gtest/gtest.h>

using namespace brevola;
using namespace brevola::test;

TEST(SystemVoice, PrefersSpeechDispatcherThenFlite) {
    EXPECT_EQ(SystemVoicePlayer::preferredEngine({"flite", "speechd"}), QStringLiteral("speechd"));
    EXPECT_EQ(SystemVoicePlayer::preferredEngine({"mock", "flite"}), QStringLiteral("flite"));
    EXPECT_EQ(SystemVoicePlayer::preferredEngine({"mock"}), QStringLiteral("mock"));
    EXPECT_EQ(SystemVoicePlayer::preferredEngine({}), QString());
}

TEST(SystemVoice, VolumeStaysWithinRange) {
    SystemVoicePlayer player;
    player.setVolume(1.7);
    EXPECT_EQ(player.volume(), 1.0);
    player.setVolume(-0.2);
    EXPECT_EQ(player.volume(), 0.0);
    player.setVolume(std::nan(""));
    EXPECT_EQ(player.volume(), 0.0);
}

TEST(SystemVoice, FliteSpeaksTheFlashWithoutTheServerOrTheCache) {
    if (QStandardPaths::findExecutable(QStringLiteral("pulseaudio")).isEmpty())
        GTEST_SKIP() << "pulseaudio is not installed, so there is no sound device to speak to";
    PrivateSoundServer sound;
    ASSERT_TRUE(sound.isRunning());
    FakeClock clock{QDateTime::currentDateTime()};
    NetworkServices network{clock};
    SystemVoicePlayer voice;
    ASSERT_TRUE(voice.isAvailable());
    network.speech.setSystemVoice(&voice);
    network.speech.setVoice(TTSVoice::system);
    network.speech.setVolume(0.3);
    QSignalSpy states(&voice, &SystemVoicePlayer::stateChanged);

    test::waitFor(
        network.speech.playAffirmation(QStringLiteral("a1"), QStringLiteral("I am calm")));

    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return !states.isEmpty() &&
                   states.last().at(0).value<QTextToSpeech::State>() != QTextToSpeech::Speaking;
        },
        20000));
    QList<QTextToSpeech::State> seen;
    for (const QList<QVariant>& state : states)
        seen.append(state.at(0).value<QTextToSpeech::State>());
    EXPECT_EQ(seen, (QList<QTextToSpeech::State>{QTextToSpeech::Speaking, QTextToSpeech::Ready}));
    EXPECT_EQ(voice.volume(), 0.3);
    EXPECT_TRUE(network.server.requests().isEmpty());
    EXPECT_FALSE(network.speech.isGenerating());
    const QDir cache(network.cacheRoot.filePath(QStringLiteral("tts_cache")));
    EXPECT_TRUE(cache.entryList(QDir::Files).isEmpty()) << cache.path().toStdString();
}

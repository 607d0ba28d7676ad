/*
 * Tests the TTSSection settings panel on the real services of AppServiceStack, with a local
 * ApiTestServer answering speech requests. Each test shows the section in a window with a
 * NoticeBar, as the settings page does. It finds controls by their accessible names and drives
 * them with key presses and clicks, as a user would. It then checks the stored settings, the
 * speech service, the requests the server recorded and the files under the cache directory.
 * TearDown deletes any QMessageBox still open as a top-level window, so a dialog left by one test
 * cannot outlive it.
 */
#include "screens/settings/tts_section.h"
#include "services/speech/system_voice_player.h"
#include "support/private_sound_server.h"
#include "support/wait_for.h"
#include "widgets/app_service_stack.h"
#include "widgets/notice_bar.h"
#include "widgets/toggle_switch.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSlider>
#include <QStandardPaths>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace brevola;
using namespace brevola::test;
using namespace std::chrono_literals;
using Reply = ApiTestServer::Reply;

namespace {

// The section on real services inside a window that has a notice bar, as the settings
// page puts it.
class SpeechSection : public ::testing::Test, public AppServiceStack {
protected:
    QWidget window;
    // Tests read its visibility, text and duration to see what the section reported.
    NoticeBar* notices = new NoticeBar(window);
    // Declared after window, so it is destroyed first and leaves its parent before window is
    // destroyed.
    std::unique_ptr<TTSSection> section;

    void SetUp() override { show(); }
    // Confirmation dialogs that a test leaves open would stay as top-level widgets after the test
    // ends, so they are deleted here.
    void TearDown() override {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (qobject_cast<QMessageBox*>(widget))
                delete widget;
    }

    void show() {
        section = std::make_unique<TTSSection>(services, &window);
        // Reuses the window's layout if it already has one, so calling show() again does not stack
        // a second layout on the window.
        auto* layout = window.layout() ? window.layout() : new QVBoxLayout(&window);
        layout->addWidget(section.get());
        window.resize(600, 500);
        window.show();
        // A failed ASSERT returns only from show(), so SetUp ends without a visible section.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // Returns the first child of the section whose accessible name equals name. With no match it
    // records a non-fatal failure and returns nullptr, and the test continues.
    template <typename T> T* control(const QString& name) const {
        for (T* widget : section->findChildren<T*>())
            if (widget->accessibleName() == name)
                return widget;
        ADD_FAILURE() << "no control named " << name.toStdString();
        return nullptr;
    }
    ToggleSwitch* enableSwitch() const {
        return control<ToggleSwitch>(QStringLiteral("Enable spoken affirmations"));
    }
    QComboBox* voiceBox() const { return control<QComboBox>(QStringLiteral("Voice")); }
    QSlider* volumeSlider() const { return control<QSlider>(QStringLiteral("Volume")); }
    QPushButton* playButton() const { return control<QPushButton>(QStringLiteral("Test voice")); }
    QPushButton* clearButton() const {
        return control<QPushButton>(QStringLiteral("Clear audio cache"));
    }
    // Counts only visible labels whose text matches exactly, so the label of a hidden row does not
    // count.
    bool shows(const QString& text) const {
        for (const QLabel* label : section->findChildren<QLabel*>())
            if (label->text() == text && label->isVisible())
                return true;
        return false;
    }
    QString cacheFile(const QString& name) const {
        // An empty name yields the cache directory itself, which some tests list or check for
        // being empty.
        return network.cacheRoot.path() + QStringLiteral("/tts_cache/") + name;
    }
    // Polls with qWaitFor's default timeout of 5 seconds until the section has a QMessageBox
    // child, and returns nullptr if none appears.
    QMessageBox* confirmation() const {
        QMessageBox* box = nullptr;
        const bool opened =
            QTest::qWaitFor([&] { return (box = section->findChild<QMessageBox*>()) != nullptr; });
        return opened ? box : nullptr;
    }
    // Clicks every button whose text matches; with no match nothing is clicked.
    void answer(QMessageBox* box, const QString& button) {
        for (QAbstractButton* candidate : box->buttons())
            if (candidate->text() == button)
                QTest::mouseClick(candidate, Qt::LeftButton);
    }
};

} // namespace

TEST_F(SpeechSection, OffShowsOnlyTheSwitchAndTurningItOnShowsEveryRowAtOnce) {
    EXPECT_TRUE(shows(QStringLiteral("Spoken Affirmations")));
    EXPECT_TRUE(shows(QStringLiteral("Hear your affirmations as they appear")));
    // While speech is off, only the switch and its texts are visible and the four rows below it
    // are hidden.
    for (QWidget* hidden :
         std::initializer_list<QWidget*>{voiceBox(), volumeSlider(), playButton(), clearButton()})
        EXPECT_FALSE(hidden->isVisible()) << hidden->accessibleName().toStdString();

    enableSwitch()->setFocus();
    // Space on the focused switch toggles it as a user would, and the setting changes at once.
    QTest::keyClick(enableSwitch(), Qt::Key_Space);
    EXPECT_TRUE(stack.settings.settings().ttsEnabled);
    for (QWidget* shown :
         std::initializer_list<QWidget*>{voiceBox(), volumeSlider(), playButton(), clearButton()})
        EXPECT_TRUE(shown->isVisible()) << shown->accessibleName().toStdString();
    EXPECT_TRUE(shows(QStringLiteral("Soft, ASMR-style")));
    // Turning the switch on must send no request to the speech server.
    EXPECT_TRUE(network.server.requests().isEmpty()) << "the switch asks nothing of speech";
}

TEST_F(SpeechSection, VolumeShowsAsAWholePercentage) {
    stack.settings.setTTSEnabled(true);
    const struct {
        double volume;
        const char* shown;
        int slider;
    } cases[] = {{0.755, "76%", 755}, {0.0, "0%", 0}, {0.5, "50%", 500}, {1.0, "100%", 1000}};
    for (const auto& row : cases) {
        stack.settings.setTTSVolume(row.volume);
        EXPECT_TRUE(shows(QString::fromLatin1(row.shown))) << row.shown;
        EXPECT_EQ(volumeSlider()->value(), row.slider);
    }
}

TEST_F(SpeechSection, VoiceAndVolumeGoToTheSettingsAndTheSpeechService) {
    stack.settings.setTTSEnabled(true);
    QComboBox* voices = voiceBox();
    QStringList labels;
    for (int i = 0; i < voices->count(); ++i)
        labels.append(voices->itemText(i));
    // The four service voices come first and the system voice is last, in this order.
    EXPECT_EQ(labels, (QStringList{"Whisper", "Calm", "Confident", "Warm", "System voice"}));

    voices->setFocus();
    // Down moves the selection one item on, from Whisper to Calm. The change goes to the settings
    // and to the speech service, and the row's description updates.
    QTest::keyClick(voices, Qt::Key_Down);
    EXPECT_EQ(stack.settings.settings().ttsVoice, TTSVoice::calm);
    EXPECT_EQ(network.speech.currentVoice(), TTSVoice::calm);
    EXPECT_TRUE(shows(QStringLiteral("Soothing, meditation-style")));

    volumeSlider()->setFocus();
    // PageUp moves the slider one page step. Landing at 600 thousandths reads as 0.6 in both the
    // settings and the speech service.
    QTest::keyClick(volumeSlider(), Qt::Key_PageUp);
    EXPECT_DOUBLE_EQ(stack.settings.settings().ttsVolume, 0.6);
    EXPECT_DOUBLE_EQ(network.speech.volume(), 0.6);
    EXPECT_TRUE(shows(QStringLiteral("60%")));
}

TEST_F(SpeechSection, SampleIsMadeOnceForThePerspectiveAndVoiceThenPlayedFromTheCache) {
    stack.settings.setTTSEnabled(true);
    stack.settings.setPerspective(Perspective::secondPerson);
    voiceBox()->setFocus();
    QTest::keyClick(voiceBox(), Qt::Key_Down);
    // The 300 ms delay holds the request open long enough for the Generating... state to be seen.
    network.server.setReply(ApiTestServer::kSpeechPath, Reply{.status = 200,
                                                              .contentType = "audio/mpeg",
                                                              .body = ApiTestServer::speechSample(),
                                                              .silent = false,
                                                              .delay = 300ms});

    QTest::mouseClick(playButton(), Qt::LeftButton);
    // While the sample is being made, the button is disabled and reads Generating...; it goes back
    // to Play once the reply arrives.
    ASSERT_TRUE(QTest::qWaitFor([&] { return network.speech.isGenerating(); }));
    EXPECT_EQ(playButton()->text(), QStringLiteral("Generating..."));
    EXPECT_FALSE(playButton()->isEnabled());
    ASSERT_TRUE(QTest::qWaitFor([&] { return playButton()->text() == QStringLiteral("Play"); }));
    EXPECT_TRUE(playButton()->isEnabled());

    QSignalSpy played(&network.speech, &TTSService::playing);
    QTest::mouseClick(playButton(), Qt::LeftButton);
    // The cache file name joins test_preview with the perspective's name and the voice.
    const QString file = cacheFile(QStringLiteral("test_preview_Second Person_calm.mp3"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !played.isEmpty(); }));
    EXPECT_EQ(played.first().first().toString(), file);
    // A single request after two clicks shows that the second click played the cached file and did
    // not generate it again.
    ASSERT_EQ(network.server.requests().size(), 1);
    const nlohmann::ordered_json body = network.server.requests().first().json();
    // With the second-person perspective set, the sample text is in the second person and the
    // voice name is sent in lower case.
    EXPECT_EQ(body["text"], "You trust your judgment and decisions");
    EXPECT_EQ(body["voice"], "calm");
    EXPECT_TRUE(QFile::exists(file));
}

TEST_F(SpeechSection, SystemVoiceIsStoredAndSpeaksTheSampleOnThisComputer) {
    // Without pulseaudio there is no sound server, so the test is skipped instead of failed.
    if (QStandardPaths::findExecutable(QStringLiteral("pulseaudio")).isEmpty())
        GTEST_SKIP() << "pulseaudio is not installed, so there is no sound device to speak to";
    ASSERT_TRUE(PrivateSoundServer::shared().isRunning());
    SystemVoicePlayer systemVoice;
    ASSERT_TRUE(systemVoice.isAvailable());
    network.speech.setSystemVoice(&systemVoice);
    QSignalSpy states(&systemVoice, &SystemVoicePlayer::stateChanged);
    stack.settings.setTTSEnabled(true);

    voiceBox()->setFocus();
    // End selects the last item, System voice, which is also stored under the tts_voice key as
    // "system".
    QTest::keyClick(voiceBox(), Qt::Key_End);
    EXPECT_EQ(voiceBox()->currentText(), QStringLiteral("System voice"));
    EXPECT_EQ(stack.settings.settings().ttsVoice, TTSVoice::system);
    EXPECT_EQ(stack.storage.getSetting(QStringLiteral("tts_voice")), "system");
    EXPECT_EQ(network.speech.currentVoice(), TTSVoice::system);
    EXPECT_TRUE(shows(QStringLiteral("Speaks on this computer, works offline")));

    QTest::mouseClick(playButton(), Qt::LeftButton);
    // This voice produces nothing to wait for, so the button stays enabled right after the click.
    EXPECT_TRUE(playButton()->isEnabled()) << "nothing is generated for this voice";
    // Waits up to 20 seconds for the player to report ready again; the first state it reported
    // must have been speaking.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return !states.isEmpty() &&
                   states.last().at(0).value<VoiceState>() == VoiceState::ready;
        },
        20000));
    EXPECT_EQ(states.first().at(0).value<VoiceState>(), VoiceState::speaking);
    EXPECT_EQ(playButton()->text(), QStringLiteral("Play"));
    // The system voice sends no request and writes no file to the cache.
    EXPECT_TRUE(network.server.requests().isEmpty());
    EXPECT_TRUE(QDir(cacheFile(QString())).entryList(QDir::Files).isEmpty());
}

TEST_F(SpeechSection, FailedSampleOnlyEndsTheBusyState) {
    // The speech service notes the failure in the log; here it is expected.
    QLoggingCategory::setFilterRules(QStringLiteral("brevola.speech.warning=false"));
    // Restores the default logging rules when the test ends, including when an ASSERT returns
    // early.
    const auto restoreLogging = qScopeGuard([] { QLoggingCategory::setFilterRules(QString()); });
    stack.settings.setTTSEnabled(true);
    network.server.setReply(ApiTestServer::kSpeechPath,
                            Reply::json(500, {{"error", "no voices today"}}).after(300ms));
    QTest::mouseClick(playButton(), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !playButton()->isEnabled(); }));
    // The button is disabled while the request runs and enabled again after the failure, with no
    // notice shown.
    ASSERT_TRUE(QTest::qWaitFor([&] { return playButton()->isEnabled(); }));
    EXPECT_EQ(playButton()->text(), QStringLiteral("Play"));
    EXPECT_FALSE(notices->isVisible());
    // No perspective is set here, so the sample text is in the first person.
    EXPECT_EQ(network.server.requests().first().json()["text"],
              "I trust my judgment and decisions");
}

TEST_F(SpeechSection, ClearAsksFirstAndOnlyClearRemovesTheFiles) {
    stack.settings.setTTSEnabled(true);
    // Generates one file first so that there is a cache to clear; index.json shows that the cache
    // directory exists.
    test::waitFor(network.speech.generateAudio(QStringLiteral("a1"), QStringLiteral("I act")));
    ASSERT_TRUE(QFile::exists(cacheFile(QStringLiteral("index.json"))));

    QTest::mouseClick(clearButton(), Qt::LeftButton);
    QMessageBox* box = confirmation();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->windowTitle(), QStringLiteral("Clear Audio Cache?"));
    EXPECT_EQ(box->text(), QStringLiteral("This will remove all generated audio files. They will "
                                          "be regenerated when needed."));
    // Cancel leaves the generated file in place and shows no notice.
    answer(box, QStringLiteral("Cancel"));
    EXPECT_TRUE(QFile::exists(cacheFile(QStringLiteral("a1_whisper.mp3"))));
    EXPECT_FALSE(notices->isVisible());

    QTest::mouseClick(clearButton(), Qt::LeftButton);
    box = confirmation();
    ASSERT_NE(box, nullptr);
    // Escape closes the dialog the same way Cancel does.
    QTest::keyClick(box, Qt::Key_Escape);
    EXPECT_TRUE(QFile::exists(cacheFile(QStringLiteral("a1_whisper.mp3")))) << "Escape cancels";

    QTest::mouseClick(clearButton(), Qt::LeftButton);
    // Only the Clear answer empties the cache directory; the notice then shows its text for 4000
    // ms.
    answer(confirmation(), QStringLiteral("Clear"));
    EXPECT_TRUE(QDir(cacheFile(QString())).isEmpty());
    EXPECT_TRUE(notices->isVisible());
    EXPECT_EQ(notices->text(), QStringLiteral("Audio cache cleared"));
    EXPECT_EQ(notices->duration(), 4000ms);
}

TEST_F(SpeechSection, ScreenReadersFindTheSectionItsHeadingAndEveryControl) {
    stack.settings.setTTSEnabled(true);
    EXPECT_EQ(section->accessibleName(), QStringLiteral("Spoken Affirmations settings section"));
    bool headingFound = false;
    for (QLabel* label : section->findChildren<QLabel*>()) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(label);
        // Checks every label; any that reports the Heading role must carry the section's title as
        // its name.
        if (accessible && accessible->role() == QAccessible::Heading) {
            headingFound = true;
            EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("Spoken Affirmations"));
        }
    }
    EXPECT_TRUE(headingFound);

    // Tab reaches every control, and each has a name to announce.
    QStringList reached;
    enableSwitch()->setFocus();
    // Six Tab presses for five controls, one more than needed. Each name is recorded once, the
    // first time it is reached, and only for widgets inside the section, so focus that leaves the
    // section or wraps around adds nothing.
    for (int step = 0; step < 6; ++step) {
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        if (section->isAncestorOf(focused) && !reached.contains(focused->accessibleName()))
            reached.append(focused->accessibleName());
        QTest::keyClick(focused, Qt::Key_Tab);
    }
    EXPECT_EQ(reached, (QStringList{"Enable spoken affirmations", "Voice", "Volume", "Test voice",
                                    "Clear audio cache"}));
}

/*
 * Tests TTSService against ApiTestServer, with the cache in a temporary folder and a fake clock.
 * Generating audio posts the text and voice with the device token, writes the file
 * <id>_<voice>.mp3 and records it in index.json. Later calls, and later service instances that
 * reread the index, answer from the cache. Further cases cover voice changes, damaged or hostile
 * index contents, clearing the cache, failed replies, volume, redirects, and how identifiers
 * become file names. The Speech fixture makes a new service with start() whenever a test needs a
 * restart.
 */
#include "services/overlay_service.h"
#include "services/settings_service.h"
#include "services/tts_service.h"
#include "support/api_test_server.h"
#include "support/captured_log.h"
#include "support/fake_clock.h"
#include "support/network_services.h"
#include "support/service_stack.h"
#include "support/wait_for.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include <sys/stat.h>

using namespace brevola;
using namespace brevola::test;
using Reply = ApiTestServer::Reply;

namespace {

// The token is sent as x-device-token and is checked never to appear in the log.
const QString kToken = QStringLiteral("9d3b7e21-4c0a-4f6e-8b52-71a9c3d0e6f8");

QByteArray readAll(const QString& path) {
    QFile file(path);
    // A missing or unreadable file reads as empty bytes, so a comparison fails rather than throws.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // A failing ASSERT here returns only from this helper, not from the calling test.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The speech service against the test API server, its cache in a temporary folder.
struct Speech : ::testing::Test {
    ApiTestServer server;
    QTemporaryDir root;
    // The clock's milliseconds show up in the created_at of new index entries.
    FakeClock clock{localTime(2025, 3, 1, 9, 15, 2, 123)};
    // The file the service last handed to the sound output.
    QString played;
    // Members are initialized in declaration order, so server, root, clock and played all exist
    // before start() runs here.
    std::unique_ptr<TTSService> service = start();

    // A service as start-up makes it, reading whatever the cache folder holds.
    std::unique_ptr<TTSService> start(std::optional<ApiServer> at = std::nullopt) {
        auto made = std::make_unique<TTSService>(
            kToken, TTSService::Dependencies{at.value_or(server.server()), clock,
                                             [this] { return root.path(); }});
        played.clear();
        QObject::connect(made.get(), &TTSService::playing,
                         [this](const QString& path) { played = path; });
        return made;
    }
    QString folder() const { return root.path() + QStringLiteral("/tts_cache"); }
    QString fileFor(const QString& key) const {
        return folder() + QLatin1Char('/') + key + QStringLiteral(".mp3");
    }
    QString indexPath() const { return folder() + QStringLiteral("/index.json"); }

    std::optional<QString> generate(const QString& id, const QString& text = "I am calm") {
        return test::waitFor(service->generateAudio(id, text));
    }
    void play(const QString& id, const QString& text = "I am calm") {
        test::waitFor(service->playAffirmation(id, text));
    }
    // Only requests to the speech path are counted.
    qsizetype speechRequests() const { return server.requestsTo(TTSService::kSpeechPath).size(); }
};

} // namespace

TEST_F(Speech, FirstRequestMakesTheFileAndIndexLaterOnesUseTheCache) {
    QList<bool> busyStates;
    // Each changed signal records isGenerating, so the list shows the busy state switching on and
    // then off.
    QObject::connect(service.get(), &TTSService::changed,
                     [&] { busyStates.append(service->isGenerating()); });

    const std::optional<QString> path = generate(QStringLiteral("a1"));
    ASSERT_EQ(path, fileFor(QStringLiteral("a1_whisper")));
    EXPECT_EQ(readAll(*path), ApiTestServer::speechSample());
    EXPECT_EQ(busyStates, (QList<bool>{true, false}));

    ASSERT_EQ(speechRequests(), 1);
    const ApiTestServer::Request request = server.requests().first();
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.headers.value("content-type"), "application/json");
    EXPECT_EQ(request.headers.value("x-device-token"), kToken.toUtf8());
    EXPECT_EQ(request.body, R"({"text":"I am calm","voice":"whisper"})");

    // An entry holds the id, the voice, the absolute file path, the clock time with milliseconds
    // and a duration of 0.
    EXPECT_EQ(readAll(indexPath()).toStdString(),
              R"([{"affirmation_id":"a1","voice":"whisper","file_path":")" + path->toStdString() +
                  R"(","created_at":"2025-03-01T09:15:02.123","duration_ms":0}])");

    EXPECT_EQ(generate(QStringLiteral("a1")), path);
    EXPECT_EQ(speechRequests(), 1);
    // A cache hit emits no changed signal, so the list still has two states.
    EXPECT_EQ(busyStates.size(), 2) << "a cached answer does not touch the busy state";

    // The next start finds it through the index.
    service = start();
    // The new instance knows the file only through index.json; asking for calm finds nothing
    // because only whisper was made.
    EXPECT_EQ(service->getCachedAudioPath(QStringLiteral("a1")), path);
    EXPECT_EQ(service->getCachedAudioPath(QStringLiteral("a1"), TTSVoice::calm), std::nullopt);
}

TEST_F(Speech, EntryWhoseFileWasDeletedIsMadeAgain) {
    const QString path = *generate(QStringLiteral("a1"));
    generate(QStringLiteral("a2"));
    const QByteArray indexBefore = readAll(indexPath());
    ASSERT_TRUE(QFile::remove(path));
    // The index is deleted too, so the byte-for-byte match below shows the service rewrites it
    // from what it holds, a2 included; the fake clock has not moved, so a1's created_at is
    // unchanged.
    QFile::remove(indexPath());

    EXPECT_EQ(service->getCachedAudioPath(QStringLiteral("a1")), std::nullopt);
    play(QStringLiteral("a1"));

    // Three requests: a1, a2, then a1 again because its file was missing.
    EXPECT_EQ(speechRequests(), 3);
    EXPECT_EQ(readAll(path), ApiTestServer::speechSample());
    EXPECT_EQ(played, path);
    // Rewritten with the entry in its old place.
    EXPECT_EQ(readAll(indexPath()), indexBefore);
}

TEST_F(Speech, SwitchingVoicesAsksAgainAndSwitchingBackPlaysTheOldFile) {
    play(QStringLiteral("a1"));
    // The voice is part of the cache key, so calm needs a new request and a1_calm.mp3, while going
    // back to whisper finds a1_whisper.mp3 with no request.
    service->setVoice(TTSVoice::calm);
    play(QStringLiteral("a1"));
    ASSERT_EQ(speechRequests(), 2);
    EXPECT_EQ(server.requests().last().json()["voice"], "calm");
    EXPECT_EQ(played, fileFor(QStringLiteral("a1_calm")));

    service->setVoice(TTSVoice::whisper);
    play(QStringLiteral("a1"));
    EXPECT_EQ(speechRequests(), 2);
    EXPECT_EQ(played, fileFor(QStringLiteral("a1_whisper")));
}

TEST_F(Speech, VoiceIsTakenWhenGenerationStarts) {
    // The voice is read when generateAudio is called: changing to warm afterwards still gives a
    // whisper request and file.
    auto pending = service->generateAudio(QStringLiteral("a1"), QStringLiteral("I am calm"));
    service->setVoice(TTSVoice::warm);
    EXPECT_EQ(test::waitFor(std::move(pending)), fileFor(QStringLiteral("a1_whisper")));
    EXPECT_EQ(server.requests().last().json()["voice"], "whisper");
}

TEST_F(Speech, IndexIsReadUpToTheFirstDamagedElement) {
    QDir().mkpath(folder());
    for (const char* key : {"a1_whisper", "a2_whisper", "a3_calm"})
        writeFile(fileFor(QString::fromLatin1(key)), "audio");
    const auto entry = [this](const char* id, const char* voice) {
        return QStringLiteral(R"({"affirmation_id":"%1","voice":"%2","file_path":"%3",)"
                              R"("created_at":"2025-03-01T09:15:02.123456","duration_ms":0})")
            .arg(QLatin1String(id), QLatin1String(voice),
                 fileFor(QStringLiteral("%1_%2").arg(QLatin1String(id), QLatin1String(voice))))
            .toUtf8();
    };
    const QByteArray a1 = entry("a1", "whisper");
    const QByteArray a3 = entry("a3", "calm");
    // Reading stops at the first bad element, so a3 after it is dropped although well formed; a
    // document that is not JSON or not a list yields nothing.
    const struct {
        const char* name;
        QByteArray index;
        QStringList found;
    } cases[] = {
        {"empty list", "[]", {}},
        {"not JSON", "[{\"affirmation_id\":", {}},
        {"not a list", "{}", {}},
        {"all good", "[" + a1 + "," + a3 + "]", {"a1", "a3"}},
        {"member missing",
         "[" + a1 + R"(,{"affirmation_id":"a2","voice":"whisper"},)" + a3 + "]",
         {"a1"}},
        {"member of the wrong type",
         "[" + a1 + "," +
             QByteArray(entry("a2", "whisper"))
                 .replace("\"duration_ms\":0", "\"duration_ms\":\"0\"") +
             "," + a3 + "]",
         {"a1"}},
        {"unreadable date",
         "[" + a1 + "," + QByteArray(entry("a2", "whisper")).replace("2025-03-01T", "yesterday ") +
             "," + a3 + "]",
         {"a1"}},
        {"element not an object", "[" + a1 + ",7," + a3 + "]", {"a1"}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        writeFile(indexPath(), row.index);
        // Each row restarts the service so it reads that row's index afresh.
        service = start();
        QStringList found;
        // Both voices are probed for each id, so an entry is found under whichever voice it is
        // filed; an id found under both would appear twice and fail.
        for (const char* id : {"a1", "a2", "a3"})
            for (const TTSVoice voice : {TTSVoice::whisper, TTSVoice::calm})
                if (service->getCachedAudioPath(QString::fromLatin1(id), voice))
                    found.append(QString::fromLatin1(id));
        EXPECT_EQ(found, row.found);
    }
}

TEST_F(Speech, UnknownVoiceInTheIndexIsFiledAsWhisper) {
    QDir().mkpath(folder());
    const QString file = fileFor(QStringLiteral("a1_shouty"));
    writeFile(file, "audio");
    writeFile(indexPath(), QStringLiteral(R"([{"affirmation_id":"a1","voice":"shouty",)"
                                          R"("file_path":"%1","created_at":"2025-03-01T09:15:02",)"
                                          R"("duration_ms":0}])")
                               .arg(file)
                               .toUtf8());
    // "shouty" is no known voice, so the entry is filed under whisper and found there.
    service = start();
    EXPECT_EQ(service->getCachedAudioPath(QStringLiteral("a1"), TTSVoice::whisper), file);
}

TEST_F(Speech, ClearCacheRemovesTheFilesAndTheIndexButNotFolders) {
    generate(QStringLiteral("a1"));
    generate(QStringLiteral("a2"));
    QDir(folder()).mkdir(QStringLiteral("keep"));

    // clearCache deletes the files, index.json included, but leaves the subfolder; the entries it
    // held go too, so the next index has only a3.
    service->clearCache();
    EXPECT_EQ(QDir(folder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("keep")});
    EXPECT_EQ(service->getCachedAudioPath(QStringLiteral("a1")), std::nullopt);

    generate(QStringLiteral("a3"));
    const nlohmann::json index = nlohmann::json::parse(readAll(indexPath()).toStdString());
    ASSERT_EQ(index.size(), 1u);
    EXPECT_EQ(index[0]["affirmation_id"], "a3");
}

TEST_F(Speech, FailuresGiveNoAudioAndEndTheBusyState) {
    const struct {
        const char* name;
        std::optional<Reply> reply;
        std::optional<QString> address;
    } cases[] = {
        {"500 with an error member", Reply::json(500, {{"error", "voice unavailable"}}), {}},
        {"500 as HTML", Reply::html(500), {}},
        {"401 without a body", Reply::empty(401), {}},
        {"200 without audio",
         Reply{.status = 200, .contentType = "audio/mpeg", .body = {}, .silent = false},
         {}},
        {"refused connection", {}, ApiTestServer::refusedBaseUrl()},
        {"plain http to another computer", {}, QStringLiteral("http://speech.example.org")},
    };
    // Each row must give no path, end the busy state, leave no audio file and no index, and make
    // play emit nothing.
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        if (row.reply)
            server.setReply(TTSService::kSpeechPath, *row.reply);
        // A row with an address builds the service against that address instead of the test
        // server.
        service = start(row.address ? std::optional(ApiServer::at(*row.address)) : std::nullopt);
        QSignalSpy changes(service.get(), &TTSService::changed);

        EXPECT_EQ(generate(QStringLiteral("a1")), std::nullopt);
        EXPECT_FALSE(service->isGenerating());
        EXPECT_FALSE(QFile::exists(fileFor(QStringLiteral("a1_whisper"))));
        EXPECT_FALSE(QFile::exists(indexPath()));
        play(QStringLiteral("a1"));
        // start() cleared played, so an empty string means playing was never emitted.
        EXPECT_EQ(played, QString());
    }
}

TEST_F(Speech, WithoutACacheFolderNothingIsMadeOrCleared) {
    // The cache root callback throws; the test passes only if no exception escapes, no folder is
    // reported, nothing is generated and clearCache does nothing harmful.
    service = std::make_unique<TTSService>(
        kToken, TTSService::Dependencies{server.server(), clock, []() -> QString {
                                             throw std::runtime_error("no cache home");
                                         }});
    EXPECT_EQ(service->cacheFolder(), std::nullopt);
    EXPECT_EQ(generate(QStringLiteral("a1")), std::nullopt);
    EXPECT_FALSE(service->isGenerating());
    service->clearCache();
}

TEST_F(Speech, VolumeIsKeptWithinZeroAndOneAndAppliedToThePlayer) {
    const struct {
        double given;
        double kept;
    } cases[] = {
        {1.7, 1.0}, {-0.2, 0.0}, {0.3, 0.3}, {std::numeric_limits<double>::quiet_NaN(), 0.3}};
    for (const auto& row : cases) {
        service->setVolume(row.given);
        EXPECT_DOUBLE_EQ(service->volume(), row.kept) << row.given;
    }
    play(QStringLiteral("a1"));
    // The volume set before playing is on the sound output once play has used it, and later
    // changes reach it at once.
    EXPECT_DOUBLE_EQ(service->soundOutput()->volume(), 0.3);
    service->setVolume(0.8);
    EXPECT_DOUBLE_EQ(service->soundOutput()->volume(), 0.8) << "applied at once";
}

// The overlay speaks the seeded affirmation, filed as a1 with the default whisper voice; the first
// flash asks the server, the second plays the same file from the cache.
TEST(SpokenFlash, ReachesTheServerOnceAndTheSecondFlashPlaysFromTheCache) {
    ServiceStack stack;
    NetworkServices network{stack.clock};
    stack.settings.setTTSEnabled(true);
    stack.overlay.setSpeechPlayer(&network.speech);
    stack.seed({.content = QStringLiteral("I finish what I start")});
    const QString audio = network.cacheRoot.path() + QStringLiteral("/tts_cache/a1_whisper.mp3");
    QSignalSpy played(&network.speech, &TTSService::playing);

    test::waitFor(stack.overlay.start());
    stack.timers.advance(OverlayService::kFirstTickDelay);
    ASSERT_TRUE(QTest::qWaitFor([&] { return played.size() == 1; }));
    EXPECT_EQ(played.first().first().toString(), audio);
    ASSERT_EQ(network.server.requests().size(), 1);
    EXPECT_EQ(network.server.requests().first().json()["text"], "I finish what I start");

    // Two steps, each to the next pending one-shot timer, bring the overlay to its second flash.
    stack.timers.advance(std::chrono::milliseconds(*stack.timers.nextOneShotIn()));
    stack.timers.advance(std::chrono::milliseconds(*stack.timers.nextOneShotIn()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return played.size() == 2; }));
    EXPECT_EQ(played.last().first().toString(), audio);
    EXPECT_EQ(network.server.requests().size(), 1) << "the second flash plays from the cache";
    test::waitFor(stack.overlay.stop());
}

// The index is a file anyone can edit: only a plain file directly in the cache folder is
// played. A pipe would block whoever opens it; a link or path could lead anywhere.
TEST_F(Speech, OnlyPlainFilesOfTheCacheFolderArePlayed) {
    QDir().mkpath(folder());
    QTemporaryDir elsewhere;
    const QString outside = elsewhere.filePath(QStringLiteral("outside.mp3"));
    writeFile(outside, "audio");
    writeFile(fileFor(QStringLiteral("plain_whisper")), "audio");
    // The cache folder gets a plain file, a named pipe, a link to a file outside, a directory and,
    // in the index, a path outside and a path whose ".." segments leave the folder.
    ASSERT_EQ(::mkfifo(fileFor(QStringLiteral("pipe_whisper")).toLocal8Bit().constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(outside, fileFor(QStringLiteral("link_whisper"))));
    QDir().mkpath(fileFor(QStringLiteral("folder_whisper")));
    const QList<QPair<QString, QString>> entries{
        {QStringLiteral("plain"), fileFor(QStringLiteral("plain_whisper"))},
        {QStringLiteral("pipe"), fileFor(QStringLiteral("pipe_whisper"))},
        {QStringLiteral("link"), fileFor(QStringLiteral("link_whisper"))},
        {QStringLiteral("folder"), fileFor(QStringLiteral("folder_whisper"))},
        {QStringLiteral("outside"), outside},
        {QStringLiteral("climbing"), folder() + QStringLiteral("/../tts_cache/../x.mp3")},
    };
    QStringList index;
    for (const auto& [id, path] : entries)
        index.append(QStringLiteral(R"({"affirmation_id":"%1","voice":"whisper","file_path":"%2",)"
                                    R"("created_at":"2025-03-01T09:15:02","duration_ms":0})")
                         .arg(id, path));
    // Every entry is filed as whisper under an id equal to its kind.
    writeFile(indexPath(), "[" + index.join(u',').toUtf8() + "]");
    service = start();

    QStringList playable;
    for (const auto& [id, path] : entries)
        if (service->getCachedAudioPath(id))
            playable.append(id);
    // Only the plain file directly inside the cache folder is found.
    EXPECT_EQ(playable, QStringList{QStringLiteral("plain")});

    // The pipe's audio is made anew: the new file takes the pipe's place.
    play(QStringLiteral("pipe"));
    // The pipe entry counts as missing, so one request makes its audio and a regular file replaces
    // the pipe under the same name.
    EXPECT_EQ(speechRequests(), 1);
    EXPECT_EQ(played, fileFor(QStringLiteral("pipe_whisper")));
    EXPECT_TRUE(QFileInfo(fileFor(QStringLiteral("pipe_whisper"))).isFile());
    // The link's target outside the folder was not written through.
    EXPECT_EQ(readAll(outside), "audio");
}

TEST_F(Speech, IndexThatIsAPipeIsNotOpened) {
    QDir().mkpath(folder());
    ASSERT_EQ(::mkfifo(indexPath().toLocal8Bit().constData(), 0600), 0);
    // Start-up must return at all, which it would not if it opened the pipe, and the service then
    // finds nothing.
    service = start();
    EXPECT_FALSE(service->getCachedAudioPath(QStringLiteral("a1")));
}

// Ordinary ids keep their characters, spaces included; "/" becomes %2F so no id leads out of the
// folder; a 300-character id becomes the hex SHA-256 of its bytes.
TEST_F(Speech, FileNamesComeFromASafeFormOfTheIdentifier) {
    const struct {
        QString id;
        QString fileName;
    } cases[] = {
        {QStringLiteral("5b2f0c1e-9a4d-4e8b-b6f3-0d7c1a2e9f44"),
         QStringLiteral("5b2f0c1e-9a4d-4e8b-b6f3-0d7c1a2e9f44_whisper.mp3")},
        {QStringLiteral("test_preview_Second Person"),
         QStringLiteral("test_preview_Second Person_whisper.mp3")},
        {QStringLiteral("../../x"), QStringLiteral("..%2F..%2Fx_whisper.mp3")},
        {QStringLiteral("/etc/passwd"), QStringLiteral("%2Fetc%2Fpasswd_whisper.mp3")},
        {QString(300, u'a'),
         QString::fromLatin1(
             QCryptographicHash::hash(QByteArray(300, 'a'), QCryptographicHash::Sha256).toHex()) +
             QStringLiteral("_whisper.mp3")},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.id.toStdString());
        const std::optional<QString> path = generate(row.id);
        ASSERT_TRUE(path);
        EXPECT_EQ(*path, folder() + QLatin1Char('/') + row.fileName);
        EXPECT_EQ(service->getCachedAudioPath(row.id), path);
    }
    // The "../../x" id wrote nothing above the temporary root.
    EXPECT_FALSE(QFile::exists(root.path() + QStringLiteral("/../x_whisper.mp3")));
    // Hidden files are listed too, so any stray file would raise the count above five audio files
    // plus index.json.
    EXPECT_EQ(QDir(folder()).entryList(QDir::Files | QDir::Hidden).size(), 6)
        << "five files and the index";
}

// An entry read with microseconds is written back exactly as read, while the new a2 entry uses the
// clock's milliseconds.
TEST_F(Speech, RewritingTheIndexKeepsTheMicrosecondsItRead) {
    QDir().mkpath(folder());
    writeFile(fileFor(QStringLiteral("a1_whisper")), "audio");
    writeFile(indexPath(),
              QStringLiteral(R"([{"affirmation_id":"a1","voice":"whisper",)"
                             R"("file_path":"%1","created_at":"2025-03-01T09:15:02.123456",)"
                             R"("duration_ms":0}])")
                  .arg(fileFor(QStringLiteral("a1_whisper")))
                  .toUtf8());
    service = start();
    generate(QStringLiteral("a2"));
    const nlohmann::json index = nlohmann::json::parse(readAll(indexPath()).toStdString());
    ASSERT_EQ(index.size(), 2u);
    EXPECT_EQ(index[0]["created_at"], "2025-03-01T09:15:02.123456");
    EXPECT_EQ(index[1]["created_at"], "2025-03-01T09:15:02.123");
}

// The device token is for the API server alone.
TEST_F(Speech, RedirectToAnotherServerIsNotFollowed) {
    ApiTestServer elsewhere;
    CapturedLog log;
    // Neither a 307 nor a 302 is followed: both fail, the other server receives nothing, and the
    // log names the redirect target but never the token.
    for (const int status : {307, 302}) {
        server.setReply(TTSService::kSpeechPath,
                        Reply::redirect(status, elsewhere.baseUrl() + TTSService::kSpeechPath));
        EXPECT_FALSE(generate(QStringLiteral("a1"))) << status;
    }
    EXPECT_TRUE(elsewhere.requests().isEmpty());
    EXPECT_TRUE(log.text().contains(elsewhere.baseUrl())) << log.text().toStdString();
    EXPECT_FALSE(log.text().contains(kToken));
}

#include "models/affirmation.h"
#include "services/affirmations/affirmation_import.h"
#include "services/affirmations/affirmation_json.h"
#include "services/affirmations/import_pass.h"
#include "support/wait_for.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace brevola;
namespace Import = brevola::AffirmationImport;

namespace {

std::optional<QString> none() {
    return std::nullopt;
}

struct AffirmationImportFiles : ::testing::Test {
    QTemporaryDir dir;

    QString write(const QString& name, const QByteArray& bytes) {
        const QString path = dir.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            throw std::runtime_error("cannot write the test file");
        return path;
    }

    // Every entry of the file, gathered from batches of two so batching shows.
    std::vector<ImportedAffirmation> entries(const QByteArray& bytes, ImportFormat format,
                                             Import::Tally* tally = nullptr) {
        std::vector<ImportedAffirmation> all;
        const Import::Tally found =
            Import::streamEntries(write(QStringLiteral("import"), bytes), format, 2,
                                  [&all](std::vector<ImportedAffirmation>&& batch) {
                                      EXPECT_LE(batch.size(), 2u);
                                      all.insert(all.end(), batch.begin(), batch.end());
                                  },
                                  {});
        EXPECT_EQ(found.entries, qsizetype(all.size()));
        if (tally)
            *tally = found;
        return all;
    }

    void expectNotice(const QByteArray& bytes, ImportFormat format, const char* notice) {
        try {
            entries(bytes, format);
            ADD_FAILURE() << "expected the notice " << notice;
        } catch (const ImportNotice& shown) {
            EXPECT_STREQ(shown.what(), notice);
        }
    }

    std::vector<AffirmationJson::Entry> jsonEntries(const QByteArray& bytes,
                                                    Import::Tally* tally = nullptr) {
        std::vector<AffirmationJson::Entry> all;
        const Import::Tally found =
            AffirmationJson::streamEntries(write(QStringLiteral("import.json"), bytes), 2,
                                           [&all](std::vector<AffirmationJson::Entry>&& batch) {
                                               all.insert(all.end(), batch.begin(), batch.end());
                                           },
                                           {});
        if (tally)
            *tally = found;
        return all;
    }
};

} // namespace

TEST(AffirmationImport, FormatComesFromTheTextAfterTheLastFullStop) {
    const std::pair<QString, ImportFormat> cases[] = {
        {"notes.TXT", ImportFormat::plainText},
        {"/home/sam/affirmations", ImportFormat::plainText},
        {"DATA.JSON", ImportFormat::json},
        {"list.Csv", ImportFormat::csv},
        {"/home/sam/v1.csv/notes", ImportFormat::plainText},
        {"archive.json.txt", ImportFormat::plainText},
        {"trailing.", ImportFormat::plainText},
    };
    for (const auto& [path, format] : cases) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_EQ(Import::formatOf(path), format);
    }
}

TEST(AffirmationImport, CsvLineParserFollowsTheQuoteRules) {
    const std::pair<QString, QStringList> cases[] = {
        {R"("I stay calm, ""always""",mindset,)", {R"(I stay calm, "always")", "mindset", ""}},
        {"plain text , focus , if tired then walk", {"plain text", "focus", "if tired then walk"}},
        {"", {""}},
        {R"(ab"c,d"e,f)", {"abc,de", "f"}}, // quoted and unquoted parts of a field join
        {R"("never closed, still one field)", {"never closed, still one field"}},
        {R"("a"")", {R"(a")"}},
        {R"("",x)", {"", "x"}},
        {",,", {"", "", ""}},
    };
    for (const auto& [line, fields] : cases) {
        SCOPED_TRACE(line.toStdString());
        EXPECT_EQ(Import::parseCsvLine(line), fields);
    }
}

TEST_F(AffirmationImportFiles, CsvEntriesSkipTheHeaderAndEmptyTexts) {
    const QByteArray file = "Content,Category,Intention\r\n"
                            "\"I stay calm, \"\"always\"\"\",mindset,\r\n"
                            "  \r\n"
                            ",health,skipped for its empty text\r\n"
                            "I move daily,health,If it is noon then I walk\n"
                            "I rest";
    const std::vector<ImportedAffirmation> expected = {
        {R"(I stay calm, "always")", "mindset", none()},
        {"I move daily", "health", "If it is noon then I walk"},
        {"I rest", none(), none()},
    };
    EXPECT_EQ(entries(file, ImportFormat::csv), expected);

    EXPECT_EQ(entries("content\nI lead", ImportFormat::csv),
              (std::vector<ImportedAffirmation>{{"I lead", none(), none()}}));
    EXPECT_EQ(entries("I lead,leadership", ImportFormat::csv),
              (std::vector<ImportedAffirmation>{{"I lead", "leadership", none()}}));
}

TEST_F(AffirmationImportFiles, PlainTextTakesEveryNonBlankLineWhole) {
    EXPECT_EQ(entries("\n  I lead, always  \n\n\t\nI rest\n", ImportFormat::plainText),
              (std::vector<ImportedAffirmation>{{"I lead, always", none(), none()},
                                                {"I rest", none(), none()}}));
}

TEST_F(AffirmationImportFiles, NothingToImportGivesTheFixedNotices) {
    expectNotice("", ImportFormat::plainText, "The file is empty.");
    expectNotice(" \n\r\n\t", ImportFormat::csv, "The file is empty.");
    expectNotice("Content,Category", ImportFormat::csv, "No affirmations found in the file.");
    expectNotice(",focus\n\"\",health", ImportFormat::csv, "No affirmations found in the file.");
    expectNotice(QByteArray(Affirmation::kMaxLength + 1, 'a'), ImportFormat::plainText,
                 "No affirmations found in the file. 1 line is longer than 1000 characters.");
}

TEST_F(AffirmationImportFiles, LinesLongerThanTheLimitAreSkippedAndCounted) {
    const QByteArray longest(Affirmation::kMaxLength, 'a');
    const QByteArray tooLong(Affirmation::kMaxLength + 1, 'b');
    const QByteArray huge(40 * 1024 * 1024, 'c'); // one line across many chunks
    Import::Tally tally;
    const auto kept = entries("I rest\n" + tooLong + "\n  " + longest + "  \n" + huge +
                                  "\nI run,,If tired then " + tooLong + "\nI walk",
                              ImportFormat::csv, &tally);
    ASSERT_EQ(kept.size(), 3u);
    EXPECT_EQ(kept[1].text, QString::fromLatin1(longest));
    EXPECT_EQ(kept[2].text, "I walk");
    EXPECT_EQ(tally.tooLong, 3); // the long text, the huge line and the long plan
}

TEST_F(AffirmationImportFiles, ReadsUtf8AndRefusesWhatIsNotText) {
    EXPECT_EQ(entries("\xEF\xBB\xBFJe suis pr\xC3\xAAte", ImportFormat::plainText).at(0).text,
              QStringLiteral("Je suis prête"));

    // A character whose bytes straddle the reader's chunks is read whole.
    const QByteArray straddling =
        QByteArray(1024 * 1024 - 4, '\n') + "Je\xF0\x9F\x98\x80 pr\xC3\xAAte";
    const auto read = entries(straddling, ImportFormat::plainText);
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].text, QStringLiteral("Je\U0001F600 prête"));

    const std::pair<const char*, QByteArray> unreadable[] = {
        {"latin1.txt", QByteArray("Je suis pr\xEAte")},
        {"binary.csv", QByteArray("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16)},
        {"zeros.txt", QByteArray(64, '\0')},
        {"cut at the end.txt", QByteArray("Je suis pr\xC3")},
    };
    for (const auto& [name, bytes] : unreadable) {
        SCOPED_TRACE(name);
        EXPECT_THROW(entries(bytes, ImportFormat::plainText), ImportFileError);
    }
    EXPECT_THROW(Import::streamEntries(dir.filePath("missing.txt"), ImportFormat::plainText, 2,
                                       [](auto&&) {}, {}),
                 ImportFileError);
}

TEST_F(AffirmationImportFiles, RefusesWhatIsNoRegularFileOrTooLargeWithoutWaiting) {
    const QString fifo = dir.filePath("pipe.txt");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString huge = write("huge.txt", "I rest\n");
    ASSERT_TRUE(QFile::resize(huge, Import::kMaxFileBytes + 1)); // sparse: costs no disk

    const QString cases[] = {fifo, "/dev/zero", dir.path(), huge};
    for (const QString& path : cases) {
        SCOPED_TRACE(path.toStdString());
        for (const ImportFormat format : {ImportFormat::plainText, ImportFormat::json}) {
            QElapsedTimer timer;
            timer.start();
            try {
                ImportPass pass(path, format, ImportPass::Purpose::count);
                test::waitFor(pass.finish());
                ADD_FAILURE() << "the file should be refused";
            } catch (const ImportFileError& error) {
                EXPECT_TRUE(QString(error.what()).contains(path));
            }
            EXPECT_LT(timer.elapsed(), 2000);
        }
    }
}

TEST_F(AffirmationImportFiles, JsonElementsAreReadOneByOne) {
    Import::Tally tally;
    const auto read = jsonEntries(R"({"version": 1, "other": [{"content": "not mine"}],
        "affirmations": [{"content": "I run", "category": "health", "is_active": false},
                         3, {"content": ")" +
                                      QByteArray(Affirmation::kMaxLength + 1, 'a') +
                                      R"("}, {"content": "I rest", "category": 7},
                         {"content": "I walk", "extra": {"deep": [1, 2]}}],
        "exported_at": "2026-12-16T06:00:00"})",
                                  &tally);
    ASSERT_EQ(read.size(), 4u);
    EXPECT_EQ(read[0].content, "I run");
    EXPECT_EQ(read[0].category, "health");
    EXPECT_FALSE(read[0].isActive);
    EXPECT_EQ(read[1].content, std::nullopt);
    EXPECT_TRUE(read[1].problem.has_value());
    EXPECT_EQ(read[2].content, "I rest");
    EXPECT_TRUE(read[2].problem.has_value());
    EXPECT_EQ(read[3].content, "I walk");
    EXPECT_FALSE(read[3].problem.has_value());
    EXPECT_EQ(tally.entries, 4);
    EXPECT_EQ(tally.tooLong, 1);

    const QByteArray unreadable[] = {
        "{",
        R"({"affirmations": [{"content": "I run"}] x)",
        R"({"affirmations": {"content": "I run"}})",
        R"([{"content": "I run"}])",
        "{\"affirmations\": [" + QByteArray(AffirmationJson::kMaxDepth, '[') + "]}",
        "\"affirmations\"",
    };
    for (const QByteArray& bytes : unreadable) {
        SCOPED_TRACE(bytes.left(60).toStdString());
        EXPECT_THROW(jsonEntries(bytes), JsonImportError);
    }
}

TEST_F(AffirmationImportFiles, APassHandsBatchesInOrderToTheCallingThread) {
    QByteArray lines;
    for (int i = 0; i < 2500; ++i)
        lines += "Line " + QByteArray::number(i) + "\n";
    while (lines.size() < 3 * 1024 * 1024)
        lines += "   \n";
    const QString path = write("list.txt", lines + "I rest\n");

    ImportPass pass(path, ImportFormat::plainText, ImportPass::Purpose::deliver);
    QList<qint64> reported;
    QObject::connect(&pass, &ImportPass::progressed, [&](qint64 done, qint64 total) {
        reported.append(done);
        EXPECT_EQ(total, lines.size() + 7);
    });
    QStringList texts;
    while (const std::optional<ImportBatch> batch = test::waitFor(pass.next())) {
        const auto& entries = std::get<std::vector<ImportedAffirmation>>(*batch);
        EXPECT_LE(entries.size(), ImportPass::kBatchSize);
        for (const ImportedAffirmation& entry : entries)
            texts.append(entry.text);
    }
    QCoreApplication::processEvents(); // the last report may still be queued
    ASSERT_EQ(texts.size(), 2501);
    EXPECT_EQ(texts.first(), "Line 0");
    EXPECT_EQ(texts.last(), "I rest");
    EXPECT_EQ(pass.tally().entries, 2501);
    ASSERT_GE(reported.size(), 3);
    EXPECT_EQ(reported.back(), lines.size() + 7);

    // A counting pass hands nothing over; a pass left part-way stops its worker.
    ImportPass count(path, ImportFormat::plainText, ImportPass::Purpose::count);
    EXPECT_FALSE(test::waitFor(count.next()).has_value());
    EXPECT_EQ(count.tally().entries, 2501);
    auto left =
        std::make_unique<ImportPass>(path, ImportFormat::plainText, ImportPass::Purpose::deliver);
    EXPECT_TRUE(test::waitFor(left->next()).has_value());
    left.reset();

    ImportPass empty(write("empty.csv", "\n"), ImportFormat::csv, ImportPass::Purpose::count);
    EXPECT_THROW(test::waitFor(empty.finish()), ImportNotice);
    ImportPass bad(write("bad.json", "{"), ImportFormat::json, ImportPass::Purpose::count);
    EXPECT_THROW(test::waitFor(bad.finish()), JsonImportError);
}

#include "services/affirmations/affirmation_import.h"
#include "services/affirmations/import_file_reader.h"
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
};

void expectNotice(const QString& text, ImportFormat format, const char* notice) {
    try {
        Import::parseEntries(text, format);
        ADD_FAILURE() << "expected the notice " << notice;
    } catch (const ImportNotice& shown) {
        EXPECT_STREQ(shown.what(), notice);
    }
}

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

TEST(AffirmationImport, CsvEntriesSkipTheHeaderAndEmptyTexts) {
    const QString file = "Content,Category,Intention\r\n"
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
    EXPECT_EQ(Import::parseEntries(file, ImportFormat::csv), expected);

    EXPECT_EQ(Import::parseEntries("content\nI lead", ImportFormat::csv),
              (std::vector<ImportedAffirmation>{{"I lead", none(), none()}}));
    EXPECT_EQ(Import::parseEntries("I lead,leadership", ImportFormat::csv),
              (std::vector<ImportedAffirmation>{{"I lead", "leadership", none()}}));
}

TEST(AffirmationImport, PlainTextTakesEveryNonBlankLineWhole) {
    EXPECT_EQ(Import::parseEntries("\n  I lead, always  \n\n\t\nI rest\n", ImportFormat::plainText),
              (std::vector<ImportedAffirmation>{{"I lead, always", none(), none()},
                                                {"I rest", none(), none()}}));
}

TEST(AffirmationImport, NothingToImportGivesTheFixedNotices) {
    expectNotice("", ImportFormat::plainText, "The file is empty.");
    expectNotice(" \n\r\n\t", ImportFormat::csv, "The file is empty.");
    expectNotice("Content,Category", ImportFormat::csv, "No affirmations found in the file.");
    expectNotice(",focus\n\"\",health", ImportFormat::csv, "No affirmations found in the file.");
}

TEST_F(AffirmationImportFiles, ReadsUtf8AndRefusesWhatIsNotText) {
    EXPECT_EQ(Import::readText(write("bom.txt", "\xEF\xBB\xBFJe suis prête")),
              QStringLiteral("Je suis prête"));

    const std::pair<const char*, QByteArray> unreadable[] = {
        {"latin1.txt", QByteArray("Je suis pr\xEAte")},
        {"binary.csv", QByteArray("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16)},
        {"zeros.txt", QByteArray(64, '\0')},
    };
    for (const auto& [name, bytes] : unreadable) {
        SCOPED_TRACE(name);
        EXPECT_THROW(Import::readText(write(name, bytes)), ImportFileError);
    }
    EXPECT_THROW(Import::readText(dir.filePath("missing.txt")), ImportFileError);
}

TEST_F(AffirmationImportFiles, HugeFilesAreParsedInOnePass) {
    QByteArray lines;
    const QByteArray line = "I keep going when the work is hard, and I finish what I start.\n";
    while (lines.size() < 50 * 1024 * 1024)
        lines += line;
    const QString text = Import::readText(write("huge.txt", lines));
    EXPECT_EQ(Import::parseEntries(text, ImportFormat::plainText).size(),
              size_t(lines.size() / line.size()));

    // One 50 MB line whose quote never closes stays one field.
    QByteArray unbalanced = "\"" + QByteArray(50 * 1024 * 1024, 'a') + ",b";
    const auto entries =
        Import::parseEntries(Import::readText(write("huge.csv", unbalanced)), ImportFormat::csv);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].text.size(), 50 * 1024 * 1024 + 2);
    EXPECT_EQ(entries[0].category, std::nullopt);
}

TEST_F(AffirmationImportFiles, RefusesWhatIsNoRegularFileOrTooLargeWithoutWaiting) {
    const QString fifo = dir.filePath("pipe.txt");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString huge = write("huge.txt", "I rest\n");
    ASSERT_TRUE(QFile::resize(huge, Import::kMaxFileBytes + 1)); // sparse: costs no disk

    const QString cases[] = {fifo, "/dev/zero", dir.path(), huge};
    for (const QString& path : cases) {
        SCOPED_TRACE(path.toStdString());
        QElapsedTimer timer;
        timer.start();
        try {
            Import::readText(path);
            ADD_FAILURE() << "the file should be refused";
        } catch (const ImportFileError& error) {
            EXPECT_TRUE(QString(error.what()).contains(path));
        }
        EXPECT_LT(timer.elapsed(), 2000);
    }
}

TEST_F(AffirmationImportFiles, ReadsAFileOffTheCallingThreadWithProgress) {
    QByteArray lines;
    while (lines.size() < 3 * 1024 * 1024)
        lines += "I finish what I start.\n";
    const QString path = write("list.txt", lines + "I rest\n");

    QObject context;
    QList<qint64> reported;
    const Qt::HANDLE caller = QThread::currentThreadId();
    bool progressOnCaller = true;
    const ImportFileContents contents =
        test::waitFor(Import::readFile(path, &context, [&](qint64 done, qint64 total) {
            progressOnCaller = progressOnCaller && QThread::currentThreadId() == caller;
            reported.append(done);
            EXPECT_EQ(total, lines.size() + 7);
        }));
    QCoreApplication::processEvents(); // the last report may still be queued
    EXPECT_EQ(contents.format, ImportFormat::plainText);
    EXPECT_EQ(contents.entries.back().text, "I rest");
    EXPECT_TRUE(progressOnCaller);
    ASSERT_GE(reported.size(), 3);
    EXPECT_EQ(reported.back(), lines.size() + 7);

    const QString json = write("list.json", R"({"affirmations": [{"content": "I run"}, 3]})");
    const ImportFileContents parsed = test::waitFor(Import::readFile(json, &context, {}));
    ASSERT_EQ(parsed.jsonEntries.size(), 2u);
    EXPECT_EQ(parsed.jsonEntries[0].content, "I run");
    EXPECT_TRUE(parsed.jsonEntries[1].problem.has_value());

    EXPECT_THROW(test::waitFor(Import::readFile(write("empty.csv", "\n"), &context, {})),
                 ImportNotice);
    EXPECT_THROW(test::waitFor(Import::readFile(write("bad.json", "{"), &context, {})),
                 JsonImportError);
}

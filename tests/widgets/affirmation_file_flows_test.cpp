/*
 * Drives the affirmation import and export flows end to end against the service the fixture seeds.
 * Each test queues the file panel and message box answers, calls a flow, waits for its result,
 * then reads the notice bar and the service's list. The table test runs every case on one service,
 * so each case's additions are compared with the list as the earlier cases left it. The notice
 * check matches a prefix, so a case whose message ends in parser detail lists only the fixed
 * start.
 */
#include "gui_test_base.h"
#include "screens/affirmations/affirmation_file_flows.h"
#include "services/affirmation_service.h"
#include "support/wait_for.h"
#include "widgets/notice_bar.h"

#include <QFile>
#include <QSignalSpy>

using namespace brevola;
using namespace brevola::test;

namespace {

// The import and export flows on real files in a temporary folder, with the file panel
// and the confirmation answered ahead of time.
class AffirmationFileFlowsTest : public GuiTestBase {
protected:
    // a1 takes the record defaults, while a2's two false flags seed it switched off, which the
    // export test later expects the round trip to keep on the second entry.
    void SetUp() override {
        seed({record("a1", "Calm mind", "mindset"),
              record("a2", "Deep work", "focus", false, false)});
    }

    // Runs the file import of the bytes, answering the question with `answer` when one comes.
    void importFile(const QString& name, const QByteArray& bytes, const QString& answer = {}) {
        // The file is written before the flow runs, and its path is queued because the flow opens
        // the panel itself and takes the queued path instead of waiting on a user.
        answers.chooseInNextFilePanel(writeFile(name, bytes));
        // With no answer given, no message box answer is queued, so a case that expects no
        // question leaves nothing pending for allAnswered to catch.
        if (!answer.isEmpty())
            answers.clickInNextMessageBox(answer);
        // Waiting on the returned result means the notice and the list are final when the caller
        // reads them.
        test::waitFor(flows.importFromFile());
    }

    // Texts come back in the service's order, so comparing with before + added also checks that
    // imports land at the end.
    QStringList contents() const {
        QStringList texts;
        for (const Affirmation& affirmation : stack.affirmations.affirmations())
            texts.append(affirmation.content());
        return texts;
    }

    // Declared before flows: members are built in declaration order, and flows is handed this bar.
    NoticeBar notices{window};
    AffirmationFileFlows flows{stack.affirmations, notices, &window};
};

// The list is deleted between export and import, so every entry the import shows must come back
// from the file.
TEST_F(AffirmationFileFlowsTest, ExportThenImportRestoresTextCategoryAndActiveFlag) {
    const QString path = folder.filePath(QStringLiteral("out.json"));
    answers.chooseInNextFilePanel(path);
    test::waitFor(flows.exportAffirmations());
    EXPECT_EQ(notices.text(), QStringLiteral("Affirmations exported successfully!"));
    EXPECT_EQ(notices.kind(), NoticeBar::Kind::Success);

    stack.affirmations.deleteAffirmations({"a1", "a2"});
    answers.chooseInNextFilePanel(path);
    test::waitFor(flows.importAffirmations());
    // This flow offers only JSON, unlike importFromFile, whose panel lists txt, csv and json.
    EXPECT_EQ(answers.filePanelFilters.last(), QStringLiteral("JSON (*.json)"));
    EXPECT_EQ(notices.text(), QStringLiteral("Imported 2 new affirmations!"));
    const auto& list = stack.affirmations.affirmations();
    // ASSERT stops the test before at() could read past a shorter list.
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list.at(0).content(), QStringLiteral("Calm mind"));
    EXPECT_EQ(list.at(0).category(), QStringLiteral("mindset"));
    EXPECT_TRUE(list.at(0).isActive());
    EXPECT_EQ(list.at(1).category(), QStringLiteral("focus"));
    EXPECT_FALSE(list.at(1).isActive());

    // The same file again adds nothing.
    QSignalSpy changed(&stack.affirmations, &AffirmationService::changed);
    // The spy is made only after the first import, so it counts the second import alone; zero
    // emissions mean the service was not changed at all.
    answers.chooseInNextFilePanel(path);
    test::waitFor(flows.importAffirmations());
    EXPECT_EQ(notices.text(), QStringLiteral("Imported 0 new affirmations!"));
    EXPECT_EQ(changed.size(), 0);
}

// Cases run in order, so later additions follow earlier ones. In the CSV case the quoted field
// keeps its comma and its doubled quotes become single, an empty category stays unset, and the
// unquoted third field is cut at its comma. "again" has no extension and its line differs from
// "Calm mind" only in case and trailing spaces: the notice counts it, but nothing is added. The
// JSON cases ask no question and say "new"; a numeric category fails the whole file.
TEST_F(AffirmationFileFlowsTest, FileImportsAskFirstAndReportTheirOutcome) {
    const struct {
        const char* name;
        QByteArray bytes;
        const char* question; // empty when none is asked
        const char* notice;
        NoticeBar::Kind kind;
        QStringList added;
    } cases[] = {
        {"list.csv",
         "Content,Category\n\"Calm, \"\"steady\"\" me\",mindset,\nBold,,When I speak, I stand\n",
         "Found 2 affirmations. Import all?",
         "Imported 2 affirmations",
         NoticeBar::Kind::Success,
         {"Calm, \"steady\" me", "Bold"}},
        {"notes.TXT",
         "One\n\n   \nTwo  \n",
         "Found 2 affirmations. Import all?",
         "Imported 2 affirmations",
         NoticeBar::Kind::Success,
         {"One", "Two"}},
        // Duplicates count in the notice, as the lines handed over.
        {"again",
         "calm mind  \n",
         "Found 1 affirmation. Import all?",
         "Imported 1 affirmation",
         NoticeBar::Kind::Success,
         {}},
        {"long.txt",
         "Fine\n" + QByteArray(1001, 'a') + "\n",
         "Found 1 affirmation. Import all?",
         "Imported 1 affirmation; 1 skipped for being longer than 1000 characters",
         NoticeBar::Kind::Success,
         {"Fine"}},
        {"long.json",
         R"({"affirmations":[{"content":"Brave"},{"content":")" + QByteArray(1001, 'a') + R"("}]})",
         "",
         "Imported 1 new affirmation; 1 skipped for being longer than 1000 characters",
         NoticeBar::Kind::Success,
         {"Brave"}},
        {"only long.txt",
         QByteArray(1001, 'a'),
         "",
         "No affirmations found in the file. 1 line is longer than 1000 characters.",
         NoticeBar::Kind::Error,
         {}},
        {"empty.txt", "\n \n", "", "The file is empty.", NoticeBar::Kind::Error, {}},
        {"header.csv",
         "content\n",
         "",
         "No affirmations found in the file.",
         NoticeBar::Kind::Error,
         {}},
        {"bad.txt",
         "caf\xc3\n",
         "",
         "Failed to import: The file is not valid UTF-8 text.",
         NoticeBar::Kind::Error,
         {}},
        {"DATA.JSON",
         R"({"affirmations":[{"content":"Kind","category":7}]})",
         "",
         "Failed to import: ",
         NoticeBar::Kind::Error,
         {}},
        {"new.json",
         R"({"affirmations":[{"content":"Kind"},{"content":"Calm mind"}]})",
         "",
         "Imported 1 new affirmation",
         NoticeBar::Kind::Success,
         {"Kind"}},
    };
    // before is re-read on each pass because the earlier cases have already grown the list.
    for (const auto& c : cases) {
        const QStringList before = contents();
        const QString question = QString::fromUtf8(c.question);
        importFile(QString::fromLatin1(c.name), c.bytes,
                   question.isEmpty() ? QString() : QStringLiteral("Import"));
        // Fails if a queued answer was left unused, for example when a case expects a question
        // that its flow never asked.
        EXPECT_TRUE(answers.allAnswered()) << c.name;
        if (!question.isEmpty()) {
            EXPECT_EQ(answers.messageTitles.last(), QStringLiteral("Import Affirmations"));
            EXPECT_EQ(answers.messageTexts.last(), question) << c.name;
        }
        EXPECT_TRUE(notices.text().startsWith(QString::fromUtf8(c.notice)))
            << c.name << ": " << notices.text().toStdString();
        EXPECT_EQ(notices.kind(), c.kind) << c.name;
        EXPECT_EQ(contents(), before + c.added) << c.name;
    }
    // first() is the filter from the first importFromFile call, the CSV case.
    EXPECT_EQ(answers.filePanelFilters.first(),
              QStringLiteral("Affirmation files (*.txt *.csv *.json)"));
    // Index 3 traced: the two seeded entries, then the CSV case's "Calm, "steady" me", then
    // "Bold".
    const Affirmation& bold = stack.affirmations.affirmations().at(3);
    EXPECT_EQ(bold.content(), QStringLiteral("Bold"));
    EXPECT_EQ(bold.category(), std::nullopt);
    EXPECT_EQ(bold.implementationIntention(), QStringLiteral("When I speak"));
}

TEST_F(AffirmationFileFlowsTest, CancellingThePanelOrTheQuestionChangesNothing) {
    answers.chooseInNextFilePanel(QString());
    test::waitFor(flows.importFromFile());
    importFile(QStringLiteral("list.txt"), "New one\n", QStringLiteral("Cancel"));
    EXPECT_TRUE(answers.allAnswered());
    EXPECT_EQ(contents(), (QStringList{"Calm mind", "Deep work"}));
    EXPECT_EQ(notices.text(), QString());
}

// 1000 data rows after the header line; the expected total of 1002 is the two seeded entries plus
// all 1000.
TEST_F(AffirmationFileFlowsTest, ALargeImportAnnouncesOneBulkChange) {
    QByteArray csv = "content,category\n";
    for (int i = 0; i < 1000; ++i)
        csv += "Line " + QByteArray::number(i) + ",bulk\n";
    QSignalSpy started(&flows, &AffirmationFileFlows::bulkChangeStarted);
    QSignalSpy finished(&flows, &AffirmationFileFlows::bulkChangeFinished);
    importFile(QStringLiteral("big.csv"), csv, QStringLiteral("Import"));
    EXPECT_EQ(notices.text(), QStringLiteral("Imported 1000 affirmations"));
    EXPECT_EQ(stack.affirmations.affirmations().size(), 1002);
    // One start and one finish show that the flow brackets the whole import once, not once for
    // each row.
    EXPECT_EQ(started.size(), 1);
    EXPECT_EQ(finished.size(), 1);
}

} // namespace

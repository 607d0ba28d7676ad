#include "services/affirmation_service.h"
#include "services/affirmations/affirmation_import.h"
#include "services/affirmations/affirmation_json.h"
#include "support/affirmation_service_fixture.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace brevola;
using namespace brevola::test;

namespace {

QStringList contents(const QList<Affirmation>& list) {
    QStringList texts;
    for (const Affirmation& a : list)
        texts.append(a.content());
    return texts;
}

} // namespace

class AffirmationManagement : public AffirmationServiceFixture {
protected:
    void seedFour() {
        seed({fields("a", "I lead"), fields("b", "I rest"), fields("c", "I focus"),
              fields("d", "I give")});
    }
};

TEST_F(AffirmationManagement, LoadingFillsTheViewsInListOrder) {
    AffirmationFields builtIn = fields("default_1", "I trust myself");
    builtIn.isCustom = false;
    builtIn.category = "confidence";
    AffirmationFields off = fields("off", "I am calm");
    off.isActive = false;
    off.category = "health";
    seed({builtIn, off, fields("mine", "I ship")});
    service.loadAffirmations();
    EXPECT_EQ(notifications, 1);
    EXPECT_EQ(ids(), (QStringList{"default_1", "off", "mine"}));
    EXPECT_EQ(contents(service.activeAffirmations()), (QStringList{"I trust myself", "I ship"}));
    EXPECT_EQ(contents(service.customAffirmations()), (QStringList{"I am calm", "I ship"}));
    EXPECT_EQ(contents(service.getByCategory("health")), (QStringList{"I am calm"}));
    EXPECT_TRUE(service.getByCategory("Health").isEmpty());
}

TEST_F(AffirmationManagement, AddingSkipsTrimmedCaseInsensitiveDuplicates) {
    EXPECT_TRUE(service.addAffirmation("  I rest  "));
    EXPECT_FALSE(service.addAffirmation("i REST"));
    EXPECT_FALSE(service.addAffirmation("\tI rest\n"));
    EXPECT_EQ(notifications, 1);
    EXPECT_EQ(contents(storage.getAffirmations()), (QStringList{"  I rest  "}));

    // Editing the text frees the old one for a new record.
    service.updateAffirmation(
        service.affirmations().at(0).copyWith({.content = QStringLiteral("I recover")}));
    EXPECT_TRUE(service.addAffirmation("I rest"));
    service.deleteAffirmation(service.affirmations().at(1).id());
    EXPECT_TRUE(service.addAffirmation("I REST"));
}

// The duplicate test lowers plain ASCII on a quick path of its own; it must fold every text
// exactly as Qt's general case mapping does, the characters next to A and Z included.
TEST(AffirmationListFold, FoldsAsTrimmingAndLoweringDoes) {
    const QStringList texts{QString(),
                            QStringLiteral("   "),
                            QStringLiteral("already lower"),
                            QStringLiteral("  I Rest\t"),
                            QStringLiteral("@AZ[`az{ 09"),
                            QStringLiteral("\nMIXED Case, 42!\r\n"),
                            QStringLiteral("ÄRGER über Straße"),
                            QStringLiteral("İSTANBUL"),
                            QStringLiteral("ΣΟΦΙΑ"),
                            QStringLiteral("\u00A0NO-BREAK SPACE\u00A0"),
                            QStringLiteral("ASCII then É")};
    for (const QString& text : texts)
        EXPECT_EQ(AffirmationList::foldedText(text), text.trimmed().toLower())
            << text.toStdString();
}

TEST_F(AffirmationManagement, ANewRecordGetsItsIdentityAndDefaults) {
    seedFour();
    clock.advanceMs(5000);
    ASSERT_TRUE(
        service.addAffirmation("I plan", {.category = "focus",
                                          .imagePath = "/tmp/goal.png",
                                          .implementationIntention = "If I sit, then I plan"}));
    const Affirmation& added = service.affirmations().last();
    static const QRegularExpression uuidV4(
        "^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$");
    EXPECT_TRUE(uuidV4.match(added.id()).hasMatch()) << added.id().toStdString();
    EXPECT_EQ(added.category(), "focus");
    EXPECT_TRUE(added.isActive());
    EXPECT_TRUE(added.isCustom());
    EXPECT_EQ(added.createdAt(), clock.now());
    EXPECT_EQ(added.sortOrder(), 0);
    EXPECT_EQ(added.repetitionCount(), 0);
    EXPECT_EQ(added.easeFactor(), 2.5);
    EXPECT_EQ(added.intervalDays(), 1);
    EXPECT_EQ(added.nextReviewAt(), std::nullopt);
    EXPECT_EQ(added.implementationIntention(), "If I sit, then I plan");
    EXPECT_EQ(added.imagePath(), "/tmp/goal.png");
    // Sort order 0: at the next start it comes straight after the oldest record of order 0.
    EXPECT_EQ(storage.getAffirmations().at(1), added);

    service.addAffirmations({"I read", "i lead", "I write"}, "ai_generated", false);
    EXPECT_EQ(notifications, 3);
    EXPECT_EQ(contents(service.affirmations()).mid(5), (QStringList{"I read", "I write"}));
    EXPECT_FALSE(service.affirmations().last().isCustom());
    EXPECT_EQ(service.affirmations().last().category(), "ai_generated");
}

TEST_F(AffirmationManagement, UpdatesAndTogglesNotifyOnlyForRecordsInTheList) {
    seedFour();
    service.toggleAffirmation("b");
    EXPECT_FALSE(service.affirmations().at(1).isActive());
    EXPECT_FALSE(storage.getAffirmations().at(1).isActive());
    EXPECT_EQ(notifications, 1);

    service.toggleAffirmation("nobody");
    AffirmationFields stranger = fields("stranger", "Not in the list");
    service.updateAffirmation(Affirmation(stranger));
    EXPECT_EQ(notifications, 1);
    EXPECT_EQ(storedIds(), (QStringList{"a", "b", "c", "d"}));
}

TEST_F(AffirmationManagement, DeletingOneRemovesItsImageButTheBulkFormDoesNot) {
    QTemporaryDir images;
    auto imageAt = [&images](const QString& name) {
        const QString path = images.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        return path;
    };
    AffirmationFields single = fields("single", "I lead");
    single.imagePath = imageAt("single.png");
    AffirmationFields bulk = fields("bulk", "I rest");
    bulk.imagePath = imageAt("bulk.png");
    AffirmationFields missingImage = fields("missing", "I focus");
    missingImage.imagePath = images.filePath("already-gone.png");
    seed({single, bulk, missingImage, fields("kept", "I give")});

    service.deleteAffirmation("single");
    EXPECT_FALSE(QFile::exists(*single.imagePath));
    service.deleteAffirmation("missing");
    service.deleteAffirmations({"bulk", "nobody"});
    EXPECT_TRUE(QFile::exists(*bulk.imagePath));
    EXPECT_EQ(ids(), (QStringList{"kept"}));
    EXPECT_EQ(storedIds(), (QStringList{"kept"}));
    EXPECT_EQ(notifications, 3);

    // The exact-text index forgets deleted records too.
    EXPECT_TRUE(service.addAffirmation("I rest"));
}

TEST_F(AffirmationManagement, FailedDeleteKeepsTheRecordAndItsImage) {
    QTemporaryDir images;
    AffirmationFields withImage = fields("a1", "I lead");
    withImage.imagePath = images.filePath("goal.png");
    QFile image(*withImage.imagePath);
    ASSERT_TRUE(image.open(QIODevice::WriteOnly));
    image.close();
    seed({withImage});
    // Every delete now fails inside the database.
    file.exec({QStringLiteral("CREATE TRIGGER no_delete BEFORE DELETE ON affirmations "
                              "BEGIN SELECT RAISE(ABORT, 'refused'); END")});

    EXPECT_ANY_THROW(service.deleteAffirmation("a1"));
    EXPECT_TRUE(QFile::exists(*withImage.imagePath));
    EXPECT_EQ(ids(), (QStringList{"a1"}));
    EXPECT_EQ(notifications, 0);
}

TEST_F(AffirmationManagement, FailedWritesLeaveTheListAsTheDatabaseHasIt) {
    seed({fields("a1", "I lead"), fields("a2", "I rest"), fields("a3", "I give")});
    file.exec({QStringLiteral("CREATE TRIGGER no_update BEFORE UPDATE ON affirmations "
                              "BEGIN SELECT RAISE(ABORT, 'refused'); END")});

    EXPECT_ANY_THROW(service.reorder(0, 3));
    EXPECT_EQ(ids(), (QStringList{"a1", "a2", "a3"}));
    EXPECT_ANY_THROW(service.setAffirmationsActive({"a1"}, false));
    EXPECT_TRUE(service.affirmations().first().isActive());
    EXPECT_EQ(notifications, 0);
}

TEST_F(AffirmationManagement, SettingActivityWritesOnlyChangesAndAlwaysNotifiesOnce) {
    seedFour();
    service.setAffirmationsActive({"a", "c", "nobody"}, false);
    EXPECT_EQ(contents(service.activeAffirmations()), (QStringList{"I rest", "I give"}));
    EXPECT_EQ(contents(storage.getAffirmations()).size(), 4);
    EXPECT_FALSE(storage.getAffirmations().at(2).isActive());
    EXPECT_EQ(notifications, 1);

    service.setAffirmationsActive({}, true);
    EXPECT_EQ(notifications, 2);
    EXPECT_EQ(service.activeAffirmations().size(), 2);
}

TEST_F(AffirmationManagement, ReorderCountsTheNewIndexBeforeRemoval) {
    struct Case {
        qsizetype from, to;
        QStringList order;
    };
    const Case cases[] = {
        {0, 3, {"b", "c", "a", "d"}}, {0, 4, {"b", "c", "d", "a"}}, {3, 0, {"d", "a", "b", "c"}},
        {2, 3, {"a", "b", "c", "d"}}, {1, 1, {"a", "b", "c", "d"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 -> %2").arg(c.from).arg(c.to).toStdString());
        file.exec({"DELETE FROM affirmations"});
        seedFour();
        service.reorder(c.from, c.to);
        EXPECT_EQ(ids(), c.order);
        EXPECT_EQ(storedIds(), c.order);
        for (qsizetype i = 0; i < 4; ++i)
            EXPECT_EQ(service.affirmations().at(i).sortOrder(), i);
        EXPECT_EQ(notifications, 1);
    }
    EXPECT_THROW(service.reorder(4, 0), std::out_of_range);
    EXPECT_THROW(service.reorder(0, 5), std::out_of_range);
    EXPECT_THROW(service.reorder(-1, 0), std::out_of_range);
    EXPECT_EQ(ids(), cases[4].order);
}

TEST_F(AffirmationManagement, SearchMatchesTextOrCategoryIdentifierIgnoringCase) {
    AffirmationFields health = fields("h", "I move daily");
    health.category = "health";
    seed({health, fields("c", "I stay CALM"), fields("u", "Uncategorised")});
    const std::pair<QString, QStringList> cases[] = {
        {"HEALTH", {"I move daily"}},
        {"calm", {"I stay CALM"}},
        {"", {"I move daily", "I stay CALM", "Uncategorised"}},
        {" calm", {"I stay CALM"}},
        {"calm ", {}},
        {"Health & Energy", {}},
    };
    for (const auto& [query, expected] : cases) {
        SCOPED_TRACE(query.toStdString());
        EXPECT_EQ(contents(service.search(query)), expected);
    }
}

TEST_F(AffirmationManagement, ExportHasTheFileFormat) {
    AffirmationFields categorised = fields("a", "I lead \"boldly\"");
    categorised.category = "leadership";
    categorised.isCustom = false;
    AffirmationFields off = fields("b", "Je suis prête");
    off.isActive = false;
    seed({categorised, off});
    EXPECT_EQ(service.exportToJson(), QStringLiteral(R"({
  "version": 1,
  "exported_at": "2025-03-14T09:00:00.000",
  "affirmations": [
    {
      "content": "I lead \"boldly\"",
      "category": "leadership",
      "is_active": true,
      "is_custom": false
    },
    {
      "content": "Je suis prête",
      "category": null,
      "is_active": false,
      "is_custom": true
    }
  ]
})"));
    file.exec({"DELETE FROM affirmations"});
    seed({});
    EXPECT_EQ(service.exportToJson(),
              QStringLiteral("{\n  \"version\": 1,\n  \"exported_at\": "
                             "\"2025-03-14T09:00:00.000\",\n  \"affirmations\": []\n}"));
}

TEST_F(AffirmationManagement, JsonRoundTripAddsEverythingOnceThenNothing) {
    AffirmationFields off = fields("b", "I rest");
    off.isActive = false;
    off.category = "health";
    seed({fields("a", "I lead"), off});
    const QString exported = service.exportToJson();

    EXPECT_EQ(service.importFromJson(exported), 0);
    EXPECT_EQ(notifications, 0);

    file.exec({"DELETE FROM affirmations"});
    seed({fields("x", "i lead")}); // differs in case only: not a duplicate for JSON
    EXPECT_EQ(service.importFromJson(exported), 2);
    EXPECT_EQ(notifications, 1);
    EXPECT_EQ(contents(storage.getAffirmations()), (QStringList{"i lead", "I lead", "I rest"}));
    const Affirmation& rest = service.affirmations().last();
    EXPECT_FALSE(rest.isActive());
    EXPECT_TRUE(rest.isCustom());
    EXPECT_EQ(rest.category(), "health");
    EXPECT_EQ(service.importFromJson(exported), 0);
}

TEST_F(AffirmationManagement, JsonImportReadsOnlyWhatItNeeds) {
    const QString file = R"({"version": 99, "affirmations": [
        {"content": "No flags"},
        {"content": "Null flags", "category": null, "is_active": null, "is_custom": false, "id": 7},
        {"content": "Off", "is_active": false},
        {"content": "No flags"},
        {"content": " No flags"}
    ]})";
    EXPECT_EQ(service.importFromJson(file), 4);
    for (const Affirmation& a : service.affirmations()) {
        SCOPED_TRACE(a.content().toStdString());
        EXPECT_TRUE(a.isCustom());
        EXPECT_EQ(a.category(), std::nullopt);
        EXPECT_EQ(a.isActive(), a.content() != "Off");
    }
}

TEST_F(AffirmationManagement, MalformedJsonFailsClearlyAndKeepsWhatCameBefore) {
    seed({fields("a", "I lead")});
    const std::pair<const char*, QString> cases[] = {
        {"category is a number",
         R"({"affirmations": [{"content": "I rest"}, {"content": "I run", "category": 3}]})"},
        {"is_active is text",
         R"({"affirmations": [{"content": "I rest"}, {"content": "I run", "is_active": "yes"}]})"},
        {"content missing", R"({"affirmations": [{"content": "I rest"}, {"text": "I run"}]})"},
        {"element not an object", R"({"affirmations": [{"content": "I rest"}, "I run"]})"},
        {"root is a list", R"([{"content": "I run"}])"},
        {"no list", R"({"affirmations": {"content": "I run"}})"},
        {"not JSON", "content,category\nI run,health"},
        {"cut off", R"({"affirmations": [{"content": "I run")"},
        {"deeply nested", QString(100000, '[') + QString(100000, ']')},
        {"deeply nested member before the list",
         "{\"version\": " + QString(60000, '[') + QString(60000, ']') +
             ", \"affirmations\": [{\"content\": \"I run\"}]}"},
        {"number out of range", R"({"affirmations": [{"content": "I run"}, 1e999]})"},
        {"content number out of range", R"({"affirmations": [{"content": 1e999}]})"},
    };
    for (const auto& [name, text] : cases) {
        SCOPED_TRACE(name);
        try {
            service.importFromJson(text);
            ADD_FAILURE() << "the import should fail";
        } catch (const JsonImportError& error) {
            EXPECT_GT(std::strlen(error.what()), 10u);
        }
    }
    EXPECT_EQ(contents(service.affirmations()), (QStringList{"I lead", "I rest"}));
    EXPECT_EQ(contents(storage.getAffirmations()), (QStringList{"I lead", "I rest"}));
    // What was added before the fault changed the list, so the list says so, once.
    EXPECT_EQ(notifications, 1);
}

TEST_F(AffirmationManagement, JsonDuplicateIsSkippedBeforeItsOtherMembersAreChecked) {
    seed({fields("a", "I lead")});
    EXPECT_EQ(service.importFromJson(R"({"affirmations": [
        {"content": "I lead", "category": 3, "is_active": "yes"},
        {"content": "I rest"}
    ]})"),
              1);
    EXPECT_EQ(contents(storage.getAffirmations()), (QStringList{"I lead", "I rest"}));
}

TEST_F(AffirmationManagement, JsonNestingIsReadUpToTheLimitAndRefusedBeyond) {
    // The root object is the first level, so the version member holds the rest.
    auto fileNesting = [](int levels) {
        return "{\"version\": " + QString(levels - 1, '[') + QString(levels - 1, ']') +
               R"(, "affirmations": [{"content": "I run"}]})";
    };
    EXPECT_EQ(service.importFromJson(fileNesting(AffirmationJson::kMaxDepth)), 1);
    EXPECT_THROW(service.importFromJson(fileNesting(AffirmationJson::kMaxDepth + 1)),
                 JsonImportError);
}

TEST_F(AffirmationManagement, CsvEntriesGoThroughTheTrimmedDuplicateTest) {
    seed({fields("a", "I lead")});
    const std::vector<ImportedAffirmation> entries = {
        {R"(I stay calm, "always")", "mindset", std::nullopt},
        {"  i lead  ", "leadership", std::nullopt},
        {"I walk", "health", "If noon then walk"}};
    for (const ImportedAffirmation& entry : entries)
        service.addAffirmation(
            entry.text,
            {.category = entry.category, .implementationIntention = entry.implementationIntention});
    EXPECT_EQ(contents(storage.getAffirmations()),
              (QStringList{"I lead", R"(I stay calm, "always")", "I walk"}));
    const Affirmation& calm = service.affirmations().at(1);
    EXPECT_EQ(calm.category(), "mindset");
    EXPECT_EQ(calm.implementationIntention(), std::nullopt);
    EXPECT_EQ(service.affirmations().at(2).implementationIntention(), "If noon then walk");
}

TEST_F(AffirmationManagement, ImportedEntriesAreWrittenTogetherAndAnnouncedOnce) {
    seed({fields("a", "I lead")});
    const std::vector<ImportedAffirmation> entries = {{" i LEAD", "leadership", std::nullopt},
                                                      {"I walk", "health", "If noon then walk"},
                                                      {"i walk  ", std::nullopt, std::nullopt},
                                                      {"I rest", std::nullopt, std::nullopt}};
    EXPECT_EQ(service.importEntries(entries), 4);
    EXPECT_EQ(contents(storage.getAffirmations()), (QStringList{"I lead", "I walk", "I rest"}));
    EXPECT_EQ(contents(service.affirmations()), contents(storage.getAffirmations()));
    EXPECT_EQ(service.affirmations().at(1).implementationIntention(), "If noon then walk");
    EXPECT_EQ(notifications, 1);

    // A write refused part-way keeps the entries before the refused one.
    file.exec({QStringLiteral("CREATE TRIGGER no_fail BEFORE INSERT ON affirmations "
                              "WHEN NEW.content = 'I fail' BEGIN SELECT RAISE(ABORT, 'refused'); "
                              "END")});
    const std::vector<ImportedAffirmation> failing = {{"I sing", std::nullopt, std::nullopt},
                                                      {"I fail", std::nullopt, std::nullopt}};
    EXPECT_ANY_THROW(service.importEntries(failing));
    EXPECT_EQ(contents(storage.getAffirmations()),
              (QStringList{"I lead", "I walk", "I rest", "I sing"}));
    EXPECT_EQ(contents(service.affirmations()), contents(storage.getAffirmations()));
    EXPECT_EQ(notifications, 2);
}

#include "gui_test_base.h"
#include "screens/affirmations/dialogs/affirmation_editor_dialog.h"
#include "screens/affirmations/dialogs/affirmation_library_dialog.h"
#include "screens/affirmations/dialogs/bulk_add_dialog.h"
#include "screens/affirmations/dialogs/goal_image.h"
#include "screens/affirmations/dialogs/image_preview.h"
#include "screens/main/add_affirmation_dialog.h"
#include "services/affirmation_service.h"
#include "widgets/length_counter.h"
#include "widgets/notice_bar.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QKeySequence>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

using namespace brevola;
using namespace brevola::test;

namespace {

class AffirmationDialogsTest : public GuiTestBase {
protected:
    QString writeImage(const QString& name) const {
        QImage image(32, 24, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        const QString path = folder.filePath(name);
        EXPECT_TRUE(image.save(path));
        return path;
    }

    QString imagesFolder() const {
        return folder.filePath(QStringLiteral("data/brevola/brevola_images"));
    }

    NoticeBar notices{window};
};

TEST_F(AffirmationDialogsTest, AnImageAloneMakesAnAffirmationAndIsPreviewed) {
    AffirmationEditorDialog dialog(services, notices, std::nullopt, &window);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Add Affirmation"));
    dialog.save(); // nothing typed, no image: nothing happens
    EXPECT_TRUE(stack.affirmations.affirmations().isEmpty());

    answers.chooseInNextFilePanel(writeImage(QStringLiteral("beach.png")));
    QTest::mouseClick(&dialog.addImageButton(), Qt::LeftButton);
    ASSERT_TRUE(dialog.imagePath());
    EXPECT_TRUE(answers.filePanelFilters.first().startsWith(QStringLiteral("Images (")));
    EXPECT_TRUE(QFileInfo(*dialog.imagePath())
                    .fileName()
                    .contains(QRegularExpression("^\\d{13}_beach\\.png$")));
    EXPECT_FALSE(dialog.imagePreview().isBroken());

    QTest::mouseClick(&dialog.saveButton(), Qt::LeftButton);
    ASSERT_EQ(stack.affirmations.affirmations().size(), 1);
    const Affirmation& added = stack.affirmations.affirmations().first();
    EXPECT_EQ(added.content(), QString());
    EXPECT_EQ(added.imagePath(), dialog.imagePath());
    EXPECT_TRUE(added.isCustom());
    EXPECT_EQ(notices.text(), QStringLiteral("Affirmation added. Showing a preview now."));
    EXPECT_EQ(notices.duration(), std::chrono::milliseconds(2000));
    EXPECT_TRUE(eventually([&] { return stack.host.calls.size() > 0; }));
    EXPECT_EQ(stack.host.calls.first().method, QStringLiteral("showOverlay"));
}

TEST_F(AffirmationDialogsTest, PickingOneImageTwiceMakesTwoCopies) {
    const QString source = writeImage(QStringLiteral("goal.png"));
    const auto first = copyGoalImage(source, imagesFolder());
    const auto second = copyGoalImage(source, imagesFolder());
    ASSERT_TRUE(first && second);
    EXPECT_NE(*first, *second);
    EXPECT_EQ(QDir(imagesFolder()).entryList(QDir::Files).size(), 2);
    EXPECT_FALSE(copyGoalImage(folder.filePath(QStringLiteral("missing.png")), imagesFolder()));
}

TEST_F(AffirmationDialogsTest, EditingCanClearThePlanAndTheImage) {
    AffirmationFields fields = record("a1", "Calm mind", "health", false);
    fields.implementationIntention = QStringLiteral("When I wake");
    fields.imagePath = folder.filePath(QStringLiteral("not-an-image.png"));
    writeFile(QStringLiteral("not-an-image.png"), "text");
    seed({fields});
    AffirmationEditorDialog dialog(services, notices, stack.affirmations.affirmations().first(),
                                   &window);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Edit Affirmation"));
    EXPECT_EQ(dialog.contentField().toPlainText(), QStringLiteral("Calm mind"));
    EXPECT_TRUE(dialog.imagePreview().isBroken());
    EXPECT_EQ(dialog.imagePreview().size(), QSize(120, 120));

    dialog.planField().setPlainText(QStringLiteral("   "));
    QTest::mouseClick(&dialog.removeImageButton(), Qt::LeftButton);
    QTest::mouseClick(&dialog.saveButton(), Qt::LeftButton);
    const Affirmation& saved = stack.affirmations.affirmations().first();
    EXPECT_EQ(saved.implementationIntention(), std::nullopt);
    EXPECT_EQ(saved.imagePath(), std::nullopt);
    EXPECT_EQ(saved.category(), QStringLiteral("health"));
    EXPECT_FALSE(saved.isActive());
    EXPECT_EQ(notices.text(), QString());
}

TEST_F(AffirmationDialogsTest, BulkAddCountsEveryNonBlankLine) {
    seed({record("a1", "b")});
    BulkAddDialog dialog(stack.affirmations, notices, &window);
    dialog.addAll();
    EXPECT_EQ(notices.text(), QString());
    dialog.textArea().setPlainText(QStringLiteral("a\n\n  b  \n"));
    QTest::mouseClick(&dialog.addAllButton(), Qt::LeftButton);
    EXPECT_EQ(notices.text(), QStringLiteral("Added 2 affirmations"));
    EXPECT_EQ(stack.affirmations.affirmations().size(), 2);
}

TEST_F(AffirmationDialogsTest, TextsLongerThanTheLimitAreRefusedWithARedCounter) {
    const QString longest(Affirmation::kMaxLength, QLatin1Char('a'));
    const QString tooLong = longest + QLatin1Char('a');
    auto countersOf = [](const QWidget& dialog) { return dialog.findChildren<LengthCounter*>(); };

    AffirmationEditorDialog editor(services, notices, std::nullopt, &window);
    ASSERT_EQ(countersOf(editor).size(), 2);
    LengthCounter& content = *countersOf(editor).at(0);
    EXPECT_EQ(content.text(), QStringLiteral("0 / 1000"));
    editor.contentField().setPlainText(QStringLiteral("  ") + tooLong + QStringLiteral("\n"));
    EXPECT_EQ(content.text(), QStringLiteral("1001 / 1000 - too long"));
    editor.save();
    EXPECT_TRUE(stack.affirmations.affirmations().isEmpty());
    EXPECT_NE(editor.result(), QDialog::Accepted);
    // Surrounding blanks are not saved, so they do not count.
    editor.contentField().setPlainText(QStringLiteral("  ") + longest + QStringLiteral("  "));
    EXPECT_EQ(content.text(), QStringLiteral("1000 / 1000"));
    editor.planField().setPlainText(tooLong);
    editor.save();
    EXPECT_TRUE(stack.affirmations.affirmations().isEmpty()) << "a plan is held to the limit too";
    editor.planField().clear();
    editor.save();
    ASSERT_EQ(stack.affirmations.affirmations().size(), 1);
    EXPECT_EQ(stack.affirmations.affirmations().first().content(), longest);

    BulkAddDialog bulk(stack.affirmations, notices, &window);
    bulk.textArea().setPlainText(QStringLiteral("I rest\n") + tooLong);
    ASSERT_EQ(countersOf(bulk).size(), 1);
    EXPECT_EQ(countersOf(bulk).first()->text(),
              QStringLiteral("Longest line: 1001 / 1000 - too long"));
    bulk.addAll();
    EXPECT_EQ(stack.affirmations.affirmations().size(), 1);
    bulk.textArea().setPlainText(QStringLiteral("I rest\nI run"));
    EXPECT_EQ(countersOf(bulk).first()->text(), QStringLiteral("Longest line: 6 / 1000"));
    bulk.addAll();
    EXPECT_EQ(stack.affirmations.affirmations().size(), 3);

    AddAffirmationDialog quick(&window);
    QSignalSpy requested(&quick, &AddAffirmationDialog::addRequested);
    quick.field().setPlainText(tooLong);
    QTest::mouseClick(&quick.addButton(), Qt::LeftButton);
    EXPECT_EQ(requested.size(), 0);
    quick.field().setPlainText(longest);
    QTest::mouseClick(&quick.addButton(), Qt::LeftButton);
    EXPECT_EQ(requested.size(), 1);
}

TEST_F(AffirmationDialogsTest, LibraryShowsTheCatalogueAndAddAllCountsTheWholeList) {
    AffirmationLibraryDialog dialog(stack.affirmations, notices, &window);
    const QList<QPushButton*> cards = dialog.categoryCards();
    ASSERT_EQ(cards.size(), 12);
    EXPECT_TRUE(
        cards.first()->accessibleName().startsWith(QStringLiteral("Confidence & Self-Trust")));
    for (const QPushButton* card : cards)
        EXPECT_TRUE(QKeySequence::mnemonic(card->text()).isEmpty()) << card->text().toStdString();
    for (const QPushButton* card : cards)
        EXPECT_TRUE(card->text().endsWith(QStringLiteral("\n15 affirmations")));
    EXPECT_FALSE(dialog.addAllButton().isVisibleTo(&dialog));

    QTest::mouseClick(cards.first(), Qt::LeftButton);
    EXPECT_EQ(dialog.chosenCategory(), QStringLiteral("confidence"));
    ASSERT_EQ(dialog.addButtons().size(), 15);
    QTest::mouseClick(dialog.addButtons().first(), Qt::LeftButton);
    EXPECT_EQ(notices.text(), QStringLiteral("Affirmation added"));
    EXPECT_EQ(notices.duration(), std::chrono::milliseconds(1000));
    ASSERT_EQ(stack.affirmations.affirmations().size(), 1);
    EXPECT_FALSE(stack.affirmations.affirmations().first().isCustom());

    for (int round = 0; round < 2; ++round) {
        dialog.chooseCategory(QStringLiteral("confidence"));
        dialog.addAll();
        EXPECT_EQ(notices.text(),
                  QStringLiteral("Added 15 affirmations from Confidence & Self-Trust"));
        EXPECT_EQ(stack.affirmations.affirmations().size(), 15);
    }
    QTest::mouseClick(&dialog.backButton(), Qt::LeftButton);
    EXPECT_EQ(dialog.chosenCategory(), std::nullopt);
}

} // namespace

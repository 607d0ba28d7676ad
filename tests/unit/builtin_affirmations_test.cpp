#include "data/builtin_affirmations.h"

#include <QSet>
#include <QString>
#include <gtest/gtest.h>

using namespace brevola;

namespace {

const char* const kCategories[] = {"confidence", "leadership",    "focus",         "discipline",
                                   "wealth",     "resilience",    "communication", "mindset",
                                   "health",     "relationships", "creativity",    "purpose"};

QString text(std::string_view sentence) {
    return QString::fromUtf8(sentence.data(), static_cast<qsizetype>(sentence.size()));
}

} // namespace

TEST(BuiltinAffirmations, StarterSetMatchesTheTable) {
    const int counts[] = {85, 85, 83, 84, 85, 85, 85, 84, 84, 84, 85, 85};
    const auto set = starterSet();
    ASSERT_EQ(set.size(), 12u);
    int total = 0;
    QSet<QString> seen;
    for (size_t i = 0; i < set.size(); ++i) {
        SCOPED_TRACE(kCategories[i]);
        EXPECT_EQ(set[i].category, kCategories[i]);
        EXPECT_EQ(static_cast<int>(set[i].sentences.size()), counts[i]);
        for (std::string_view sentence : set[i].sentences) {
            const QString s = text(sentence);
            EXPECT_FALSE(s.endsWith(QLatin1Char('.'))) << s.toStdString();
            EXPECT_TRUE(s == s.trimmed() && !s.isEmpty()) << s.toStdString();
            EXPECT_FALSE(seen.contains(s.toLower())) << "duplicate: " << s.toStdString();
            seen.insert(s.toLower());
        }
        total += counts[i];
    }
    EXPECT_EQ(total, 1014);
    EXPECT_EQ(text(set[0].sentences[0]), QStringLiteral("I trust my judgment and decisions"));
    EXPECT_EQ(text(set[11].sentences[2]), QStringLiteral("I am building something that matters"));
    EXPECT_TRUE(std::any_of(seen.begin(), seen.end(),
                            [](const QString& s) { return s.contains(QChar(0x2014)); }));
}

TEST(BuiltinAffirmations, CatalogueIsSeparateFromTheStarterSet) {
    QSet<QString> starter;
    for (const CategorySentences& category : starterSet())
        for (std::string_view sentence : category.sentences)
            starter.insert(text(sentence).toLower());

    const auto catalogue = libraryCatalogue();
    ASSERT_EQ(catalogue.size(), 12u);
    QSet<QString> seen;
    for (size_t i = 0; i < catalogue.size(); ++i) {
        SCOPED_TRACE(kCategories[i]);
        EXPECT_EQ(catalogue[i].category, kCategories[i]);
        EXPECT_EQ(catalogue[i].sentences.size(), 15u);
        for (std::string_view sentence : catalogue[i].sentences) {
            const QString s = text(sentence).toLower();
            EXPECT_FALSE(starter.contains(s)) << "also in the starter set: " << s.toStdString();
            EXPECT_FALSE(seen.contains(s)) << "duplicate: " << s.toStdString();
            seen.insert(s);
        }
    }
    EXPECT_EQ(text(catalogue[0].sentences[0]),
              QStringLiteral("I make decisions quickly and adjust course as needed"));
}

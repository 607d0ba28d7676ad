#include "models/category_label.h"

#include "models/goal_category.h"

#include <QStringList>

namespace brevola {

QString categoryLabel(const std::optional<QString>& categoryId) {
    if (!categoryId)
        return {};
    if (const auto goal = goalCategoryFromId(*categoryId))
        return label(*goal);
    QStringList words;
    // Empty words stay, so doubled separators keep their width.
    for (QString word : QString(*categoryId).replace(u'_', u' ').split(u' ')) {
        if (!word.isEmpty())
            word[0] = word.at(0).toUpper();
        words.append(word);
    }
    return words.join(u' ');
}

} // namespace brevola

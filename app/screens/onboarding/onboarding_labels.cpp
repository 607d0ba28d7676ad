#include "screens/onboarding/onboarding_labels.h"

#include <QLabel>

namespace brevola {

QLabel* centredLabel(const QString& text, int pixelSize, QFont::Weight weight, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    QFont font = label->font();
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    label->setFont(font);
    return label;
}

void setLineSpacedText(QLabel& label, const QString& text) {
    label.setTextFormat(Qt::RichText);
    label.setText(QStringLiteral("<div style=\"line-height: 150%;\">%1</div>")
                      .arg(text.toHtmlEscaped().replace(u'\n', QStringLiteral("<br>"))));
    label.setAccessibleName(text);
}

} // namespace brevola

#include "theme/style_roles.h"

#include "theme/kept_fonts.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVariant>

namespace brevola {

namespace {

void setRoleProperty(QWidget& widget, const char* name, const QVariant& value) {
    widget.setProperty(name, value);
    const KeptFonts keptFonts({&widget});
    widget.style()->unpolish(&widget);
    widget.style()->polish(&widget);
    widget.update();
}

// Size and weight go on the label's own font, so a face chosen for it (Lora) stays; the
// style sheet supplies only colours, which follow the look.
void setSizeAndWeight(QLabel& label, const TextStyleSpec& spec) {
    QFont font = label.font();
    font.setPixelSize(spec.pixelSize);
    font.setWeight(spec.weight);
    label.setFont(font);
}

} // namespace

void markAsPage(QWidget& widget) {
    widget.setAttribute(Qt::WA_StyledBackground);
    setRoleProperty(widget, style_roles::kPage, true);
}

void markAsTitleBar(QLabel& label) {
    setSizeAndWeight(label, textStyleSpec(TextStyle::HeadlineSmall));
    setRoleProperty(label, style_roles::kTitleBar, true);
}

void markAsCard(QFrame& frame) {
    setRoleProperty(frame, style_roles::kCard, true);
}

void markAsDivider(QFrame& frame) {
    frame.setFrameShape(QFrame::HLine);
    setRoleProperty(frame, style_roles::kDivider, true);
}

void markAsOutlined(QPushButton& button) {
    setRoleProperty(button, style_roles::kOutlined, true);
}

void setTextStyle(QLabel& label, TextStyle style) {
    const TextStyleSpec& spec = textStyleSpec(style);
    setSizeAndWeight(label, spec);
    setRoleProperty(label, style_roles::kTextStyle, QString::fromLatin1(spec.name));
}

} // namespace brevola

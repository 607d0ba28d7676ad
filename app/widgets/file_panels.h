#pragma once

#include <QString>

#include <optional>

class QWidget;

namespace brevola {

// The system's file panels. None when the user cancels.
namespace FilePanels {

// filter as Qt writes it: "JSON (*.json)".
std::optional<QString> openFile(QWidget* parent, const QString& title, const QString& filter);
std::optional<QString> saveFile(QWidget* parent, const QString& title,
                                const QString& suggestedName);

} // namespace FilePanels
} // namespace brevola

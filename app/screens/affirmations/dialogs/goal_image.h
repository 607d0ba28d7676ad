#pragma once

#include <QString>

#include <optional>

class QWidget;

namespace brevola {

class NoticeBar;

// Lets the user pick a goal image ("Images": png, jpg, jpeg, gif, webp) and copies it into
// the image folder as "{milliseconds}_{file name}". Returns the copy's full path; none when
// the user cancelled or the copy failed (logged, no notice). operation names the caller in
// the log lines: "Add Image (create)" or "Add Image (edit)".
std::optional<QString> pickGoalImage(QWidget* parent, NoticeBar& notices, const QString& operation);

// The copy of a picked file in the folder; the millisecond prefix moves on until the name is
// free, so two picks of one file never overwrite each other.
std::optional<QString> copyGoalImage(const QString& source, const QString& folder);

} // namespace brevola

#include "models/display_history_entry.h"

#include "models/row_reader.h"

namespace brevola {

DisplayHistoryEntry DisplayHistoryEntry::fromMap(const QVariantMap& row) {
    return fromRow(MapColumns(row));
}

DisplayHistoryEntry DisplayHistoryEntry::fromRow(const ColumnSource& row) {
    const RowReader read(row, "display_log");
    DisplayHistoryEntry entry;
    entry.id = read.requiredInteger("id");
    entry.affirmationId = read.requiredText("affirmation_id");
    entry.displayedAt = read.requiredDateTime("displayed_at");
    entry.durationMs = read.requiredInteger("duration_ms");
    entry.position = read.requiredText("position");
    entry.affirmationContent = read.optionalText("affirmation_content");
    entry.hasStoredText = read.isIntegerOne("has_stored_text");
    return entry;
}

} // namespace brevola

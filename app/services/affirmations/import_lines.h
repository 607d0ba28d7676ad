#pragma once

#include "services/affirmations/import_file_bytes.h"

#include <QString>
#include <QStringDecoder>

#include <optional>

namespace brevola {

// One non-blank line of an import file, trimmed; an overlong line is only flagged.
struct ImportLine {
    QString text;
    bool tooLong = false;
};

// The lines of a UTF-8 text file, one at a time, decoded chunk by chunk.
class ImportLineReader {
public:
    // Longer lines are not kept: no entry can come from them, and holding one whole would
    // let a single line take as much memory as the file.
    static constexpr qsizetype kMaxLineLength = 64 * 1024;

    explicit ImportLineReader(ImportFileBytes& bytes) : bytes_(bytes) {}

    // The next non-blank line, none after the last. Blank lines are skipped; a leading
    // byte-order mark is dropped. Throws ImportFileError for bytes that are not UTF-8 text
    // (invalid sequences, or NUL bytes, which no text file holds).
    std::optional<ImportLine> next();

private:
    // Decodes the next chunk into text_; false at the end of the file.
    bool refill();
    void keepPartial(QStringView piece);
    // The line made of partial_ and its last piece; none when it is blank.
    std::optional<ImportLine> finishLine(QStringView lastPiece);

    ImportFileBytes& bytes_;
    QStringDecoder decoder_{QStringConverter::Utf8};
    // Bytes of a sequence cut by the chunk's end, decoded with the next chunk.
    QByteArray undecoded_;
    QString text_;
    qsizetype position_ = 0;
    // The start of a line that runs on into the next chunk.
    QString partial_;
    bool partialTooLong_ = false;
    bool ended_ = false;
};

} // namespace brevola

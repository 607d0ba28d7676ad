/*
 * Splits an import file into trimmed lines, decoding UTF-8 a chunk at a time from ImportFileBytes.
 * refill decodes only whole UTF-8 sequences and carries a cut-off tail in undecoded_ to the next
 * chunk. next() hands out lines one at a time, building a line cut by a chunk's end in partial_. A
 * line longer than kMaxLineLength is not kept: it comes out as an ImportLine with empty text and
 * true as its second field.
 */
#include "services/affirmations/import_lines.h"

namespace brevola {
namespace {

// How many leading bytes hold whole UTF-8 sequences: a sequence cut by the chunk's end is
// left for the next chunk. Invalid bytes are left in for the decoder to find.
qsizetype wholeSequences(const QByteArray& bytes) {
    const qsizetype size = bytes.size();
    qsizetype continuation = 0;
    // Counts up to three trailing continuation bytes. For a chunk ending in E2 82, the lead E2
    // needs three bytes but only two are here, so leadAt is returned and both wait; ending in E2
    // 82 AC, the whole chunk is decoded.
    while (continuation < 3 && continuation < size &&
           (uchar(bytes.at(size - 1 - continuation)) & 0xC0) == 0x80)
        ++continuation;
    const qsizetype leadAt = size - 1 - continuation;
    // Only continuation bytes with no lead: all are passed on for the decoder to reject.
    if (leadAt < 0)
        return size;
    const auto lead = uchar(bytes.at(leadAt));
    const qsizetype length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    return length > continuation + 1 ? leadAt : size;
}

} // namespace

std::optional<ImportLine> ImportLineReader::next() {
    // Loops because finishLine returns nothing for a blank line, which is skipped. At the end the
    // last line, with no newline after it, is finished with an empty piece.
    while (!ended_) {
        const qsizetype end = text_.indexOf(u'\n', position_);
        if (end >= 0) {
            const QStringView piece = QStringView(text_).mid(position_, end - position_);
            position_ = end + 1;
            if (auto line = finishLine(piece))
                return line;
            continue;
        }
        keepPartial(QStringView(text_).mid(position_));
        if (!refill()) {
            ended_ = true;
            return finishLine({});
        }
    }
    return std::nullopt;
}

bool ImportLineReader::refill() {
    text_.clear();
    position_ = 0;
    QByteArray chunk = bytes_.next();
    // A NUL byte marks the file as binary.
    if (chunk.contains('\0'))
        throw ImportFileError("The file is not a text file.");
    if (chunk.isEmpty()) {
        // Bytes still undecoded at the end mean the file stops in the middle of a sequence.
        if (!undecoded_.isEmpty())
            throw ImportFileError("The file is not valid UTF-8 text.");
        return false;
    }
    chunk.prepend(undecoded_);
    const qsizetype whole = wholeSequences(chunk);
    undecoded_ = chunk.mid(whole);
    text_ = decoder_.decode(QByteArrayView(chunk).first(whole));
    if (decoder_.hasError())
        throw ImportFileError("The file is not valid UTF-8 text.");
    return true;
}

void ImportLineReader::keepPartial(QStringView piece) {
    // Once over the limit, nothing more is collected, so an endless line never grows memory.
    if (partialTooLong_)
        return;
    partial_ += piece;
    if (partial_.size() > kMaxLineLength) {
        partialTooLong_ = true;
        partial_ = QString();
    }
}

std::optional<ImportLine> ImportLineReader::finishLine(QStringView lastPiece) {
    // Counted before trimming: a line of spaces longer than the limit is still reported as too
    // long.
    if (partialTooLong_ || partial_.size() + lastPiece.size() > kMaxLineLength) {
        partialTooLong_ = false;
        partial_.clear();
        return ImportLine{{}, true};
    }
    const QString text =
        partial_.isEmpty() ? lastPiece.trimmed().toString() : (partial_ += lastPiece).trimmed();
    partial_.clear();
    if (text.isEmpty())
        return std::nullopt;
    return ImportLine{text, false};
}

} // namespace brevola

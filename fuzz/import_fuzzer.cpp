// Files a user imports: JSON, CSV or plain text, chosen by the first byte. Reading may
// refuse a file only with the import's own errors, which the screen shows as notices.
#include "fuzz_input.h"
#include "services/affirmations/affirmation_import.h"
#include "services/affirmations/affirmation_json.h"

#include <QFile>
#include <QTemporaryDir>

using namespace brevola;

namespace {

void importJson(const QString& text) {
    try {
        AffirmationJson::readEntries(text);
    } catch (const JsonImportError&) {
    }
}

void importLines(const QString& path, ImportFormat format) {
    try {
        AffirmationImport::streamEntries(path, format, 100, [](auto&&) {}, {});
    } catch (const ImportFileError&) {
    } catch (const ImportNotice&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    const uint8_t kind = data[0] % 3;
    ++data;
    --size;
    if (kind == 0) {
        importJson(fuzz::textOf(data, size));
        return 0;
    }
    // CSV and text go through the file reader, which checks the bytes are text.
    static const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("import.txt"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        std::abort();
    file.write(fuzz::bytesOf(data, size));
    file.close();
    importLines(path, kind == 1 ? ImportFormat::csv : ImportFormat::plainText);
    return 0;
}

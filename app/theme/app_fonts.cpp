#include "theme/app_fonts.h"

#include "core/logging.h"

#include <QFontDatabase>
#include <QResource>
#include <QStringList>

namespace brevola {

namespace {

const QStringList kFaceFiles{
    QStringLiteral(":/fonts/Lora-Regular.ttf"),
    QStringLiteral(":/fonts/Lora-SemiBold.ttf"),
    QStringLiteral(":/fonts/Lora-Bold.ttf"),
};

// The face's bytes where they lie in the library, not a copy: a face registered by its file
// name is read into memory once on registering and again for each engine made from it,
// some 400 KB of heap for each face in use, for the life of the process.
QByteArray faceData(const QString& file) {
    const QResource resource(file);
    if (resource.compressionAlgorithm() != QResource::NoCompression)
        return resource.uncompressedData();
    return QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()),
                                   qsizetype(resource.size()));
}

bool registerFaces() {
    bool allRegistered = true;
    for (const QString& file : kFaceFiles) {
        if (QFontDatabase::addApplicationFontFromData(faceData(file)) < 0) {
            qCWarning(lcUi).noquote() << "[AppFonts] Could not load" << file;
            allRegistered = false;
        }
    }
    return allRegistered;
}

} // namespace

QString AppFonts::loraFamily() {
    return QStringLiteral("Lora");
}

bool AppFonts::load() {
    static const bool loaded = registerFaces();
    return loaded;
}

void AppFonts::releaseUnusedEngines() {
    // Registering a face once more and removing it again is how to tell Qt the database
    // changed; it then drops its cached engines. The list of installed fonts is read again
    // at once, here (under a millisecond for some fifty fonts, more with thousands), rather
    // than by the next flash, whose window should not wait for it.
    const int again = QFontDatabase::addApplicationFontFromData(faceData(kFaceFiles.first()));
    if (again < 0)
        return;
    QFontDatabase::removeApplicationFont(again);
    QFontDatabase::families();
}

QFont AppFonts::lora(int pixelSize, QFont::Weight weight) {
    QFont font(loraFamily());
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    font.setStyleHint(QFont::Serif);
    return font;
}

} // namespace brevola

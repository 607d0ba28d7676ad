/*
 * Makes file names for cached speech from arbitrary identifiers, and checks that an indexed path
 * names a file directly in the cache folder. Both work on names and file metadata only; neither
 * reads file contents.
 */
#include "services/speech/cache_files.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace brevola::CacheFiles {

namespace {

// File systems allow 255 bytes; the voice and extension need the rest.
constexpr qsizetype kMaxIdBytes = 200;

} // namespace

QString fileName(const QString& affirmationId, TTSVoice voice) {
    // Slashes and other reserved characters are encoded, so "a/b" becomes "a%2Fb" and cannot name
    // another folder.
    QByteArray safeId = QUrl::toPercentEncoding(affirmationId, QByteArrayLiteral(" "));
    // An empty identifier encodes to nothing and is hashed too; the hex digest is 64 characters,
    // well under the limit.
    if (safeId.isEmpty() || safeId.size() > kMaxIdBytes)
        safeId =
            QCryptographicHash::hash(affirmationId.toUtf8(), QCryptographicHash::Sha256).toHex();
    return QString::fromLatin1(safeId) + QLatin1Char('_') + identifier(voice) +
           QStringLiteral(".mp3");
}

bool isCachedFile(const QString& folder, const QString& path) {
    const QFileInfo file(path);
    // canonicalFilePath resolves links and gives empty text when the file does not exist, so a
    // missing file or folder fails here.
    const QString real = file.canonicalFilePath();
    const QString realFolder = QFileInfo(folder).canonicalFilePath();
    if (real.isEmpty() || realFolder.isEmpty())
        return false;
    const QFileInfo target(real);
    // Comparing the resolved parent with the resolved folder rejects files in subfolders and links
    // that lead out of the folder.
    return target.isFile() && !target.isSymLink() && target.absolutePath() == realFolder;
}

} // namespace brevola::CacheFiles

#include "core/own_module.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <dlfcn.h>

namespace brevola {
namespace {

// The module beside the library that holds this code: the modules are installed with it
// and built into its folder. Empty when it is not there (a test program that holds this
// code itself).
QByteArray besideThisLibrary(const char* module) {
    Dl_info self{};
    if (dladdr(reinterpret_cast<void*>(&ownModuleSymbol), &self) == 0 || !self.dli_fname)
        return {};
    const QString path = QFileInfo(QFile::decodeName(self.dli_fname))
                             .absoluteDir()
                             .filePath(QString::fromLatin1(module));
    return QFileInfo::exists(path) ? QFile::encodeName(path) : QByteArray();
}

} // namespace

void* ownModuleSymbol(const char* module, const char* function, QString& failure) {
    // By its path rather than by name: a search by name follows the run path of whoever
    // calls dlopen, and a sanitizer that intercepts dlopen is that caller. By name only
    // when it is not beside the library: a test program links the modules, so it has them.
    const QByteArray beside = besideThisLibrary(module);
    void* library = dlopen(beside.isEmpty() ? module : beside.constData(), RTLD_NOW | RTLD_LOCAL);
    void* found = library ? dlsym(library, function) : nullptr;
    if (!found)
        failure = QString::fromLocal8Bit(dlerror());
    return found;
}

} // namespace brevola

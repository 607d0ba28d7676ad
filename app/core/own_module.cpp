#include "core/own_module.h"

#include <dlfcn.h>

namespace brevola {

void* ownModuleSymbol(const char* module, const char* function, QString& failure) {
    // By name: the search takes the run path of the library (or program) making this call.
    void* library = dlopen(module, RTLD_NOW | RTLD_LOCAL);
    void* found = library ? dlsym(library, function) : nullptr;
    if (!found)
        failure = QString::fromLocal8Bit(dlerror());
    return found;
}

} // namespace brevola

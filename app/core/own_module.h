#pragma once

#include <QString>

namespace brevola {

// A function of one of the program's own modules: libraries of ours that the rest opens on
// first use, so that what they bring along (the network library, the sound libraries) is
// loaded only by the sessions that need it. Found beside the library, where they are
// installed and built. The module stays open for the rest of the process.
// Null when the module or the function cannot be found; `failure` then says why.
void* ownModuleSymbol(const char* module, const char* function, QString& failure);

template <typename Function>
Function* ownModuleFunction(const char* module, const char* function, QString& failure) {
    return reinterpret_cast<Function*>(ownModuleSymbol(module, function, failure));
}

} // namespace brevola

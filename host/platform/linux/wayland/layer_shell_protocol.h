#pragma once

// The generated layer-shell client code, made usable from C++: the protocol names one
// argument `namespace`, which C++ reserves, so the name is changed while the header is read.
#include <wayland-client.h>

#define namespace namespace_
#include <wlr-layer-shell-unstable-v1-client-protocol.h>
#undef namespace

#pragma once

namespace brevola {

// What "Test connection" found out about a model server.
enum class ConnectionCheck {
    ok,
    // The address is refused before anything is sent (not http(s), or a key over plain
    // http to another computer).
    unusableAddress,
    // No answer: the host name is unknown or the network cannot reach it.
    notReachable,
    // The host answered that nothing listens on that port.
    refused,
    // The connection or the answer took too long.
    timedOut,
    // The server turned the API key down (or wants one).
    unauthorised,
    // Something answered, but not in the chat-completions dialect.
    notThatDialect,
    // The server speaks the dialect but does not know the model.
    modelUnknown,
};

} // namespace brevola

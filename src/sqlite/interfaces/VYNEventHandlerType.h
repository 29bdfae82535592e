#pragma once

// How a table delivers after-events to a handler.
enum VYNEventHandlerType {
    NormalHandler = 0, // passed over while the command centre restores, undoes or redoes
    AlwaysHandler = 1, // hears every event it is attached to
    UiHandler = 2      // like AlwaysHandler, but updates during a pause come as one batch per record
};

// How the event loop runs the program's handlers: one at a time on the one
// thread, with an error that escapes a handler reported and the loop going on.
#pragma once

#include <exception>
#include <functional>

namespace rt {

// Runs a handler for an event from the platform. An error that escapes it is
// handed to _UnhandledException; nothing escapes into the event loop.
void RunHandler(const std::function<void()>& handler);

// True while a handler runs, nested event loops of modal dialogs included.
bool InHandler();

// The report of an error that no handler caught: a message box with the
// error, after which the event loop goes on.
void _UnhandledException(const std::exception& error);

}  // namespace rt

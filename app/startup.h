// The road from the process entry to the event loop.
#pragma once

namespace rt {
class Runtime;
}

void _Main(rt::Runtime& runtime);
void _EarlyStartup();
void _InitFileTypes();
void _NewAppInstance();
void _LateStartup();
void _MakeDefaultView();

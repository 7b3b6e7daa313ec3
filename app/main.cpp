/*
 * Runs startup and the event loop inside a runtime, then returns its exit status.
 */
#include "application.h"
#include "startup.h"

int main(int argc, char** argv, char** envp) {
  int status = 0;
  {
    rt::Runtime runtime(argc, argv, envp);
    _Main(runtime);
    status = runtime.RuntimeExit();
  }
  return status;
}

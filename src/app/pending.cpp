// TEMPORARY link stand-ins until the driver lands; delete when implemented.
#include "app/app.h"
AppState app;
Options options;
int runProgram(int, char**) { return 0; }

// Program entry: hands the command line to the driver.
#include "app/app.h"

int main(int argc, char** argv) { return runProgram(argc, argv); }

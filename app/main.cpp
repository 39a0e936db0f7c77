#include "app/Startup.h"

int main(int argc, char** argv) { return vestrel::RunApplication(argc, argv); }

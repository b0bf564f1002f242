/*
 * Hands the command line to run_launcher and exits with its status.
 */
#include "launcher.hpp"

int main(int argc, char** argv) { return launcher::run_launcher(argc, argv); }

/*
 * Starts the program through the console runner and returns its status.
 */
#include "radixinv.hpp"

int main(int argc, char** argv) { return console::run_program(argc, argv, radixinv::info, radixinv::run); }

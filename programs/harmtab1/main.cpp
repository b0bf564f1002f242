/*
 * Passes this program's description and run function to the shared console entry.
 */
#include "harmtab1.hpp"

int main(int argc, char** argv) { return console::run_program(argc, argv, harmtab1::info, harmtab1::run); }

/*
 * Passes this program's description and run function to the shared console entry.
 */
#include "harmtab2.hpp"

int main(int argc, char** argv) { return console::run_program(argc, argv, harmtab2::info, harmtab2::run); }

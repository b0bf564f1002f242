/*
 * Passes this program's description and run function to the shared console entry.
 */
#include "harmtab3.hpp"

int main(int argc, char** argv) { return console::run_program(argc, argv, harmtab3::info, harmtab3::run); }

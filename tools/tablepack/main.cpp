/*
 * Hands the command line to TablePacker and returns its exit code.
 */
#include "TablePacker.h"

int main(int argc, char **argv) {
    return tablepack::TablePacker::Main(argc, argv);
}

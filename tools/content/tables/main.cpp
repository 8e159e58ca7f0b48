/*
 * Hands PackTables to RunPacker, which supplies the folders and exit code.
 */
#include "content/common/ContentFiles.hpp"
#include "content/tables/PackTables.hpp"

int main(int argc, char** argv) {
    return orvalin::content::RunPacker(argc, argv, orvalin::content::PackTables);
}

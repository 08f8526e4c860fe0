/*
 * Command line entry that reads the curves, generates the files from them and the shipped tables,
 * and writes them to the given folder.
 */
#include "core/tables/tables.h"
#include "engine/base/fatal.h"
#include "engine/base/json.h"
#include "levels/generate.h"

int main(int argc, char** argv) {
    using namespace ember;
    return ExitStatusOf("levels", [&] {
        if (argc != 3) Fatal("usage: levels CURVES.json ASSETS_FOLDER");
        WriteTableFiles(argv[2], Generate(ReadCurves(argv[1]), ShippedTables()));
    });
}

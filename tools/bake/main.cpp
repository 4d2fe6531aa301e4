/*
 * Chooses one of three jobs by the number of arguments and the first of them: bake a data folder,
 * preview a sheet or flatten one. Faults from every job end up in one list, whether returned,
 * added along the way or thrown. The list is printed at the end and decides between success and
 * failure, while a wrong command line returns 2 before that.
 */
#include <cstdlib>
#include <iostream>

#include "Baker.h"
#include "Render.h"

using namespace bake;

namespace {

constexpr const char* USAGE = R"(usage:
  quarnith-bake DATA_DIR                        bake all sheets and fonts
  quarnith-bake --preview SHEET OUT.png [ZOOM]  draw one sheet as it is laid out
  quarnith-bake --flatten SHEET OUT.svg         copy a sheet with the kit parts that it uses
QUARNITH_BAKE_CACHE names a cache folder, which several checkouts may share.
)";

Faults bakeInto(const fs::path& data) {
    const char* shared = std::getenv("QUARNITH_BAKE_CACHE");
    // A variable that is set but empty counts as unset, and the program's own cache folder is
    // used.
    const Report report =
        bakeAll(PROJECT_ROOT, data, Cache(shared && *shared ? shared : OWN_CACHE));
    // A run that packs no folder prints no summary.
    if (report.foldersPacked > 0)
        std::cout << "Pictures rendered: " << report.picturesRendered
                  << ", folders packed: " << report.foldersPacked << "\n";
    return report.faults;
}

std::string flatten(const fs::path& sheet, Faults& faults) {
    // The kit needs a name here because the Sheet keeps a reference to it and must not outlive it.
    // What loadKit adds to `faults` does not stop the work, so a file can be written and the exit
    // code still be a failure.
    const Kit kit = loadKit(PROJECT_ROOT, faults);
    return Sheet(sheet, readFile(sheet), kit).flattened();
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    Faults faults;
    try {
        // A lone argument that starts with '-' is not taken for a folder, so a mistyped option
        // shows the usage.
        if (args.size() == 1 && !args[0].starts_with('-')) {
            faults = bakeInto(args[0]);
        } else if ((args.size() == 3 || args.size() == 4) && args[0] == "--preview") {
            const double zoom = args.size() == 4 ? std::atof(args[3].c_str()) : 2;
            writePreview(args[1], flatten(args[1], faults), zoom, args[2]);
        } else if (args.size() == 3 && args[0] == "--flatten") {
            // The sheet is flattened before writeFile is entered, so a sheet that cannot be read
            // or parsed leaves an existing output file as it was.
            writeFile(args[2], flatten(args[1], faults));
        } else {
            std::cerr << USAGE;
            return 2;
        }
    } catch (const std::exception& fault) {
        // A thrown fault joins those already listed, so the earlier ones are still printed, and
        // printed first.
        faults.push_back(fault.what());
    }
    for (const std::string& fault : faults)
        std::cerr << fault << "\n";
    return faults.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

/*
 * Dispatches mvqcat's command line. The first argument is looked up in a fixed table of command
 * names. The remaining arguments go to that command's run function; when the table has no
 * function, the whole argument list, name included, goes to the drawing runner. --version and a
 * leading help option are handled before the lookup, and a help option among a command's arguments
 * prints only that command's usage. Unknown commands and an empty command line print the full
 * usage on standard error and return 64.
 */
#include "command_line.h"

#include "app/version.h"
#include "platform/console.h"

#include <cstdio>
#include <string>

namespace mvqcat {
namespace {

// The usage text is printed after "mvqcat ", both in the full listing and for a command's own
// --help.
struct Command {
    const char *name;
    // nullptr: a drawing command.
    int (*run)(const Arguments &);
    const char *usage;
};

// The table's order is the order of the printed usage. Only the first entry with a matching name
// runs, so names must not repeat. Entries with a null run (sample, icon, pdf) go to the
// DrawingCommandRunner.
const Command kCommands[] = {
    {"sample", nullptr, "sample --out DIR [--items N] [--seed S]"},
    {"scramble", runScramble, "scramble [FILE]"},
    {"unscramble", runUnscramble, "unscramble [FILE]"},
    {"load", runLoad, "load [DIR] [--upper-case-names] [--decimal-comma] [--count]"},
    {"hash-password", runHashPassword, "hash-password"},
    {"lists", runLists,
     "lists [DIR] [--catalogues LIST|none] [--letter X] [--criterion none|ins|pub|edi|gra|sty] [--language "
     "L]"},
    {"select", runSelect,
     "select [DIR] --list com|pro|sub|cri --text TEXT [--criterion C] [--catalogues LIST] [--language L]"},
    {"search", runSearch,
     "search [DIR] [--whole-word on|off] [--criterion C] [--catalogues LIST] [--language L] [--] TEXT"},
    {"suggest", runSuggest,
     "suggest [DIR] [--whole-word on|off] [--criterion C] [--catalogues LIST] [--language L] [--] TEXT"},
    {"icon", nullptr, "icon --out DIR --name NAME"},
    {"list", runList,
     "list new DIR | list add DIR [--decimal-comma] [--upper-case-names] POSITION... | "
     "list show DIR [--language L] [--decimal-comma] | list print DIR [--decimal-comma] | "
     "list add-order DIR ORDERFILE [--decimal-comma] [--upper-case-names] | "
     "list paste DIR [--decimal-comma] [--upper-case-names] < CODES | "
     "list refresh DIR [--language L] [--decimal-comma] [--upper-case-names] [--remove-gone]"},
    {"postage", runPostage,
     "postage VALUE --area germany|eu|non-eu|outside|none --delivery airmail|surface|both|none [--dealer] "
     "[--other-goods]"},
    {"user", runUser, "user show DIR | user save DIR [--language English|Deutsch|Castellano] < FIELDS"},
    {"copy", runCopy,
     "copy [DIR] --list com|pro|sub|cri --text TEXT [--criterion C] [--catalogues LIST] [--language L]"},
    {"history", runHistory, "history FOLDER"},
    {"changes", runChanges, "changes DIR [--record]"},
    {"export", runExport, "export DIR [--orders FOLDER] [--user-order TEXT] [--remark TEXT] [--again]"},
    {"pdf", nullptr, "pdf FILE OUT.pdf"},
};

void printUsage(std::FILE *stream) {
    std::fputs("usage: mvqcat COMMAND ...\n", stream);
    for (const auto &c : kCommands)
        std::fprintf(stream, "  mvqcat %s\n", c.usage);
    std::fputs("  mvqcat COMMAND --help | mvqcat --version\n", stream);
}

int usage() {
    printUsage(stderr);
    return 64;
}

bool isHelp(const std::string &argument) {
    return argument == "--help" || argument == "-h";
}

// A help option before a "--" asks for the command's usage; after it, it is
// a text like any other (a search for "--help").
bool asksForHelp(const mvqcat::Arguments &args) {
    // Only arguments before the first "--" are checked; "-h" counts as a help option as well.
    for (const auto &a : args) {
        if (a == "--")
            return false;
        if (isHelp(a))
            return true;
    }
    return false;
}

} // namespace

int runCommandLine(int argc, char **argv, DrawingCommandRunner drawing) {
    mvq::useByteStreams();
    const std::vector<std::string> arguments = mvq::commandLineArguments(argc, argv);
    if (arguments.empty())
        return usage();
    const std::string &first = arguments.front();
    if (first == "--version") {
        // Major and minor come from the version macros; minor is padded to two digits and the
        // revision to three. For example, 1, 5 and 7 print "mvqcat 1.05 (revision 007)".
        std::printf("mvqcat %d.%02d (revision %03d)\n", MVQ_VERSION_MAJOR, MVQ_VERSION_MINOR, MVQ_REVISION);
        return 0;
    }
    // The bare word "help" is recognised only as the first argument. After a command name it is an
    // ordinary argument.
    if (isHelp(first) || first == "help") {
        printUsage(stdout);
        return 0;
    }
    Arguments args(arguments.begin() + 1, arguments.end());
    for (const auto &c : kCommands) {
        if (first != c.name)
            continue;
        if (asksForHelp(args)) {
            std::printf("usage: mvqcat %s\n", c.usage);
            return 0;
        }
        // Drawing commands receive the full argument list starting with the command name, as
        // DrawingCommandRunner expects. The other commands get args without it.
        return c.run ? c.run(args) : drawing(arguments);
    }
    // Reached only when no table entry matches the first argument.
    return usage();
}

} // namespace mvqcat

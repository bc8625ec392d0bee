#include "commands.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

struct Command {
    const char* name;
    int (*run)(const mvqcat::Arguments&);
    const char* usage;
};

const Command kCommands[] = {
    {"sample", mvqcat::runSample, "sample --out DIR [--items N] [--seed S]"},
    {"scramble", mvqcat::runScramble, "scramble [FILE]"},
    {"unscramble", mvqcat::runUnscramble, "unscramble [FILE]"},
    {"load", mvqcat::runLoad, "load [DIR] [--upper-case-names] [--decimal-comma] [--count]"},
    {"hash-password", mvqcat::runHashPassword, "hash-password"},
    {"lists", mvqcat::runLists,
     "lists [DIR] [--catalogues LIST|none] [--letter X] [--criterion none|ins|pub|edi|gra|sty] [--language L]"},
    {"select", mvqcat::runSelect,
     "select [DIR] --list com|pro|sub|cri --text TEXT [--criterion C] [--catalogues LIST] [--language L]"},
    {"search", mvqcat::runSearch,
     "search [DIR] [--whole-word on|off] [--criterion C] [--catalogues LIST] [--language L] [--] TEXT"},
    {"list", mvqcat::runList,
     "list new DIR | list add DIR [--decimal-comma] [--upper-case-names] POSITION... | "
     "list show DIR [--language L] [--decimal-comma] | list print DIR [--decimal-comma]"},
    {"postage", mvqcat::runPostage,
     "postage VALUE --area germany|eu|non-eu|outside|none --delivery airmail|surface|both|none [--dealer] "
     "[--other-goods]"},
    {"user", mvqcat::runUser, "user show DIR | user save DIR [--language English|Deutsch|Castellano] < FIELDS"},
    {"copy", mvqcat::runCopy,
     "copy [DIR] --list com|pro|sub|cri --text TEXT [--criterion C] [--catalogues LIST] [--language L]"},
};

int usage() {
    std::fputs("usage: mvqcat COMMAND ...\n", stderr);
    for (const auto& c : kCommands)
        std::fprintf(stderr, "  mvqcat %s\n", c.usage);
    return 64;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2)
        return usage();
    mvqcat::Arguments args(argv + 2, argv + argc);
    for (const auto& c : kCommands)
        if (std::strcmp(argv[1], c.name) == 0)
            return c.run(args);
    return usage();
}

/*
 * Turns mvqcat command-line arguments into browse filters and click or search requests, and prints
 * result tables. parseArguments splits the arguments into named option values and positionals.
 * filtersFrom checks the catalogues, criterion and language options and builds BrowseFilters from
 * them. listClickArguments and searchArguments check the shape each command needs, convert typed
 * text from UTF-8 to CP1252 and choose the folder. Problems are printed to stderr and reported as
 * nullopt, and printResults writes one tab-separated line per result line to stdout.
 */
#include "browse_cli.h"
#include "output.h"

#include "platform/cp1252.h"

#include <algorithm>
#include <cstdio>

namespace mvqcat {
namespace {

// Only the exact lower-case names match. Anything else gives nullopt, which filtersFrom reports as
// a usage error.
std::optional<mvq::Criterion> criterionNamed(const std::string &name) {
    static const std::map<std::string, mvq::Criterion> kNames = {
        {"none", mvq::Criterion::None}, {"ins", mvq::Criterion::Ins}, {"pub", mvq::Criterion::Pub},
        {"edi", mvq::Criterion::Edi},   {"gra", mvq::Criterion::Gra}, {"sty", mvq::Criterion::Sty}};
    auto found = kNames.find(name);
    if (found == kNames.end())
        return std::nullopt;
    return found->second;
}

std::optional<mvq::ListId> listNamed(const std::string &name) {
    if (name == "com")
        return mvq::ListId::Com;
    if (name == "pro")
        return mvq::ListId::Pro;
    if (name == "sub")
        return mvq::ListId::Sub;
    if (name == "cri")
        return mvq::ListId::Cri;
    return std::nullopt;
}

// The ticks are cleared first, so only the listed codes end up ticked, and "none" leaves every box
// clear. With "10,30", the pieces "10" and "30" are each compared with the decimal form of every
// box code. Because the loop runs while start <= size, an empty list or a trailing comma yields an
// empty piece that matches nothing and makes the call return false.
bool setCatalogues(const std::string &list, mvq::BrowseFilters &filters) {
    filters.catalogueTicked = {};
    if (list == "none")
        return true;
    std::size_t start = 0;
    while (start <= list.size()) {
        std::size_t comma = list.find(',', start);
        std::string code = list.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        bool known = false;
        // The search does not stop at the first match, so every box with an equal code is ticked.
        for (std::size_t box = 0; box < mvq::kCatalogueBoxCodes.size(); ++box)
            if (code == std::to_string(mvq::kCatalogueBoxCodes[box])) {
                filters.catalogueTicked[box] = true;
                known = true;
            }
        if (!known)
            return false;
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    return true;
}

} // namespace

// "--" ends option parsing and every argument after it becomes positional. Anything shorter than
// three characters or not starting with "--" is positional too. An option takes its value after
// '=' or from the next argument, even one that begins with "--". A repeated option keeps its last
// value. The first error returns at once with whatever was parsed so far.
ParsedArguments parseArguments(const Arguments &args, const std::set<std::string> &known) {
    ParsedArguments parsed;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string &arg = args[i];
        if (arg == "--") {
            parsed.positionals.insert(parsed.positionals.end(),
                                      args.begin() + static_cast<std::ptrdiff_t>(i) + 1, args.end());
            break;
        }
        if (arg.size() < 3 || arg.compare(0, 2, "--") != 0) {
            parsed.positionals.push_back(arg);
            continue;
        }
        std::string name = arg.substr(2);
        std::string value;
        if (auto equals = name.find('='); equals != std::string::npos) {
            value = name.substr(equals + 1);
            name.resize(equals);
        } else if (i + 1 < args.size()) {
            value = args[++i];
        } else {
            parsed.error = "option --" + name + " needs a value";
            return parsed;
        }
        // The name is checked only after its value has been taken, so "--bad" with no value
        // reports the missing value, not the unknown name.
        if (!known.count(name)) {
            parsed.error = "unknown option --" + name;
            return parsed;
        }
        parsed.values[name] = value;
    }
    return parsed;
}

// Only options that are present are checked. Absent options leave the BrowseFilters defaults.
std::optional<mvq::BrowseFilters> filtersFrom(const ParsedArguments &parsed) {
    mvq::BrowseFilters filters;
    if (auto it = parsed.values.find("catalogues");
        it != parsed.values.end() && !setCatalogues(it->second, filters)) {
        std::fprintf(stderr,
                     "mvqcat: --catalogues takes codes 10,20,30,40,50,60 joined by commas, or none\n");
        return std::nullopt;
    }
    if (auto it = parsed.values.find("criterion"); it != parsed.values.end()) {
        auto criterion = criterionNamed(it->second);
        if (!criterion) {
            std::fprintf(stderr, "mvqcat: --criterion takes none, ins, pub, edi, gra or sty\n");
            return std::nullopt;
        }
        filters.criterion = *criterion;
    }
    if (auto it = parsed.values.find("language"); it != parsed.values.end()) {
        if (it->second != "English" && it->second != "Deutsch" && it->second != "Castellano") {
            std::fprintf(stderr, "mvqcat: --language takes English, Deutsch or Castellano\n");
            return std::nullopt;
        }
        filters.language = it->second;
    }
    return filters;
}

std::optional<ListClickArguments> listClickArguments(const Arguments &args, const char *command) {
    auto parsed = parseArguments(args, {"list", "text", "catalogues", "criterion", "language"});
    // A missing --list is looked up as "", which listNamed rejects.
    auto list = listNamed(parsed.values.count("list") ? parsed.values["list"] : "");
    // A parse error is reported in preference to the general usage message.
    if (!parsed.error.empty() || parsed.positionals.size() > 1 || !list || !parsed.values.count("text")) {
        std::fprintf(stderr, "mvqcat %s: %s\n", command,
                     !parsed.error.empty()
                         ? parsed.error.c_str()
                         : "needs --list com|pro|sub|cri and --text TEXT, and at most one DIR");
        return std::nullopt;
    }
    auto filters = filtersFrom(parsed);
    if (!filters)
        return std::nullopt;
    ListClickArguments click;
    click.list = *list;
    click.typed = parsed.values["text"];
    // The UTF-8 text as typed is kept beside its CP1252 form.
    click.text = mvq::utf8ToCp1252(click.typed);
    click.filters = *filters;
    click.folder = parsed.positionals.empty() ? "." : parsed.positionals[0];
    return click;
}

std::optional<SearchArguments> searchArguments(const Arguments &args, const char *command) {
    auto parsed = parseArguments(args, {"whole-word", "catalogues", "criterion", "language"});
    // Whole-word matching is on unless --whole-word off is given.
    std::string wholeWord = parsed.values.count("whole-word") ? parsed.values["whole-word"] : "on";
    if (!parsed.error.empty() || parsed.positionals.empty() || parsed.positionals.size() > 2 ||
        (wholeWord != "on" && wholeWord != "off")) {
        const std::string usage =
            std::string("usage: ") + command + " [DIR] [--whole-word on|off] [...] [--] TEXT";
        std::fprintf(stderr, "mvqcat %s: %s\n", command,
                     !parsed.error.empty() ? parsed.error.c_str() : usage.c_str());
        return std::nullopt;
    }
    auto filters = filtersFrom(parsed);
    if (!filters)
        return std::nullopt;
    SearchArguments search;
    // The last positional is always the search text, and the first is the folder only when there
    // are two. "DIR -- --odd" therefore searches DIR for "--odd".
    search.request.typedText = mvq::utf8ToCp1252(parsed.positionals.back());
    search.request.options.wholeWord = wholeWord == "on";
    search.filters = *filters;
    search.folder = parsed.positionals.size() == 2 ? parsed.positionals[0] : ".";
    return search;
}

// Returns appendField's form of a single value as a string of its own.
std::string outputField(const std::string &cp1252Text) {
    std::string field;
    appendField(field, cp1252Text);
    return field;
}

// The first line is "# " and the hint. The number of lines comes from the longest column, which
// may be longer than the row set. Lines without a row print position 0. The five columns always
// follow in the order Com, Tit, Pro, Sub, Cri, and the whole table goes out in one fwrite.
void printResults(const std::string &hint, const mvq::ResultSet &rows, const mvq::ResultColumns &columns) {
    using mvq::ResultColumn;
    constexpr ResultColumn kOrder[] = {ResultColumn::Com, ResultColumn::Tit, ResultColumn::Pro,
                                       ResultColumn::Sub, ResultColumn::Cri};
    std::string out = "# " + outputField(hint) + "\n";
    std::size_t lines = 0;
    for (auto column : kOrder)
        lines = std::max(lines, columns.size(column));
    for (std::size_t line = 0; line < lines; ++line) {
        out += std::to_string(line < rows.size() ? rows[line].cataloguePosition : 0);
        for (auto column : kOrder) {
            out += '\t';
            out += outputField(columns.text(column, line));
        }
        out += '\n';
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
}

} // namespace mvqcat

#pragma once
// The argument and output conventions shared by mvqcat lists, select,
// search and copy.
#include "browse/browse_filters.h"
#include "browse/browse_session.h"
#include "browse/result_set.h"
#include "commands.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace mvqcat {

struct ParsedArguments {
    std::vector<std::string> positionals;      // also everything after "--"
    std::map<std::string, std::string> values; // "--name VALUE" or "--name=VALUE", by name without "--"
    std::string error;
};

// Every option takes a value and must be one of `known`.
ParsedArguments parseArguments(const Arguments &args, const std::set<std::string> &known);

// --catalogues, --criterion, --language: the filters as the panel's controls
// would hold them; nothing (after a message on stderr) for a bad value.
std::optional<mvq::BrowseFilters> filtersFrom(const ParsedArguments &parsed);

// What a click on one entry of one of the four entry lists needs: --list
// com|pro|sub|cri, --text TEXT, the filters and at most one DIR (default ".").
struct ListClickArguments {
    mvq::ListId list = mvq::ListId::Com;
    std::string text;  // Windows-1252
    std::string typed; // the text as given, UTF-8
    mvq::BrowseFilters filters;
    std::string folder;
};

// Nothing, after a message on stderr under the command's name, when the
// arguments are not those.
std::optional<ListClickArguments> listClickArguments(const Arguments &args, const char *command);

// What "Search anywhere" needs: the text as typed, --whole-word on|off, the
// filters and at most one DIR before the text (default ".").
struct SearchArguments {
    mvq::SearchRequest request;
    mvq::BrowseFilters filters;
    std::string folder;
};

// Nothing, after a message on stderr under the command's name, when the
// arguments are not those.
std::optional<SearchArguments> searchArguments(const Arguments &args, const char *command);

// A field of an output line: UTF-8, with tab, CR, LF and backslash written
// \t, \r, \n and \\.
std::string outputField(const std::string &cp1252Text);

// "# " + hint, then one line per result row: position and the five column
// texts, tab-separated; a column line without a row (the search's
// not-found line) is written with position 0.
void printResults(const std::string &hint, const mvq::ResultSet &rows, const mvq::ResultColumns &columns);

} // namespace mvqcat

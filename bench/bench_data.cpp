/*
 * Finds or makes the working folder holding a generated sample of the given item count. A folder
 * that already holds MVQCATD.TXT is reused; otherwise the sample command is spawned into it, and
 * any failure ends the whole process.
 */
#include "bench_data.h"

#include "platform/file_system.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>

extern char **environ;

namespace mvq::bench {

std::string sampleFolder(int items) {
    // An empty MVQ_BENCH_DATA counts as unset. For example, base /tmp/d and 32700 items give
    // /tmp/d/32700.
    const char *base = std::getenv("MVQ_BENCH_DATA");
    std::string folder =
        std::string(base && *base ? base : MVQ_BENCH_DATA_DEFAULT) + "/" + std::to_string(items);
    if (fileExists(folder + "/MVQCATD.TXT"))
        return folder;
    std::error_code error;
    // Only the parent is made here, and its error is ignored; a failure shows up as a failed spawn
    // below.
    std::filesystem::create_directories(std::filesystem::path(folder).parent_path(), error);
    std::vector<std::string> args = {MVQCAT_PATH,           "sample", "--out", folder, "--items",
                                     std::to_string(items), "--seed", "2007"};
    std::vector<char *> argv;
    argv.reserve(args.size() + 1);
    // The argv pointers point into the args strings, so args must outlive the spawn.
    for (auto &a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    int status = 0;
    // Short-circuiting means waitpid only runs after a successful spawn.
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0 ||
        waitpid(pid, &status, 0) < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "bench: could not make the sample folder %s\n", folder.c_str());
        std::exit(1);
    }
    return folder;
}

} // namespace mvq::bench

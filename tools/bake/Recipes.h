#pragma once

#include "bake/Job.h"

#include <functional>

namespace vb::bake {

class Catalogue;
class Workers;

/// A piece of the bake that is redone as a whole.
struct Job {
    std::string name;  ///< The path of its source, as a rule.
    std::string stamp; ///< Changes when the outputs might, although no file that the job read has.
    std::function<std::vector<Output>(Sources&)> run;
};

/// The jobs that bake the given files of the content folder.
std::vector<Job> jobsFor(const std::vector<std::string>& files, Catalogue& catalogue, Workers& workers);

} // namespace vb::bake

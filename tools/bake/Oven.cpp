/*
 * Bakes the jobs whose stamp, inputs or outputs no longer match the ledger. The due jobs are
 * picked first, attempted side by side by workers, then concluded one by one on the calling
 * thread. The ledger, hashes and makers change on that thread alone, which is why they have no
 * locks. Afterwards, former outputs that no entry names any more are removed and the ledger is
 * saved.
 */
#include "bake/Oven.h"

#include "bake/Catalogue.h"
#include "bake/Files.h"
#include "bake/Ledger.h"
#include "bake/Recipes.h"
#include "bake/Workers.h"
#include "bake/draw/Stills.h"

#include <fmt/core.h>

#include <algorithm>

namespace vb::bake {
namespace {

namespace fs = std::filesystem;

/// Among the assets, hidden, since the game has no use for it.
constexpr const char* kStillsFolder = ".stills";

struct Result {
    std::vector<Output> outputs;
    std::set<std::string> inputs;
    std::string mistake;
};

class Oven {
public:
    explicit Oven(const Order& order)
        : m_order(order), m_catalogue(order.content), m_workers(order.threads, order.drawer),
          m_ledger(Ledger::load(order.assets)), m_stills(order.assets / kStillsFolder)
    {
    }

    Report run()
    {
        // Taken first, since jobsToRun drops the entries of jobs that no longer exist, and their
        // outputs must still be found and removed.
        const std::set<std::string> formerOutputs = m_ledger.outputs();
        const std::vector<Job> jobs = jobsToRun();
        std::vector<Result> results(jobs.size());
        m_workers.forEach(jobs.size(), [&](size_t k) { results[k] = attempt(jobs[k]); });
        // Concluded in the order of the list, so which of two clashing jobs is refused does not
        // hang on which thread was faster.
        for (size_t k = 0; k < jobs.size(); ++k)
            conclude(jobs[k], results[k]);

        const std::set<std::string> outputs = m_ledger.outputs();
        for (const std::string& path : formerOutputs)
            if (!outputs.contains(path))
                fs::remove(m_order.assets / path);
        m_stills.keepOnly(m_ledger.stills());
        // Saved last: if the bake stops before this, the old hashes still mark the changed sources
        // as due.
        m_ledger.save(m_order.assets);
        return m_report;
    }

private:
    std::vector<Job> jobsToRun()
    {
        // Hashed before any job reads them, so that a file saved during the bake is baked again by the next.
        const Words files = filesBelow(m_order.content);
        for (const std::string& path : files)
            hashOf(path);

        std::vector<Job> all = jobsFor(files, m_catalogue, m_workers);
        std::erase_if(m_ledger.entries,
                      [&](const auto& entry) { return !std::ranges::count(all, entry.first, &Job::name); });
        std::vector<Job> due;
        for (Job& job : all) {
            if (isUpToDate(job)) {
                // Even a job that need not run claims its outputs, so that findClash can tell when
                // a due job makes one of them too.
                claimOutputs(job);
                ++m_report.upToDate;
            } else if (isOrdered(job)) {
                due.push_back(std::move(job));
            }
        }
        return due;
    }

    // A part of the path is enough: "content/char" matches a job named "char/a.svg".
    bool isOrdered(const Job& job) const
    {
        const auto matches = [&](const std::string& text) { return ("content/" + job.name).find(text) != text.npos; };
        return m_order.only.empty() || std::ranges::any_of(m_order.only, matches);
    }

    bool isUpToDate(const Job& job)
    {
        const auto found = m_ledger.entries.find(job.name);
        if (found == m_ledger.entries.end())
            return false;
        const Ledger::Entry& entry = found->second;
        return entry.stamp == job.stamp &&
               std::ranges::all_of(entry.inputs,
                                   [&](const auto& input) { return hashOf(input.first) == input.second; }) &&
               std::ranges::all_of(entry.outputs, [&](const auto& path) { return fs::exists(m_order.assets / path); });
    }

    size_t hashOf(const std::string& path)
    {
        const auto [entry, isNew] = m_hashes.try_emplace(path);
        // Each file is hashed once per bake. The optional is hashed whole, so a file that gives no
        // contents has a value too.
        if (isNew)
            entry->second = std::hash<std::optional<std::string>>()(readFile(m_order.content / path, kLargestBakeFile));
        return entry->second;
    }

    Result attempt(const Job& job) const
    {
        // What the code made before, it would make the same again.
        const auto former = m_ledger.entries.find(job.name);
        const bool isSameCode = former != m_ledger.entries.end() && former->second.stamp == job.stamp;
        Sources sources(m_order.content, m_order.assets,
                        isSameCode ? former->second.recipes : decltype(Ledger::Entry::recipes)(), &m_stills);
        try {
            // A braced list is evaluated from left to right, so filesRead is asked only after the
            // job has run.
            return {job.run(sources), sources.filesRead()};
        } catch (const BakeError& mistake) {
            return {.mistake = mistake.what()};
        } catch (const std::exception& failure) {
            return {.mistake = fmt::format("{}: {}", job.name, failure.what())};
        }
    }

    // After a mistake nothing is stored: a former entry stays in the ledger, its outputs stay on
    // disk, and whatever made the job due still does. A mistake that several jobs meet in the same
    // words is reported once.
    void conclude(const Job& job, const Result& result)
    {
        const std::string mistake = result.mistake.empty() ? findClash(job, result.outputs) : result.mistake;
        if (mistake.empty())
            return store(job, result);
        if (!std::ranges::count(m_report.mistakes, mistake))
            m_report.mistakes.push_back(mistake);
    }

    std::string findClash(const Job& job, const std::vector<Output>& outputs) const
    {
        std::set<std::string> own;
        for (const Output& output : outputs) {
            if (output.path.find("..") != output.path.npos)
                return fmt::format("{}: {} lies outside the assets", job.name, output.path);
            if (!own.insert(output.path).second)
                return fmt::format("{}: makes {} twice", job.name, output.path);
            // m_makers holds only jobs that are up to date or were stored in this bake. An output
            // of a job that is due but not ordered is no clash, and store takes it over.
            if (const auto maker = m_makers.find(output.path); maker != m_makers.end())
                return fmt::format("{}: makes {}, and so does {}", job.name, output.path, maker->second);
        }
        return {};
    }

    // The new entry is put in place only after the loop, which erases its outputs from every
    // entry, this job's own former one among them. Another job that loses an output needs its
    // stamp cleared too, since isUpToDate checks only the outputs still listed.
    void store(const Job& job, const Result& result)
    {
        Ledger::Entry entry{job.stamp};
        for (const std::string& path : result.inputs)
            entry.inputs[path] = hashOf(path);
        for (const Output& output : result.outputs) {
            writeFile(m_order.assets / output.path, output.bytes);
            entry.outputs.insert(output.path);
            if (output.recipe)
                entry.recipes[output.path] = output.recipe;
            entry.stills.insert(output.stills.begin(), output.stills.end());
            // The output may have moved here from a source that is not being baked now.
            for (auto& [name, other] : m_ledger.entries)
                if (other.outputs.erase(output.path))
                    other.stamp.clear();
        }
        m_ledger.entries[job.name] = std::move(entry);
        claimOutputs(job);
        m_report.baked.push_back(job.name);
    }

    void claimOutputs(const Job& job)
    {
        for (const std::string& path : m_ledger.entries[job.name].outputs)
            m_makers[path] = job.name;
    }

    const Order& m_order;
    Catalogue m_catalogue;
    Workers m_workers;
    Ledger m_ledger;
    // Mutable because attempt is const, yet hands Sources a pointer to it that is not.
    mutable Stills m_stills;
    std::map<std::string, size_t> m_hashes;
    std::map<std::string, std::string> m_makers; ///< The job behind each output that is up to date.
    Report m_report;
};

} // namespace

Report bake(const Order& order)
{
    // filesBelow takes a missing folder for an empty one, so a wrong path could drop jobs and
    // remove their outputs.
    if (!fs::is_directory(order.content))
        throw std::runtime_error(fmt::format("there is no content folder at {}", order.content.string()));
    return Oven(order).run();
}

} // namespace vb::bake

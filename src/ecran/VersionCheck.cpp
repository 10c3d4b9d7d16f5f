/*
 * Fetches an XML file from the web server and calls back when the version it names is newer than
 * the one in the game's own configuration. checkVersion starts the request, announcesNewerVersion
 * judges the response, and numbersOf turns both versions into lists of numbers to compare. A
 * failed download, an answer that does not parse or a malformed announced version ends without the
 * callback.
 */
#include "ecran/VersionCheck.h"

#include "interface/Kit.h"
#include "platform/data/Xml.h"

#include <charconv>

namespace vb {
namespace {

constexpr int kHttpOk = 200;

/// Without its final zeros, so that 1.2 and 1.2.0 are equal; empty for what is no version.
std::vector<unsigned> numbersOf(std::string_view version)
{
    std::vector<unsigned> numbers;
    const char* const end = version.data() + version.size();
    // Each turn reads one number, then expects a dot or the end. An empty string, "1..2", "1.2."
    // and a number too large for unsigned fail in from_chars; "1.2b" fails on the character after
    // the 2. One failure discards the numbers already read.
    for (const char* next = version.data();; ++next) {
        const auto [stop, error] = std::from_chars(next, end, numbers.emplace_back());
        if (error != std::errc{} || (stop != end && *stop != '.'))
            return {};
        next = stop;
        if (next == end)
            break;
    }
    while (!numbers.empty() && numbers.back() == 0)
        numbers.pop_back();
    return numbers;
}

// An empty string stands for every failure here; it compares as no version, so the caller needs no
// separate error path.
std::string versionIn(const std::string& answer, Log& log)
{
    try {
        const XmlNode root = XmlNode::parse(answer, "shop.xml");
        return root.name() == "main" ? root.text("available_version", "") : "";
    } catch (const SetupError& error) {
        log.print(fmt::format("ERROR : {}", error.what()));
        return "";
    }
}

std::string describe(const HttpProgress& progress)
{
    if (progress.expected == 0)
        return progress.isStart ? "Download starting, size unknown"
                                : fmt::format("Download progress: {}", progress.received);
    return progress.isStart
               ? fmt::format("Download starting, estimated size: {}", progress.expected)
               : fmt::format("Download progress: {} of estimated: {}", progress.received, progress.expected);
}

bool announcesNewerVersion(Kit& kit, const HttpResponse& response)
{
    Log& log = kit.platform.log;
    if (response.isError) {
        log.print("Network error => No alert will be pop for this game");
        return false;
    }
    log.print(fmt::format("Download complete, total bytes transferred: {}", response.body.size()));
    // The status is tested first, so the body of an error page is not parsed as XML.
    return response.status == kHttpOk &&
           isNewerVersion(versionIn(response.body, log), kit.data.dataAccessor.getGameConfig().available_version);
}

} // namespace

bool isNewerVersion(std::string_view candidate, std::string_view installed)
{
    // Vectors compare element by element, and the longer wins when it begins with the other: {1,
    // 10} > {1, 9}, {1, 2, 1} > {1, 2}.
    return numbersOf(candidate) > numbersOf(installed);
}

void checkVersion(Kit& kit, const Owner& owner, std::function<void()> onNewer)
{
    const std::string& domain = kit.services.serveur.domain();
    if (domain.empty())
        return;
    Log& log = kit.platform.log;
    const HttpRequest request{.url = domain + "/mobile/shop.xml",
                              .onProgress = [&log](const HttpProgress& progress) { log.print(describe(progress)); }};
    log.print("TRYING TO LOAD SHOP XML : " + withCredentialsMasked(request.url));
    // The callbacks refer to the kit and its log, which must outlive the request.
    kit.platform.backend.http().request(owner, request,
                                        [&kit, onNewer = std::move(onNewer)](const HttpResponse& response) {
                                            if (announcesNewerVersion(kit, response))
                                                onNewer();
                                        });
}

} // namespace vb

#pragma once

#include <string>

namespace vb {

class DocumentsFolder;

struct AudienceSettings {
    std::string endpoint;
    std::string account;
    std::string site;
    std::string application;
    std::string content;
};

/// The addresses and keys of the outside services, which belong to whoever publishes the game rather than to its code.
/// All are empty by default, and a service without its address or key is sent nothing.
struct Settings {
    /// Reads "settings.json" in `documents`, when there is one. Throws SetupError when it is malformed, too large or
    /// cannot be read.
    static Settings load(const DocumentsFolder& documents);

    std::string server;     ///< base address of the game's web server
    std::string socialPage; ///< address that the home screen's social button opens
    std::string analyticsKey;
    AudienceSettings audience;
};

} // namespace vb

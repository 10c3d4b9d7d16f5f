#pragma once

#include <string>

namespace vb {

class DocumentsFolder;
class Log;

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
    /// Reads "settings.json" in `documents`, when there is one; it may be the player's own link or a second name. A
    /// file that cannot be used, whatever the reason, is left as it is and told of in one line, and the game goes on
    /// without it, sending nothing.
    static Settings load(const DocumentsFolder& documents, Log& log);

    std::string server;     ///< base address of the game's web server
    std::string socialPage; ///< address that the home screen's social button opens
    std::string analyticsKey;
    AudienceSettings audience;
};

} // namespace vb

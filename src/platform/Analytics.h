#pragma once

#include <map>
#include <string>
#include <string_view>

namespace vb {

class DocumentsFolder;

/// The analytics service: once started with a key, it appends each event to "analytics.jsonl" as one line of JSON.
/// The key itself is never kept.
class Analytics {
public:
    using Fields = std::map<std::string, std::string>;

    explicit Analytics(const DocumentsFolder& documents) : m_documents(documents) {}

    void start(std::string_view apiKey) { m_started = !apiKey.empty(); }
    void logEvent(const std::string& name, const Fields& fields = {}) const;

private:
    const DocumentsFolder& m_documents;
    bool m_started = false;
};

} // namespace vb

/*
 * Wraps an event's name and its string fields in one JSON object and appends it as a line; events
 * logged before the service has started are dropped.
 */
#include "platform/Analytics.h"

#include "platform/DocumentsFolder.h"
#include "platform/data/Json.h"

namespace vb {

void Analytics::logEvent(const std::string& name, const Fields& fields) const
{
    if (!m_started)
        return;
    Json::Object values;
    for (const auto& [field, value] : fields)
        values.emplace(field, Json(value));
    const Json event(Json::Object{{"event", Json(name)}, {"fields", Json(std::move(values))}});
    m_documents.append("analytics.jsonl", event.dump() + '\n');
}

} // namespace vb

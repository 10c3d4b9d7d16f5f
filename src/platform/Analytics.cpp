#include "platform/Analytics.h"

#include "platform/data/Json.h"

#include <fstream>

namespace vb {

void Analytics::logEvent(const std::string& name, const Fields& fields) const
{
    if (!m_started)
        return;
    Json::Object values;
    for (const auto& [field, value] : fields)
        values.emplace(field, Json(value));
    const Json event(Json::Object{{"event", Json(name)}, {"fields", Json(std::move(values))}});
    std::ofstream(m_file, std::ios::app) << event.dump() << '\n';
}

} // namespace vb

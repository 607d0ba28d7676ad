#include "services/affirmations/affirmation_json.h"

#include "models/affirmation.h"
#include "models/iso_date_time.h"

#include <nlohmann/json.hpp>

namespace brevola::AffirmationJson {
namespace {

std::string utf8(const QString& text) {
    return text.toStdString();
}
QString fromUtf8(const std::string& text) {
    return QString::fromStdString(text);
}

std::string problemOf(std::size_t index, const char* problem) {
    return "Affirmation " + std::to_string(index + 1) + " " + problem;
}

// Member order does not matter when reading, so outside files are parsed into the plain
// type, which neither copies nested values while growing an object nor recurses on them.
nlohmann::json parseWithDepthLimit(const std::string& text) {
    const nlohmann::json::parser_callback_t limitDepth =
        [](int depth, nlohmann::json::parse_event_t event, nlohmann::json&) {
            const bool opens = event == nlohmann::json::parse_event_t::object_start ||
                               event == nlohmann::json::parse_event_t::array_start;
            if (opens && depth >= kMaxDepth)
                throw JsonImportError("The file nests lists or objects more than " +
                                      std::to_string(kMaxDepth) + " levels deep.");
            return true;
        };
    try {
        return nlohmann::json::parse(text, limitDepth);
    } catch (const nlohmann::json::parse_error& error) {
        throw JsonImportError("The file is not valid JSON (at character " +
                              std::to_string(error.byte) + ").");
    } catch (const nlohmann::json::exception& error) {
        // Numbers out of range and the like: the file is still not one we can read.
        throw JsonImportError(std::string("The file cannot be read as JSON: ") + error.what());
    }
}

Entry entryOf(const nlohmann::json& element, std::size_t index) {
    Entry entry;
    if (!element.is_object()) {
        entry.problem = problemOf(index, "is not an object.");
        return entry;
    }
    const auto content = element.find("content");
    if (content == element.end() || !content->is_string()) {
        entry.problem = problemOf(index, "has no text: \"content\" must be a string.");
        return entry;
    }
    entry.content = fromUtf8(content->get_ref<const std::string&>());
    if (const auto category = element.find("category");
        category != element.end() && !category->is_null()) {
        if (category->is_string())
            entry.category = fromUtf8(category->get_ref<const std::string&>());
        else
            entry.problem = problemOf(index, "has a \"category\" that is not a string.");
    }
    if (const auto active = element.find("is_active");
        active != element.end() && !active->is_null()) {
        if (active->is_boolean())
            entry.isActive = active->get<bool>();
        else if (!entry.problem)
            entry.problem = problemOf(index, "has an \"is_active\" that is not true or false.");
    }
    return entry;
}

} // namespace

QString exportList(const QList<Affirmation>& affirmations, const QDateTime& exportedAt) {
    using Json = nlohmann::ordered_json;
    Json list = Json::array();
    for (const Affirmation& affirmation : affirmations) {
        Json element = Json::object();
        element["content"] = utf8(affirmation.content());
        element["category"] =
            affirmation.category() ? Json(utf8(*affirmation.category())) : Json(nullptr);
        element["is_active"] = affirmation.isActive();
        element["is_custom"] = affirmation.isCustom();
        list.push_back(std::move(element));
    }
    Json document = Json::object();
    document["version"] = 1;
    document["exported_at"] = utf8(toLocalIso(exportedAt));
    document["affirmations"] = std::move(list);
    return fromUtf8(document.dump(2));
}

std::vector<Entry> readEntries(const QString& text) {
    const nlohmann::json document = parseWithDepthLimit(utf8(text));
    const auto list = document.is_object() ? document.find("affirmations") : document.end();
    if (!document.is_object() || list == document.end() || !list->is_array())
        throw JsonImportError("The file has no \"affirmations\" list.");
    std::vector<Entry> entries;
    entries.reserve(list->size());
    for (std::size_t i = 0; i < list->size(); ++i)
        entries.push_back(entryOf((*list)[i], i));
    return entries;
}

} // namespace brevola::AffirmationJson

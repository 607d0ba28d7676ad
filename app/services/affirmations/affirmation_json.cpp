/*
 * Writes the JSON export document and reads JSON import files back into Entry values, either from
 * text already in memory (readEntries) or streamed from a file (streamEntries). Both readers share
 * depthLimit to refuse deep nesting, parsed to turn the parser's faults into JsonImportError, and
 * entryOf to check each element of "affirmations". The streaming path feeds the parser through
 * FileCharacters, an input iterator over the chunks of ImportFileBytes. Its parser callback
 * converts each list element as it closes, discards it, and passes the entry on through Batches.
 * Export uses ordered_json to keep member order; parsing uses the plain type.
 */
#include "services/affirmations/affirmation_json.h"

#include "models/affirmation.h"
#include "models/iso_date_time.h"
#include "services/affirmations/import_file_bytes.h"

#include <nlohmann/json.hpp>

#include <iterator>

namespace brevola::AffirmationJson {
namespace {

// Qt's std::string conversions use UTF-8, the encoding the JSON library reads and writes, so every
// crossing between QString and JSON goes through these two.
std::string utf8(const QString& text) {
    return text.toStdString();
}
QString fromUtf8(const std::string& text) {
    return QString::fromStdString(text);
}

// The index is zero-based but the message counts from one: element 0 gives "Affirmation 1 is not
// an object."
std::string problemOf(std::size_t index, const char* problem) {
    return "Affirmation " + std::to_string(index + 1) + " " + problem;
}

nlohmann::json::parser_callback_t depthLimit() {
    return [](int depth, nlohmann::json::parse_event_t event, nlohmann::json&) {
        // The root opens at depth 0, so only events that open a level are checked and at most
        // kMaxDepth levels of lists and objects are allowed. The throw happens before the deeper
        // value is built; returning true keeps every value.
        const bool opens = event == nlohmann::json::parse_event_t::object_start ||
                           event == nlohmann::json::parse_event_t::array_start;
        if (opens && depth >= kMaxDepth)
            throw JsonImportError("The file nests lists or objects more than " +
                                  std::to_string(kMaxDepth) + " levels deep.");
        return true;
    };
}

// Runs the parser, turning its faults into JsonImportError.
template <typename Parse> auto parsed(Parse parse) {
    // Only the library's own exceptions are caught: JsonImportError from depthLimit and
    // ImportFileError from ImportFileBytes pass through unchanged.
    try {
        return parse();
    } catch (const nlohmann::json::parse_error& error) {
        throw JsonImportError("The file is not valid JSON (at character " +
                              std::to_string(error.byte) + ").");
    } catch (const nlohmann::json::exception& error) {
        // Numbers out of range and the like: the file is still not one we can read.
        throw JsonImportError(std::string("The file cannot be read as JSON: ") + error.what());
    }
}

// The bytes of an import file as the parser reads them: a single-pass input iterator.
class FileCharacters {
public:
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    // The state shared by all iterators over one file. Each iterator holds only a pointer to it,
    // so advancing any copy moves them all, as a single-pass iterator allows.
    struct Source {
        ImportFileBytes& bytes;
        QByteArray chunk{};
        qsizetype position = 0;
        bool atEnd = false;

        // Loops until position lands inside a chunk or next() returns the empty end chunk. Once
        // atEnd is set, no further reads happen and the chunk must not be dereferenced.
        void settle() {
            while (!atEnd && position >= chunk.size()) {
                chunk = bytes.next();
                position = 0;
                atEnd = chunk.isEmpty();
            }
        }
    };

    FileCharacters() = default;
    // Settling at construction means an empty file compares equal to the default end iterator
    // before anything is dereferenced.
    explicit FileCharacters(Source& source) : source_(&source) { source_->settle(); }

    // Valid only while not ended: settle keeps position inside the current chunk until then.
    const char& operator*() const { return source_->chunk.constData()[source_->position]; }
    FileCharacters& operator++() {
        ++source_->position;
        source_->settle();
        return *this;
    }
    FileCharacters operator++(int) {
        FileCharacters before = *this;
        ++*this;
        return before;
    }
    // Only "at the end or not" is ever asked.
    bool operator==(const FileCharacters& other) const { return ended() == other.ended(); }

private:
    // A default-constructed iterator is the end marker, and any iterator whose source has ended
    // compares equal to it.
    bool ended() const { return source_ == nullptr || source_->atEnd; }

    Source* source_ = nullptr;
};

// Member order does not matter when reading, so outside files are parsed into the plain
// type, which neither copies nested values while growing an object nor recurses on them.
nlohmann::json parseWithDepthLimit(const std::string& text) {
    // The callback here only checks depth and keeps every value, so the whole document is built.
    return parsed([&text] { return nlohmann::json::parse(text, depthLimit()); });
}

// Returns with only problem set when the element is not an object or has no string content.
// Otherwise content is filled, and a missing or null category or is_active keeps its default. The
// first problem wins: for {"content":"x","category":5,"is_active":"yes"} the problem names the
// category.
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
    // get_ref reads the stored string without copying it; the is_string check above guarantees the
    // type it requires.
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

// ordered_json keeps insertion order, so each element reads content, category, is_active,
// is_custom. A missing category is written as null, which entryOf reads back as no category.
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
    // Indents two spaces per level.
    return fromUtf8(document.dump(2));
}

std::vector<Entry> readEntries(const QString& text) {
    const nlohmann::json document = parseWithDepthLimit(utf8(text));
    // find is only called on an object; a root array or scalar falls through to the same error as
    // a missing list.
    const auto list = document.is_object() ? document.find("affirmations") : document.end();
    if (!document.is_object() || list == document.end() || !list->is_array())
        throw JsonImportError("The file has no \"affirmations\" list.");
    std::vector<Entry> entries;
    entries.reserve(list->size());
    for (std::size_t i = 0; i < list->size(); ++i)
        entries.push_back(entryOf((*list)[i], i));
    return entries;
}

// Unlike readEntries, the document the parser builds never holds the list: the callback returns
// false for each finished element, which discards it.
AffirmationImport::Tally streamEntries(const QString& path, std::size_t batchSize,
                                       const AffirmationImport::TakeBatch<Entry>& take,
                                       const AffirmationImport::ReadProgress& progress) {
    using Event = nlohmann::json::parse_event_t;
    ImportFileBytes bytes(path, progress);
    FileCharacters::Source source{bytes};
    AffirmationImport::Batches<Entry> batches(batchSize, take);
    AffirmationImport::Tally tally;
    // The same depth rule as readEntries, so both paths refuse the same files.
    const auto checkDepth = depthLimit();
    // Set only by the root's own object_start. When the root is not an object, every value is kept
    // but no entry is taken, so sawList stays false and the call ends in the no-list error.
    bool rootIsObject = false;
    bool listKey = false; // the member being read is "affirmations"
    bool inList = false;
    bool sawList = false;
    std::size_t index = 0;
    // Each element is taken as it ends and then dropped from the document, so the parser
    // never holds more than one.
    const nlohmann::json::parser_callback_t takeElements = [&](int depth, Event event,
                                                               nlohmann::json& value) {
        checkDepth(depth, event, value);
        if (depth == 0 && event == Event::object_start)
            rootIsObject = true;
        if (!rootIsObject || depth == 0)
            return true;
        // Depth 1 is the root's members. A key event carries the member's name in value; an array
        // opened right after the "affirmations" key is the list. If that key appears twice, both
        // arrays are read and the indexes keep counting.
        if (depth == 1) {
            if (event == Event::key)
                listKey = value == "affirmations";
            else if (event == Event::array_start && listKey)
                inList = sawList = true;
            else if (event == Event::array_end)
                inList = false;
            // Members are not kept: what is needed was taken on the way.
            return event == Event::key || event == Event::object_start ||
                   event == Event::array_start;
        }
        // A list element at depth 2 ends with a value event when it is a scalar, or with the end
        // of its own object or array. At that moment value holds the finished element.
        const bool elementEnds =
            event == Event::value || event == Event::object_end || event == Event::array_end;
        if (depth == 2 && inList && elementEnds) {
            // The index counts every element, skipped ones too, so a problem names the element's
            // place in the file's list.
            Entry entry = entryOf(value, index++);
            // Length is in UTF-16 units. An element without content is passed on with its problem
            // rather than counted as too long.
            if (entry.content && entry.content->size() > Affirmation::kMaxLength) {
                ++tally.tooLong;
            } else {
                ++tally.entries;
                batches.add(std::move(entry));
            }
            return false;
        }
        return true;
    };
    // A default FileCharacters is the end sentinel the parser stops at.
    parsed([&] {
        return nlohmann::json::parse(FileCharacters(source), FileCharacters(), takeElements);
    });
    // Hands over the last, partly filled batch.
    batches.flush();
    // Checked only after parsing, since the list may come after any other member. An empty list
    // still counts and returns a zero tally.
    if (!sawList)
        throw JsonImportError("The file has no \"affirmations\" list.");
    return tally;
}

} // namespace brevola::AffirmationJson
